#include "app/AlertPopup.h"

#include <stdexcept>

namespace {

platform::Text& Display(const platform::Ref<platform::Text>& display, const char* field) {
    if (!display) {
        throw std::runtime_error(std::string("AlertPopup: ") + field + " not set");
    }
    return *display;
}

} // namespace

void AlertPopup::SetTitle(const std::string& title) {
    Display(text, "text").text = title;
}

void AlertPopup::SetButtonNames(const std::string& name1, const std::string& name2) {
    Display(textButtonUpdate, "textButtonUpdate").text = name1;
    Display(textButtonContinue, "textButtonContinue").text = name2;
}

void AlertPopup::ClickButtonUpdate() {
    if (buttonUpdateClicked) {
        buttonUpdateClicked();
    }
}

void AlertPopup::ClickButtonContinue() {
    if (buttonContinueClicked) {
        buttonContinueClicked();
    }
}

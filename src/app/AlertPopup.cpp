/*
 * Writes the dialog's texts through checked references and forwards each click to whatever
 * callback is assigned at that moment.
 */
#include "app/AlertPopup.h"

#include "platform/core/Require.h"

void AlertPopup::SetTitle(const std::string& title) {
    platform::Require(text, *this, "text").text = title;
}

void AlertPopup::SetButtonNames(const std::string& name1, const std::string& name2) {
    platform::Require(textButtonUpdate, *this, "textButtonUpdate").text = name1;
    platform::Require(textButtonContinue, *this, "textButtonContinue").text = name2;
}

void AlertPopup::ClickButtonUpdate() {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (buttonUpdateClicked) {
        buttonUpdateClicked();
    }
}

void AlertPopup::ClickButtonContinue() {
    if (buttonContinueClicked) {
        buttonContinueClicked();
    }
}

/*
 * Checks a dialog that has a title and two buttons whose actions the caller supplies. The fixture
 * builds the dialog with its three text displays and keeps a reference to the component, through
 * which the tests set texts and click. They also cover a click without an action and a display
 * that was not set.
 */
#include "app/AlertPopup.h"

#include "platform/core/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

class AlertPopupTest : public ::testing::Test {
protected:
    AlertPopupTest() {
        app.AddScene("Dialog", [this](platform::Scene& scene) {
            platform::SceneObject& dialog = scene.CreateObject("Alert");
            auto& component = dialog.Attach<AlertPopup>();
            component.text = scene.CreateObject("Title", &dialog).Attach<platform::Text>();
            component.textButtonUpdate =
                scene.CreateObject("First", &dialog).Attach<platform::Text>();
            component.textButtonContinue =
                scene.CreateObject("Second", &dialog).Attach<platform::Text>();
            popup = component;
        });
        app.ShowScene("Dialog");
    }

    testsupport::AppFixture app;
    platform::Ref<AlertPopup> popup;
};

TEST_F(AlertPopupTest, SetsTitleAndButtonLabels) {
    popup->SetTitle("¿Continuar?");
    popup->SetButtonNames("Sí", "No");
    EXPECT_EQ(popup->text->text, "¿Continuar?");
    EXPECT_EQ(popup->textButtonUpdate->text, "Sí");
    EXPECT_EQ(popup->textButtonContinue->text, "No");
}

TEST_F(AlertPopupTest, EachButtonCallsItsOwnAction) {
    // The clicks are recorded in order, so a swapped action would show. The second update click
    // proves that an action stays in place after its first use.
    std::vector<std::string> calls;
    popup->buttonUpdateClicked = [&] { calls.push_back("update"); };
    popup->buttonContinueClicked = [&] { calls.push_back("continue"); };
    popup->ClickButtonContinue();
    popup->ClickButtonUpdate();
    popup->ClickButtonUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"continue", "update", "update"}));
    // The dialog never closes itself.
    EXPECT_TRUE(popup->Object().ActiveFlag());
}

// The fixture sets neither action, so both clicks have nothing to call.
TEST_F(AlertPopupTest, ButtonWithoutActionDoesNothing) {
    EXPECT_NO_THROW(popup->ClickButtonUpdate());
    EXPECT_NO_THROW(popup->ClickButtonContinue());
}

TEST_F(AlertPopupTest, MissingDisplayIsNamed) {
    // The first button's display stays set, so the message must single out the second one.
    popup->textButtonContinue = nullptr;
    try {
        popup->SetButtonNames("a", "b");
        // Reached only if nothing was thrown.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "AlertPopup: textButtonContinue not set");
    }
}

} // namespace

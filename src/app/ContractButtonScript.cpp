#include "app/ContractButtonScript.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/PreferenceKeys.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <stdexcept>

namespace {

platform::Preferences& Prefs() {
    return platform::Services::Get<platform::Preferences>();
}

bool TermsAccepted() {
    return Prefs().GetInt(preferencekeys::AcceptContract, 0) == 1;
}

} // namespace

void ContractButtonScript::OnStarted() {
    if (!TermsAccepted()) {
        AcceptMode();
        return;
    }
    if (DataValuesBetweenScenes::instance().viewContract) {
        return;
    }
    ReviewMode();
}

void ContractButtonScript::OnClickButton() {
    if (TermsAccepted()) {
        Prefs().SetInt(preferencekeys::AcceptContract, 0);
        AcceptMode();
        return;
    }
    Prefs().SetInt(preferencekeys::AcceptContract, 1);
    // Accepted: the review is over. Left under review, the start-up screen would send the user
    // straight back here, and this screen back to it, until the app was restarted.
    DataValuesBetweenScenes::instance().viewContract = true;
    SceneManagerClass::OpenScene(std::string(scenenames::SplashScreen));
}

void ContractButtonScript::AcceptMode() {
    // No header: there is no way back until the terms are accepted.
    if (header) {
        header->SetActive(false);
    }
    PlacePanel(1.0f, -35.0f);
    SetLabel("Acepto");
}

void ContractButtonScript::ReviewMode() {
    SetLabel("No acepto");
    if (header) {
        header->SetActive(true);
    }
    PlacePanel(0.82f, -18.0f);
}

void ContractButtonScript::PlacePanel(float upperAnchorY, float upperOffsetY) {
    platform::UiRect& rect = platform::EnsureUiRect(platform::Require(panel, *this, "panel"));
    rect.SetAnchorMax({1.0f, upperAnchorY});
    rect.SetUpperCornerOffset({rect.UpperCornerOffset().x, upperOffsetY});
}

void ContractButtonScript::SetLabel(const std::string& label) {
    platform::Text* text = Object().FindComponentBelow<platform::Text>(true);
    if (!text) {
        throw std::runtime_error("ContractButtonScript: the button has no label text");
    }
    text->text = label;
}

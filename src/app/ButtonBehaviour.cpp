/*
 * Stores the answer about the tutorial and moves on to the carousel. The two button handlers only
 * choose the number; Answer saves it before it navigates, whether or not the scene manager
 * component is set.
 */
#include "app/ButtonBehaviour.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/io/Preferences.h"

#include <string>

void ButtonBehaviour::acceptButton() {
    Answer(0);
}

void ButtonBehaviour::declineButton() {
    Answer(1);
}

void ButtonBehaviour::Answer(int tutorialSeen) {
    platform::Services::Get<platform::Preferences>().SetInt(preferencekeys::TutorialSeen,
                                                            tutorialSeen);
    const std::string next(scenenames::MainUI);
    if (sceneManagerClass) {
        sceneManagerClass->LoadScene(next);
        return;
    }
    // The answer is stored; leaving the question is still possible without the component.
    platform::LogError("ButtonBehaviour: sceneManagerClass not set");
    // OpenScene is static, so it works without the component and records the back history just as
    // LoadScene does.
    SceneManagerClass::OpenScene(next);
}

// The tutorial screen as the app builds it, with touches and a way to let animations settle.
#pragma once

#include "app/TestTouches.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/TutorialScene.h"
#include "support/AppFixture.h"
#include "tutorial/ElementoInfoTutorial.h"
#include "tutorial/ImageSelector.h"
#include "tutorial/IndicatorManager.h"

#include <string>

namespace tutorialtest {

class TutorialFixture : public testsupport::AppFixture {
public:
    TutorialFixture() : touches(Engine()) {
        AddScene("Tutorial", BuildTutorial);
        AddScene("MainUI", [](platform::Scene& scene) { scene.CreateObject("Root"); });
    }

    // Shows the screen and runs the frames in which its components and then the circles built
    // by the pager start.
    void Open() {
        ShowScene("Tutorial");
        RunFrames(2);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Long enough for the page animation (about 1.05 s) and the circle slides (0.5 s).
    void Settle() { RunSeconds(1.3f); }

    void Swipe(platform::Vec2 from, platform::Vec2 to) {
        touches.Script().Swipe(from, to, 0.1f);
        RunUntil([this] { return touches.Idle(); }, 60);
        RunFrames(1);
    }

    IndicatorManager& Pager() { return *Engine().FindComponentInScene<IndicatorManager>(true); }
    ImageSelector& Selector() { return *Engine().FindComponentInScene<ImageSelector>(true); }
    ElementoInfoTutorial& Info() {
        return *Engine().FindComponentInScene<ElementoInfoTutorial>(true);
    }
    platform::SceneObject& Object(const std::string& path) {
        platform::SceneObject* canvas = Engine().FindActiveObject("Canvas");
        platform::SceneObject* found = canvas ? canvas->FindChild(path) : nullptr;
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }
    std::string Title() { return Info().titleText->text; }
    std::string Caption() { return Object("Logo/Leyenda").FindComponent<platform::Text>()->text; }

    apptest::TestTouches touches;
};

} // namespace tutorialtest

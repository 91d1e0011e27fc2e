// The start-up screen's gate and loading animation: sends a user who has not accepted the terms
// (or who opened them for review) to the terms screen; otherwise enables Loading and plays a
// three-part flip-book with a progress figure until the loading is finished, then opens the
// tutorial or the carousel.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/media/ResourceTextures.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteSource.h"
#include "platform/ui/Text.h"
#include "startup/Loading.h"

#include <vector>

class PlayAnimation : public platform::Component {
public:
    static constexpr float GOAL_PERCENTAGE = 100.0f;

    float fps = 30.0f;
    // Each frame is decoded when it is shown.
    std::vector<platform::SpriteSource> framesPart1;
    std::vector<platform::SpriteSource> framesPart2;
    std::vector<platform::SpriteSource> framesPart3;
    // Shows the current frame. Its parent's third and fourth children are the displays of parts
    // 2 and 3.
    platform::Ref<platform::Image> image;
    // The progress figure; inactive until stage 2.
    platform::Ref<platform::Text> uiText;
    // Fades out while the animation plays.
    platform::Ref<platform::Image> backgroundBuild;
    // The backdrop's picture, decoded while the first frame shows `backgroundBuild` in its own
    // colour instead; waited for at the animation's second step, so that the first frame does
    // not wait for it and every run shows it from the same frame on. None: nothing to wait for.
    platform::PendingTexture backgroundPicture;
    int currentFrameIndex = 0;
    // The Loading on the same object (looked up when not set).
    platform::Ref<Loading> loading;
    platform::Vec3 textPosition;
    platform::Vec3 goalTextPosition;
    platform::Color buildColor;

    void OnStarted() override;

    // Whether the animation plays when the screen opens: the terms accepted and not opened for
    // review (otherwise the screen goes on to the terms at once).
    static bool Plays();

    // Whether the animation may leave: loading finished (and no dialog waiting), or gave up.
    bool CanGoOn() const;
    // Opens "Tutorial" or "MainUI" by "TutorialSeen".
    void LoadMain();

private:
    void Part1Step();
    void Part2Step();
    void Part3Step();
    void StartPart(const char* name, void (PlayAnimation::*step)());
    void ShowFrame(const std::vector<platform::SpriteSource>& frames);
    // Moves `image` to the display that is child `index` of its parent.
    void SwitchDisplay(std::size_t index);
    void Fade();
    void ShowBackgroundPicture();
    void UpdateText();

    bool firstStepDone = false;
};

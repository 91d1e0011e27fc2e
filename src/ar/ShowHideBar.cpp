/*
 * Moves a header by its own height, one step per frame, in two sequences that share pos and
 * goalPos. OnStarted turns both buttons off and slides the header out; the end of each slide turns
 * on the button for the opposite one. ShowBar works out its goal from where the header is now, so
 * showing and hiding are meant to alternate.
 */
#include "ar/ShowHideBar.h"

#include "ar/HeaderSlide.h"
#include "platform/core/Require.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

void ShowHideBar::HideButton(platform::SceneObject& button, bool hide) {
    if (auto* control = button.FindComponent<platform::Button>()) {
        control->interactable = !hide;
    }
    if (auto* picture = button.FindComponent<platform::Image>()) {
        picture->color.a = hide ? 0.0f : 1.0f;
    }
}

void ShowHideBar::OnStarted() {
    platform::SceneObject& showBar = platform::Require(goShowBar, *this, "goShowBar");
    platform::SceneObject& hideBar = platform::Require(goHideBar, *this, "goHideBar");
    showBar.SetActive(true);
    hideBar.SetActive(true);
    // Both buttons are off during the first slide; HideBarAnimation turns the show button on when
    // it ends.
    HideButton(showBar, true);
    HideButton(hideBar, true);

    const platform::SceneObject& canvas = platform::Require(goCanvas, *this, "goCanvas");
    canvasYScale =
        platform::Require(canvas.FindComponent<platform::Canvas>(), "the canvas on goCanvas")
            .ScaleFactor();
    headerTransform = &platform::EnsureUiRect(platform::Require(goHeader, *this, "goHeader"));
    headerBackgroundTransform =
        &platform::EnsureUiRect(platform::Require(goHeaderBackground, *this, "goHeaderBackground"));
    platform::Require(showBar.FindComponent<platform::Button>(), "the button on goShowBar")
        .onClick.Add(*this, [](ShowHideBar& bar) { bar.ShowBar(true); });

    headerTransform->Sync();
    pos = goalPos = goHeader->LocalPosition();
    // The height is multiplied by the canvas scale to get the distance: a height of 100 at scale 2
    // moves the header up by 200.
    goalPos.y = pos.y + headerTransform->Height() * canvasYScale;
    StartSequence(HideBarAnimation());
}

void ShowHideBar::ShowBar(bool show) {
    platform::SceneObject& header = platform::Require(goHeader, *this, "goHeader");
    platform::Require(goHeaderBackground, *this, "goHeaderBackground").SetActive(true);
    platform::Require(headerTransform, *this, "headerTransform").Sync();
    // The goal is relative to the current position: from Y 500, with a scaled height of 200,
    // showing aims at 300 and hiding at 700. Showing a header that is already in place would move
    // it down once more. The pressed button is turned off below and the other comes on when the
    // slide ends, which keeps presses from doing that.
    pos = goalPos = header.LocalPosition();
    const float height = headerTransform->Height() * canvasYScale;
    if (show) {
        goalPos.y = pos.y - height;
        StartSequence(ShowBarAnimation());
        HideButton(platform::Require(goShowBar, *this, "goShowBar"), true);
    } else {
        goalPos.y = pos.y + height;
        StartSequence(HideBarAnimation());
        HideButton(platform::Require(goHideBar, *this, "goHideBar"), true);
    }
}

platform::Sequence ShowHideBar::ShowBarAnimation() {
    while (StepHeaderIn(pos, goalPos, speed, platform::Require(goHeader, *this, "goHeader"),
                        platform::Require(goHeaderBackground, *this, "goHeaderBackground"))) {
        co_await platform::next_frame();
    }
    // The loop's last test has just required both objects, with no wait since, so they are used
    // here without another check.
    SnapHeader(pos, goalPos, true, *goHeader, *goHeaderBackground);
    platform::Require(headerBackgroundTransform, *this, "headerBackgroundTransform")
        .SetPivotOffset({0.0f, 0.0f});
    platform::Require(headerTransform, *this, "headerTransform").SetPivotOffset({0.0f, 0.0f});
    // Offered only now, so that a press cannot take a half-way position as the start of the next
    // slide.
    HideButton(platform::Require(goHideBar, *this, "goHideBar"), false);
    goHeader->SetActive(true);
}

platform::Sequence ShowHideBar::HideBarAnimation() {
    while (StepHeaderOut(pos, goalPos, speed, platform::Require(goHeader, *this, "goHeader"),
                         platform::Require(goHeaderBackground, *this, "goHeaderBackground"))) {
        co_await platform::next_frame();
    }
    SnapHeader(pos, goalPos, false, *goHeader, *goHeaderBackground);
    // The background is turned off once the header is out; ShowBar turns it on again before the
    // next slide.
    goHeaderBackground->SetActive(false);
    HideButton(platform::Require(goShowBar, *this, "goShowBar"), false);
    goHeader->SetActive(false);
}

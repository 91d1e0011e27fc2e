/*
 * Runs the page change as a sequence driven by one cosine wave, which goes from 0 to 2 and back in
 * about 1.05 seconds. Animate centres the circles and starts it; the sequence counts the wave's
 * turning points and calls UpdateContent after the first, when icon and texts are nearly
 * transparent. The second turning point sets isReady again. The sequence reads currentIndex only
 * through UpdateContent, so the page may still be set just after Animate.
 */
#include "tutorial/ImageSelector.h"

#include "platform/core/Require.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

} // namespace

void ImageSelector::ActiveButton(bool active) {
    platform::Require(elementInfo, *this, "elementInfo").SetActiveButton(active);
}

void ImageSelector::Animate() {
    platform::SceneObject& plain = platform::Require(plainCircle, *this, "plainCircle");
    platform::SceneObject& noise = platform::Require(noiseCircle, *this, "noiseCircle");
    plain.SetLocalPosition({});
    noise.SetLocalPosition({});
    plainCirclePos = plain.LocalPosition();
    noiseCirclePos = noise.LocalPosition();
    imageLogoColor = platform::Require(imageLogo, *this, "imageLogo").color;
    // A page change during another would leave two sequences writing the same objects.
    StopSequence(animation);
    animation = StartSequence(Animation());
}

platform::Sequence ImageSelector::Animation() {
    float t = 0.0f;
    float d = 0.0f;
    int phases = 0;
    bool rising = true;
    isReady = false;
    while (true) {
        if (phases > 1) {
            plainCircle->SetLocalPosition({});
            noiseCircle->SetLocalPosition({});
            co_return;
        }
        // With x = t * speed, wave is 0 at x = 0, 2 at x = pi and 0 again at x = 2 pi, so
        // separation runs 0, 8, 0 and the text block's p runs 0, 1, 0.
        const float wave = std::cos(t * speed + pi) + 1.0f;
        const float separation = distance * wave;
        // A turn is found by comparing with the previous frame's separation: falling after rising
        // makes phases 1, rising again makes it 2.
        if (rising && separation < d) {
            rising = false;
            ++phases;
        } else if (!rising && separation > d) {
            rising = true;
            ++phases;
        }
        d = separation;
        if (phases > 1) {
            isReady = true;
        }
        ElementoInfoTutorial& info = platform::Require(elementInfo, *this, "elementInfo");
        info.SetPosition(wave * 0.5f);
        if (phases == 1) {
            if (info.IsButtonActive()) {
                // The sine falls from 1 to 0 over this half of the wave, which fades the button
                // in.
                info.SetButtonAlpha(std::sin(t * speed * 0.5f));
            }
            UpdateContent();
        }
        const float alpha = std::cos(t * speed) * 0.5f + 0.5f;
        platform::Require(imageLogo, *this, "imageLogo").color = imageLogoColor.WithAlpha(alpha);
        plainCirclePos = {-d, d, plainCirclePos.z};
        noiseCirclePos = {d, -d, noiseCirclePos.z};
        platform::Require(plainCircle, *this, "plainCircle").SetLocalPosition(plainCirclePos);
        platform::Require(noiseCircle, *this, "noiseCircle").SetLocalPosition(noiseCirclePos);
        t += platform::FrameTime();
        co_await platform::next_frame();
    }
}

void ImageSelector::UpdateContent() {
    // A negative index turns into a huge value and fails the range check. titles, descriptions and
    // iconsNames have four entries each, so testing titles covers the other two.
    const auto page = static_cast<std::size_t>(currentIndex);
    platform::Image& logo = platform::Require(imageLogo, *this, "imageLogo");
    if (page >= imagesLogo.size() || page >= titles.size()) {
        throw std::out_of_range("ImageSelector: no content for page " +
                                std::to_string(currentIndex));
    }
    // This method is called on each frame of the closing half; the icon's name tells whether the
    // page is already in place, so the texts and the callback are handled once.
    if (logo.sprite.name == imagesLogo[page].name) {
        return;
    }
    logo.sprite = imagesLogo[page];
    if (logo.Object().ChildCount() > 0) {
        if (auto* caption = logo.Object().Child(0).FindComponent<platform::Text>()) {
            caption->text = std::string(iconsNames[page]);
        }
    }
    ElementoInfoTutorial& info = platform::Require(elementInfo, *this, "elementInfo");
    platform::Require(info.titleText, *this, "elementInfo.titleText").text =
        std::string(titles[page]);
    platform::Require(info.descriptionText, *this, "elementInfo.descriptionText").text =
        std::string(descriptions[page]);
    if (elementUpdated) {
        elementUpdated();
    }
}

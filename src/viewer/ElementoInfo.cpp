/*
 * Runs the element panel from opening to closing. An opening activates the object, which lets
 * OnEnabled collect the parts and their colours, pauses the screen reader, fills in picture and
 * texts from the shared active element, and then chains Slide into Fade. Fade ends by hiding the
 * note, resuming the reader and focusing the text. The captured colours are the working copy of
 * the alphas; Close sets those to zero and puts the text part back where it started, so that the
 * next opening can begin from there. The active element must be set before Active(true).
 */
#include "viewer/ElementoInfo.h"

#include "app/DataValuesBetweenScenes.h"
#include "catalogue/DataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "viewer/TextPanelSlide.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

void SetAlpha(platform::Graphic* graphic, platform::Color& captured, float alpha) {
    captured.a = alpha;
    if (graphic) {
        graphic->color = captured;
    }
}

} // namespace

// The children of goMaskL are taken by position: child 0 holds the still picture and child 1 the
// animated one, so reordering them in the scene breaks the panel. The slide's start is read here
// too, so the text part must already be back in place, which Close sees to.
void ElementoInfo::OnEnabled() {
    const TextPanelStart start = TakeTextPanelStart(*goMaskR);
    rectR = start.rect;
    rightInitPos = rightPos = start.position;
    rightGoalPos = start.goal;

    imageL = goMaskL->Child(0).FindComponent<platform::Image>();
    gifImage = goMaskL->Child(1).FindComponent<platform::RawImage>();
    imageLMask = goMaskL->FindComponent<platform::Image>();
    aspectRatioFitterImg = goMaskL->Child(0).FindComponent<platform::AspectRatioFitter>();
    aspectRatioFitterGif = goMaskL->Child(1).FindComponent<platform::AspectRatioFitter>();
    if (imageL) {
        imageLColor = imageL->color;
    }
    if (gifImage) {
        gifImageColor = gifImage->color;
    }
    if (imageLMask) {
        imageLMaskColor = imageLMask->color;
    }
    if (info) {
        info->interactable = false;
    }
}

void ElementoInfo::Active(bool active) {
    if (active) {
        Open();
    } else {
        Close();
    }
}

void ElementoInfo::Open() {
    // Activation comes first because the slide below uses the rectangle and goal that OnEnabled
    // fills in.
    Object().SetActive(true);
    // A second opening while the first still slides starts over instead of racing it.
    StopAllSequences();
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->Pause();
        pausedReader = true;
    }

    const std::shared_ptr<Element> el = DataValuesBetweenScenes::instance().activeElement;
    if (!el) {
        // Without this the reader would stay paused after the throw.
        ResumeReader();
        throw std::runtime_error("the element panel opened without an active element");
    }
    if (el->isGif) {
        ShowMissingPicture(false);
        ShowGif(el->gifPath);
    } else {
        ShowStill(*el);
    }

    if (elementTitle) {
        elementTitle->text = el->elementType.nameElementType;
    }
    if (elementDescription) {
        elementDescription->text = el->descriptionElement;
    }
    // The text block is read as one: the title, then the description.
    if (auto* block =
            combineText ? combineText->FindComponent<platform::AccessibleElement>() : nullptr) {
        block->label = el->elementType.nameElementType + ". " + el->descriptionElement;
    }
    StartSequence(Slide(rightGoalPos));
}

// A null active bill loads as not local. An exception, a null texture and a zero-sized one end
// alike at the neutral card; an exception also changes the logged reason.
void ElementoInfo::ShowStill(const Element& element) {
    const auto& bill = DataValuesBetweenScenes::instance().activeBill;
    std::shared_ptr<platform::Texture> texture;
    std::string reason = "not found";
    try {
        texture =
            DataManager::instance().LoadTexture(element.textureName, true, bill && bill->isLocal);
    } catch (const std::exception& error) {
        reason = std::string("unreadable: ") + error.what();
    }
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        // Never the previous element's picture under this element's title.
        platform::LogError("element " + std::to_string(element.idElement) + ": picture \"" +
                           element.textureName + "\" " + reason +
                           "; showing \"Imagen no disponible\"");
        if (imageL) {
            imageL->sprite = {};
        }
        ShowMissingPicture(true);
        return;
    }
    ShowMissingPicture(false);
    if (imageL) {
        imageL->sprite = platform::Sprite::FromTexture(texture);
        if (aspectRatioFitterImg) {
            // The size check above keeps this division valid; a 1200 by 600 picture gives 2.0.
            aspectRatioFitterImg->aspectRatio =
                static_cast<float>(texture->width) / static_cast<float>(texture->height);
        }
    }
}

void ElementoInfo::ShowMissingPicture(bool missing) {
    if (imageL) {
        imageL->Object().SetActive(!missing);
    }
    if (platform::SceneObject* card = missingPicture.Get()) {
        card->SetActive(missing);
        if (auto* group = card->FindComponent<platform::UiGroup>()) {
            // The card starts from the still picture's current alpha, which is 0 after a Close, so
            // it does not appear at full strength before the fade.
            group->alpha = imageLColor.a;
        }
    }
}

void ElementoInfo::ShowGif(const std::string& gifPath) {
    if (!animationGif) {
        return;
    }
    platform::GifPlayer& player = *animationGif;
    player.baseLocation = platform::GifBaseLocation::ContentDirectory;
    player.fileName = gifPath;
    player.autoplay = true;
    // One ready and one error handler of this panel, however often it opens.
    player.onReady.RemoveOwner(*this);
    player.onLoadError.RemoveOwner(*this);
    // The handlers are in place before Initialize, so a result reported during that call still
    // reaches them.
    player.onReady.Add(*this, &ElementoInfo::FitGif);
    player.onLoadError.Add(*this, [] {});
    player.Initialize();
}

void ElementoInfo::FitGif() {
    if (aspectRatioFitterGif && animationGif && animationGif->Height() > 0) {
        aspectRatioFitterGif->aspectRatio =
            static_cast<float>(animationGif->Width()) / static_cast<float>(animationGif->Height());
    }
}

// Advances rightPos by one step a frame and starts the fade once the text part rests. From x 800
// to a goal of 400 at speed 1000 the slide takes about 0.4 seconds.
platform::Sequence ElementoInfo::Slide(platform::Vec3 goal) {
    while (SlideTextPanel(*rectR, rightPos, goal, speed)) {
        co_await platform::next_frame();
    }
    co_await Fade();
}

// Raises the picture and its mask together until the picture is opaque; from 0 at 0.8 a second
// this takes about 1.25 seconds. With a missing picture the still image's object is inactive, but
// its colour still counts up and so times the card's fade. A null target skips the loop, and the
// closing steps still run.
platform::Sequence ElementoInfo::Fade() {
    const std::shared_ptr<Element> el = DataValuesBetweenScenes::instance().activeElement;
    const bool gif = el && el->isGif;
    platform::Graphic* target = gif ? static_cast<platform::Graphic*>(gifImage.Get())
                                    : static_cast<platform::Graphic*>(imageL.Get());
    platform::Color& targetColor = gif ? gifImageColor : imageLColor;
    auto* missingGroup =
        missingPicture ? missingPicture->FindComponent<platform::UiGroup>() : nullptr;
    while (target && target->color.a < 1.0f) {
        const float step = platform::FrameTime() * fadeSpeed;
        SetAlpha(target, targetColor, std::min(1.0f, targetColor.a + step));
        SetAlpha(imageLMask.Get(), imageLMaskColor, std::min(1.0f, imageLMaskColor.a + step));
        // The card that stands for a missing picture fades in as the picture would.
        if (missingGroup && !gif) {
            missingGroup->alpha = targetColor.a;
        }
        co_await platform::next_frame();
    }

    if (arrowSwipe) {
        if (el && el->elementType.idElementType == 3) {
            arrowSwipe->SetActive(true);
            StartSequence(FadeInHint());
        } else {
            arrowSwipe->SetActive(false);
        }
    }
    if (areaBill) {
        areaBill->SetActive(false);
    }
    ResumeReader();
    if (platform::ScreenReader* reader = platform::ActiveScreenReader(); reader && combineText) {
        reader->SetFocus(combineText.Get());
    }
}

// Alpha grows by the frame time, so the hint takes about one second. The loop writes alpha before
// raising it, so the last assignment is what makes the hint fully opaque.
platform::Sequence ElementoInfo::FadeInHint() {
    auto* hint = arrowSwipe ? arrowSwipe->FindComponent<platform::Image>() : nullptr;
    if (!hint) {
        co_return;
    }
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        hint->color.a = alpha;
        alpha += platform::FrameTime();
        co_await platform::next_frame();
    }
    hint->color.a = 1.0f;
}

void ElementoInfo::Close() {
    Object().SetActive(false);
    // Closed before its fade ended (the back button): the reader would stay paused.
    ResumeReader();
    if (areaBill) {
        areaBill->SetActive(true);
    }
    if (animationGif) {
        platform::GifPlayer& player = *animationGif;
        if (platform::RawImage* picture = player.Picture()) {
            picture->color.a = 0.0f;
        }
        if (player.IsPlaying()) {
            player.Pause();
        }
        player.StopAllSequences();
    }
    // Undoes the slide: the next OnEnabled halves the x it finds to get the goal, so a text part
    // left at rest would give a wrong start.
    if (rectR) {
        rectR->Object().SetLocalPosition(rightInitPos);
    }
    // Zero alpha, in graphic and captured colour alike, is what makes the next Fade run; a picture
    // left at 1 would skip its loop.
    SetAlpha(gifImage.Get(), gifImageColor, 0.0f);
    SetAlpha(imageL.Get(), imageLColor, 0.0f);
    SetAlpha(imageLMask.Get(), imageLMaskColor, 0.0f);
    if (platform::SceneObject* card = missingPicture.Get()) {
        card->SetActive(false);
    }
    if (arrowSwipe) {
        arrowSwipe->SetActive(false);
    }
    if (info) {
        info->interactable = true;
    }
}

// Clearing the flag makes repeated calls harmless: Fade and Close may both call this, but one
// pause gets one Resume.
void ElementoInfo::ResumeReader() {
    if (!pausedReader) {
        return;
    }
    pausedReader = false;
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->Resume();
    }
}

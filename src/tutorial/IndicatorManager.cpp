/*
 * Turns swipes into page changes and keeps the page number, the row of circles and the page
 * animation in step. OnStarted builds the circles first, because Circle finds them by child
 * position. Input comes through OnFrame for touch or ReaderPage for the screen reader; both wait
 * for AtRest, call Next or Back and then copy currentIndex into the selector. That copy is in time
 * because the selector doesn't read the page before the middle of its animation. At that point its
 * elementUpdated callback comes back here to move the reader's focus.
 */
#include "tutorial/IndicatorManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

#include <stdexcept>
#include <string>

namespace {

void SetSize(platform::SceneObject& object, float size) {
    platform::UiRect& rect = platform::EnsureUiRect(object);
    rect.SetSizeAlong(0, size);
    rect.SetSizeAlong(1, size);
}

} // namespace

void IndicatorManager::OnStarted() {
    platform::Require(imageSelector, *this, "imageSelector");
    BuildCircles();
    currentCircleIndicator = &Circle(currentIndex);
    currentCircleIndicator->SetActiveIndicator(true, false, true);
    if (!platform::IsScreenReaderEnabled()) {
        return;
    }
    // The callback holds a Ref and tests it, so a call after this object is gone does nothing.
    imageSelector->elementUpdated = [self = platform::Ref<IndicatorManager>(this)] {
        if (self) {
            self->FocusDescription();
        }
    };
    platform::ScreenReader& reader = *platform::ActiveScreenReader();
    reader.SetRightBoundHandler(*this, [this] { ReaderPage(true); });
    reader.SetLeftBoundHandler(*this, [this] { ReaderPage(false); });
}

void IndicatorManager::BuildCircles() {
    platform::SceneObject& mask = platform::Require(circleMask, *this, "circleMask");
    // The fill colour is picked with i % colors.size(), which needs at least one entry; with fewer
    // colours than circles they repeat from the start.
    if (colors.empty()) {
        throw std::runtime_error("IndicatorManager: colors is empty");
    }
    const platform::Vec3 origin = mask.LocalPosition();
    platform::Engine& engine = OwnerEngine();
    for (int i = 0; i < nElements; ++i) {
        platform::SceneObject& clone = engine.Copy(mask, mask.Parent());
        // Centres the row on x = 0: four circles 30 apart land at -45, -15, 15 and 45.
        const float x =
            spacing * (static_cast<float>(i) - static_cast<float>(nElements - 1) * 0.5f);
        clone.SetLocalPosition({x, origin.y, origin.z});
        SetSize(clone, circleSize);
        if (clone.ChildCount() == 0) {
            throw std::runtime_error("IndicatorManager: the template circle has no fill child");
        }
        platform::SceneObject& fill = clone.Child(0);
        SetSize(fill, circleSize);
        clone.SetLocalScale(mask.LocalScale());
        if (auto* image = fill.FindComponent<platform::Image>()) {
            image->color = colors[static_cast<std::size_t>(i) % colors.size()];
        }
        auto* circle = clone.FindComponent<CircleIndicator>();
        if (!circle) {
            throw std::runtime_error(
                "IndicatorManager: the template circle has no CircleIndicator");
        }
        // The clone has not started yet, so the hidden fill sits one fill-width to the left.
        circle->SetActiveIndicator(false, false, true);
        circle->SetSpeedFactor(spacing);
    }
    // The clones are now children 0 .. nElements - 1, in page order.
    mask.SetParent(nullptr);
    mask.SetActive(false);
}

CircleIndicator& IndicatorManager::Circle(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Object().ChildCount()) {
        throw std::out_of_range("IndicatorManager: no circle " + std::to_string(index));
    }
    auto* circle = Object().Child(static_cast<std::size_t>(index)).FindComponent<CircleIndicator>();
    if (!circle) {
        throw std::runtime_error("IndicatorManager: child " + std::to_string(index) +
                                 " is not a circle");
    }
    return *circle;
}

bool IndicatorManager::AtRest() const {
    // Both parts have to finish: the circle made current by the last page change and the
    // selector's sequence. This keeps a second swipe from restarting either midway.
    return currentCircleIndicator && currentCircleIndicator->IsSelected() && imageSelector &&
           imageSelector->IsReady();
}

void IndicatorManager::OnFrame() {
    if (platform::IsScreenReaderEnabled() || !AtRest()) {
        return;
    }
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (!input) {
        return;
    }
    const platform::Vec2 pointer = input->PrimaryPosition();
    // Press and release are tested separately, so both can be handled in one frame; the distance
    // is then 0 and no page turns.
    if (input->PrimaryPressed()) {
        startpos = {pointer.x, 0.0f, pointer.y};
    }
    if (!input->PrimaryReleased()) {
        return;
    }
    // Only swipes that begin in the left half of the screen page.
    const int halfWidth = static_cast<int>(platform::CurrentScreenSize().x) / 2;
    if (startpos.x > static_cast<float>(halfWidth)) {
        return;
    }
    endpos = {pointer.x, 0.0f, pointer.y};
    finalpos = endpos - startpos;
    // A press at x = 300 released at 200 gives -100 and goes forward; the reverse goes back. A
    // move of 1 or less either way changes nothing.
    if (finalpos.x < -1.0f) {
        Next();
    } else if (finalpos.x > 1.0f) {
        Back();
    }
    imageSelector->currentIndex = currentIndex;
}

void IndicatorManager::ReaderPage(bool forward) {
    if (!AtRest()) {
        return;
    }
    if (forward) {
        Next();
    } else {
        Back();
    }
    imageSelector->currentIndex = currentIndex;
    // Speech about the old page is cut off here; the description gets the focus later, when the
    // selector has replaced the texts.
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->StopSpeaking();
    }
}

void IndicatorManager::FocusDescription() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (!reader || !textDescription) {
        return;
    }
    // The page's elements changed (the ready button comes and goes): read them in their order.
    reader->RecomputeReadingOrder();
    reader->SetFocus(textDescription.Get());
}

void IndicatorManager::Next() {
    if (currentIndex >= nElements - 1) {
        return;
    }
    ++currentIndex;
    // The button is activated before Animate so that it starts transparent and the second half of
    // the animation finds it active and fades it in. With four pages this happens on going from
    // page 2 to page 3.
    if (currentIndex == nElements - 1) {
        imageSelector->ActiveButton(true);
    }
    imageSelector->Animate();
    const int previous = currentIndex - 1 < 0 ? nElements - 1 : currentIndex - 1;
    Circle(previous).SetActiveIndicator(false, true, true);
    CircleIndicator& next = Circle(currentIndex);
    next.SetActiveIndicator(true, true, true);
    currentCircleIndicator = &next;
}

void IndicatorManager::Back() {
    if (currentIndex <= 0) {
        return;
    }
    // Tested before the decrement, while currentIndex still names the page being left. Hidden
    // first, the button takes no part in the animation.
    if (currentIndex == nElements - 1) {
        imageSelector->ActiveButton(false);
    }
    imageSelector->Animate();
    --currentIndex;
    Circle(currentIndex + 1).SetActiveIndicator(false, true, false);
    CircleIndicator& previous = Circle(currentIndex);
    previous.SetActiveIndicator(true, true, false);
    currentCircleIndicator = &previous;
}

void IndicatorManager::OnDestroyed() {
    // The selector may outlive this object, so its callback is removed along with the reader's
    // handlers.
    if (imageSelector) {
        imageSelector->elementUpdated = nullptr;
    }
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->ClearBoundHandlers();
    }
}

// The tutorial's pager: builds the row of page circles from a template, reads horizontal swipes
// (or, with the screen reader, swipes past either end of the reading order), holds the current
// page and drives the circles and the page animation.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "tutorial/CircleIndicator.h"
#include "tutorial/ImageSelector.h"

#include <vector>

class IndicatorManager : public platform::Component {
public:
    // The description text; the screen reader's focus goes there after a page change.
    platform::Ref<platform::SceneObject> textDescription;
    // The template circle (a mask whose child 0 is the fill), this object's only child before
    // the row is built.
    platform::Ref<platform::SceneObject> circleMask;
    platform::Ref<ImageSelector> imageSelector;
    float circleSize = 15.0f;
    // Distance between circle centres; also the fill's slide speed.
    float spacing = 30.0f;
    int nElements = 4;
    // Fill colour of circle i: element i mod size.
    std::vector<platform::Color> colors;

    // Builds the circle row and, with the screen reader on, takes over its end-of-order swipes.
    void OnStarted() override;
    // Touch paging (not while the screen reader is on).
    void OnFrame() override;
    void OnDestroyed() override;

    // One page forward or back; callers check that nothing is moving and copy the page into
    // the selector.
    void Next();
    void Back();

    int CurrentIndex() const { return currentIndex; }

private:
    void BuildCircles();
    CircleIndicator& Circle(int index) const;
    // Whether the current circle is at rest and the page animation is over.
    bool AtRest() const;
    void ReaderPage(bool forward);
    void FocusDescription();

    int currentIndex = 0;
    platform::Ref<CircleIndicator> currentCircleIndicator;
    platform::Vec3 startpos;
    platform::Vec3 endpos;
    platform::Vec3 finalpos;
};

/*
 * Queues pointer reports as they come and turns them into one Input per frame. BuildFrame first
 * retires finished fingers and resets the others, then applies the queue through Apply, and last
 * copies the fingers into the shared frame object. A pointer can begin or end only once per frame,
 * so reports that follow such a change stay queued. Taps are counted across touches from the time
 * and place of the last release.
 */
#include "platform/input/InputCollector.h"

#include <algorithm>

namespace platform {
namespace {

// A finished touch counts towards a double tap only when it was short and stayed in place.
constexpr double tapMaxDuration = 0.5;

bool Finished(const Touch& touch) {
    return touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancel;
}

} // namespace

void InputCollector::PointerDown(PointerId pointer, Vec2 position) {
    pending.push_back({ReportKind::Down, pointer, position});
}

void InputCollector::PointerMove(PointerId pointer, Vec2 position) {
    pending.push_back({ReportKind::Move, pointer, position});
}

void InputCollector::PointerUp(PointerId pointer, Vec2 position) {
    pending.push_back({ReportKind::Up, pointer, position});
}

void InputCollector::PointerCancel(PointerId pointer) {
    pending.push_back({ReportKind::Cancel, pointer, {}});
}

// Clearing the queue also drops releases still waiting, so those fingers end as canceled too.
// Nothing reaches the frame until the next BuildFrame.
void InputCollector::CancelAll() {
    // Presses not yet seen never start; every finger that is down ends as canceled.
    pending.clear();
    for (const Finger& finger : fingers) {
        // A finished finger stays in the list until the next BuildFrame and has nothing left to
        // cancel.
        if (!Finished(finger.touch)) {
            pending.push_back({ReportKind::Cancel, finger.pointer, {}});
        }
    }
}

void InputCollector::Gesture(ReaderGesture gesture) {
    pendingGestures.push_back(gesture);
}

void InputCollector::Wheel(Vec2 position, float pixels) {
    // Two turns of 120 pixels in one frame give 240, at the second turn's position.
    const float earlier = pendingWheel ? pendingWheel->pixels : 0.0f;
    pendingWheel = WheelScroll{position, earlier + pixels};
}

void InputCollector::RequestQuit() {
    quitRequested = true;
}

void InputCollector::ScreenResized(ScreenSize size) {
    pendingResize = size;
}

InputCollector::Finger* InputCollector::Find(PointerId pointer) {
    for (Finger& finger : fingers) {
        if (finger.pointer == pointer) {
            return &finger;
        }
    }
    return nullptr;
}

// Takes the lowest id not in use. A finger that ended this frame still holds its id, so a new
// pointer in the same frame gets another one; with 0 and 2 in use the answer is 1.
int InputCollector::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers.begin(), fingers.end(),
                                [id](const Finger& f) { return f.touch.finger == id; });
        if (!used) {
            return id;
        }
    }
}

// Reports for a pointer that is not down are ignored, except a press. `realTime` is the frame's
// time, not the moment of the report, so tap timing is only as fine as the frames.
void InputCollector::Apply(const Report& report, double realTime, std::vector<PointerId>& settled) {
    Finger* finger = Find(report.pointer);
    switch (report.kind) {
    case ReportKind::Down: {
        if (finger != nullptr) {
            return; // already down: a repeated press report changes nothing
        }
        Touch touch;
        touch.finger = FreeFingerId();
        touch.position = report.position;
        touch.phase = TouchPhase::Down;
        // The gap runs from the last release to this press: 0.2 s and 10 pixels after a single tap
        // gives 2, and a third quick tap gives 3.
        bool repeatsTap = lastTapCount > 0 && realTime - lastTapTime <= multiTapSeconds &&
                          Distance(report.position, lastTapPosition) <= multiTapDistance;
        touch.taps = repeatsTap ? lastTapCount + 1 : 1;
        fingers.push_back({report.pointer, touch, report.position, report.position, realTime});
        settled.push_back(report.pointer);
        return;
    }
    case ReportKind::Move:
        if (finger != nullptr) {
            finger->touch.phase = TouchPhase::Move;
            finger->touch.position = report.position;
            // Measured from where the frame began, so several moves in one frame add up: 10 to 15
            // to 30 gives a movement of 20, not 15.
            finger->touch.movement = report.position - finger->frameStart;
        }
        return;
    case ReportKind::Up:
        if (finger != nullptr) {
            finger->touch.phase = TouchPhase::Up;
            finger->touch.position = report.position;
            finger->touch.movement = report.position - finger->frameStart;
            bool wasTap = realTime - finger->downTime <= tapMaxDuration &&
                          Distance(report.position, finger->downPosition) <= multiTapDistance;
            // A long or dragged touch stores 0, so the next press starts again at 1.
            lastTapCount = wasTap ? finger->touch.taps : 0;
            lastTapTime = realTime;
            lastTapPosition = report.position;
            settled.push_back(report.pointer);
        }
        return;
    case ReportKind::Cancel:
        if (finger != nullptr) {
            finger->touch.phase = TouchPhase::Cancel;
            // A cancel carries no position; the finger keeps its last one.
            finger->touch.movement = {};
            lastTapCount = 0;
            settled.push_back(report.pointer);
        }
        return;
    }
}

void InputCollector::BuildFrame(double realTime) {
    // Finished fingers go only now, so the previous frame could still show their end. This must
    // come before the queue is applied, or a new press of the same pointer would be taken for a
    // repeated one.
    std::erase_if(fingers, [](const Finger& f) { return Finished(f.touch); });
    for (Finger& finger : fingers) {
        // A finger without reports this frame stays at Hold with no movement.
        finger.touch.phase = TouchPhase::Hold;
        finger.touch.movement = {};
        finger.frameStart = finger.touch.position;
    }

    // A pointer shows one change of phase per frame: after its Began, Ended or Canceled, its
    // later reports wait for the next frame, in order.
    std::vector<PointerId> settled;
    // With a press and release of one pointer queued, the press settles it and the release waits:
    // one frame shows Down, the next Up. Other pointers are not held back.
    std::deque<Report> later;
    for (const Report& report : pending) {
        bool waits = std::find(settled.begin(), settled.end(), report.pointer) != settled.end();
        if (waits) {
            later.push_back(report);
            continue;
        }
        Apply(report, realTime, settled);
    }
    pending = std::move(later);

    // The same Input object is refilled, so those who hold SharedFrame() see the new frame, while
    // spans and references to the old touches are no longer valid.
    frame->touches.clear();
    for (const Finger& finger : fingers) {
        frame->touches.push_back(finger.touch);
        if (finger.touch.finger == 0) {
            // Left alone when finger 0 is absent, which keeps its last seen place.
            frame->lastPrimaryPosition = finger.touch.position;
        }
    }
    frame->gestures = std::move(pendingGestures);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pendingGestures.clear();
    frame->wheel = pendingWheel;
    pendingWheel.reset();
    frame->quitRequested = quitRequested;
    frame->resized = pendingResize;
    frame->touchesTaken = false;
    pendingResize.reset();
}

} // namespace platform

/*
 * Gathers one frame's gestures, from the input and from the touch recognizer, and passes them to
 * the screen reader. The recognizer lives in process-wide state because a stroke spans several
 * frames. It is therefore fed frame by frame, and reset when the reader is off or the engine
 * changes.
 */
#include "platform/reader/ReaderGestures.h"

#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/reader/ScreenReader.h"
#include "platform/reader/TouchGestureRecognizer.h"

#include <cstdint>

namespace platform {

namespace {

// One stroke under way for the process, like the reader itself; a new engine starts afresh.
struct TouchState {
    TouchGestureRecognizer recognizer;
    const Engine* engine = nullptr;
    std::uint64_t lastFrame = 0;
};

TouchState& Touches() {
    static TouchState state;
    return state;
}

void Apply(ScreenReader& reader, ReaderGesture gesture) {
    switch (gesture) {
    case ReaderGesture::Next:
        reader.Next();
        break;
    case ReaderGesture::Previous:
        reader.Previous();
        break;
    case ReaderGesture::Activate:
        reader.Activate();
        break;
    case ReaderGesture::Back:
        break;
    }
}

} // namespace

void ApplyReaderGestures(Input& input) {
    TouchState& touches = Touches();
    ScreenReader* reader = Services::TryGet<ScreenReader>();
    if (reader == nullptr || !reader->IsEnabled()) {
        // A stroke begun before the reader went off must not finish as a gesture once it is on
        // again.
        touches.recognizer.Reset();
        return;
    }
    // Taken before the engine check, so the touches are marked even on a frame without an engine.
    input.TakeTouches();
    if (!Engine::Exists()) {
        touches.recognizer.Reset();
        return;
    }
    const Engine& engine = Engine::Current();
    // A new engine may reuse the old one's address; a frame count that falls, say from 900 to 3,
    // gives it away.
    if (touches.engine != &engine || engine.FrameCount() < touches.lastFrame) {
        touches.recognizer.Reset();
    }
    touches.engine = &engine;
    touches.lastFrame = engine.FrameCount();

    std::vector<ReaderGesture> gestures = input.ReaderGestures();
    for (ReaderGesture gesture : touches.recognizer.Feed(input.Touches(), engine.TimePrecise())) {
        gestures.push_back(gesture);
    }
    for (ReaderGesture gesture : gestures) {
        RunGuarded("screen reader gesture", [&] { Apply(*reader, gesture); });
    }
}

} // namespace platform

/*
 * Plays made-up touch frames into a gesture recognizer and compares the reader gestures that come
 * out. Stroke sends a whole one-finger contact through three Feed calls, while the later tests
 * call Feed by hand because they need a second finger, a cancel or a missing release. The
 * recognizer remembers fingers between calls, so the frames of one stroke go to the same object
 * with rising times.
 */
#include "platform/reader/TouchGestureRecognizer.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace platform {
namespace {

Touch At(int finger, Vec2 position, TouchPhase phase, int taps = 1) {
    Touch touch;
    touch.finger = finger;
    touch.position = position;
    touch.phase = phase;
    touch.taps = taps;
    return touch;
}

// One finger down at `from`, held one frame, up at `to` after `seconds`.
std::vector<ReaderGesture> Stroke(TouchGestureRecognizer& recognizer, Vec2 from, Vec2 to,
                                  double seconds, int taps = 1) {
    std::vector<ReaderGesture> all;
    // Gathers the output of all three frames, so a gesture reported too early or twice fails the
    // comparison as well.
    auto feed = [&](std::vector<Touch> touches, double time) {
        for (ReaderGesture g : recognizer.Feed(touches, time)) {
            all.push_back(g);
        }
    };
    feed({At(0, from, TouchPhase::Down, taps)}, 1.0);
    // The middle frame lies halfway in space and time: for "swipe right" it is (70, 205) at 1.1 s,
    // between the Down at 1.0 and the Up at 1.2.
    feed({At(0, (from + to) * 0.5f, TouchPhase::Move, taps)}, 1.0 + seconds / 2);
    feed({At(0, to, TouchPhase::Up, taps)}, 1.0 + seconds);
    return all;
}

TEST(TouchGestureRecognizerTest, QuickHorizontalSwipesAndDoubleTapsBecomeGestures) {
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        double seconds;
        int taps;
        std::optional<ReaderGesture> gesture;
    };
    // Several cases sit close to a limit: 50 units sideways gives nothing but 51 gives Next, and a
    // rise of 60 over 100 is too steep while 10 over 100 passes.
    const Case cases[] = {
        {"swipe right", {20, 200}, {120, 210}, 0.2, 1, ReaderGesture::Next},
        {"swipe left", {150, 200}, {40, 190}, 0.2, 1, ReaderGesture::Previous},
        {"too short", {20, 200}, {70, 200}, 0.2, 1, std::nullopt},
        {"just long enough", {20, 200}, {71, 200}, 0.2, 1, ReaderGesture::Next},
        {"too slow", {20, 200}, {120, 200}, 0.6, 1, std::nullopt},
        {"too steep", {20, 200}, {120, 260}, 0.2, 1, std::nullopt},
        {"vertical", {100, 100}, {100, 300}, 0.2, 1, std::nullopt},
        {"single tap", {100, 100}, {100, 100}, 0.1, 1, std::nullopt},
        {"double tap", {100, 100}, {102, 101}, 0.1, 2, ReaderGesture::Activate},
        {"triple tap", {100, 100}, {100, 100}, 0.1, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new recognizer for each case, since every stroke starts again at 1.0 s with finger 0.
        TouchGestureRecognizer recognizer;
        const std::vector<ReaderGesture> got = Stroke(recognizer, c.from, c.to, c.seconds, c.taps);
        const std::vector<ReaderGesture> expected =
            c.gesture ? std::vector<ReaderGesture>{*c.gesture} : std::vector<ReaderGesture>{};
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST(TouchGestureRecognizerTest, ASecondFingerOrACancelSpoilsTheStroke) {
    TouchGestureRecognizer recognizer;
    recognizer.Feed(std::vector<Touch>{At(0, {20, 200}, TouchPhase::Down)}, 0.0);
    // Finger 0 alone would make a valid swipe, 100 units to the right in 0.2 s; only finger 1
    // landing midway spoils it.
    recognizer.Feed(
        std::vector<Touch>{At(0, {60, 200}, TouchPhase::Move), At(1, {60, 300}, TouchPhase::Down)},
        0.1);
    EXPECT_TRUE(recognizer
                    .Feed(std::vector<Touch>{At(0, {120, 200}, TouchPhase::Up),
                                             At(1, {60, 300}, TouchPhase::Hold)},
                          0.2)
                    .empty());

    TouchGestureRecognizer canceled;
    canceled.Feed(std::vector<Touch>{At(0, {20, 200}, TouchPhase::Down)}, 0.0);
    canceled.Feed(std::vector<Touch>{At(0, {120, 200}, TouchPhase::Cancel)}, 0.1);
    // The Up after the Cancel must not finish the stroke that began with the Down.
    EXPECT_TRUE(canceled.Feed(std::vector<Touch>{At(0, {120, 200}, TouchPhase::Up)}, 0.2).empty());
}

TEST(TouchGestureRecognizerTest, AFingerThatLiftedUnseenDoesNotBlockTheNextStroke) {
    TouchGestureRecognizer recognizer;
    recognizer.Feed(std::vector<Touch>{At(3, {20, 200}, TouchPhase::Down)}, 0.0);
    // Finger 3's release never came; finger 0 swipes later.
    recognizer.Feed(std::vector<Touch>{At(0, {20, 200}, TouchPhase::Down)}, 5.0);
    // Measured from finger 0's own Down this is 130 units in 0.2 s; measured from finger 3's it
    // would take 5.2 s and be too slow.
    EXPECT_EQ(recognizer.Feed(std::vector<Touch>{At(0, {150, 200}, TouchPhase::Up)}, 5.2),
              (std::vector<ReaderGesture>{ReaderGesture::Next}));
}

} // namespace
} // namespace platform

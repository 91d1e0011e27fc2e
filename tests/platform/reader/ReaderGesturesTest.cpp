/*
 * Feeds key gestures and finger strokes through an InputCollector and checks what the reader makes
 * of them. The tests queue input and then run frames; the engine's input hook turns the queue into
 * one frame's input and passes it to ApplyReaderGestures, so nothing reaches the reader until a
 * frame runs.
 */
#include "platform/reader/ReaderGestures.h"

#include "ReaderFixture.h"
#include "platform/input/InputCollector.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

// The program's input step as it is wired: build the frame's input, then hand it to the reader.
class ReaderGesturesTest : public readertest::ReaderTest {
protected:
    ReaderGesturesTest() {
        app.Engine().SetInputHook([this] {
            input.BuildFrame(app.Engine().RealTimePrecise());
            ApplyReaderGestures(input.Frame());
        });
        AddText("First", "Billete de 20 pesos", 0, 0);
        AddButton("Second", "Billete de 50 pesos", 0, 50);
    }

    // Down, one frame held, then up: a stroke of three frames (0.05 s at 60 frames a second).
    void Stroke(Vec2 from, Vec2 to) {
        input.PointerDown(1, from);
        app.RunFrames(1);
        input.PointerMove(1, (from + to) * 0.5f);
        app.RunFrames(1);
        input.PointerUp(1, to);
        app.RunFrames(1);
    }

    InputCollector input;
};

TEST_F(ReaderGesturesTest, KeyboardGesturesMoveAndActivateInTheOrderTheyCame) {
    input.Gesture(ReaderGesture::Next);
    input.Gesture(ReaderGesture::Next);
    // Back leaves the reader's focus alone, so after two steps forward it is still on Second.
    input.Gesture(ReaderGesture::Back);
    app.RunFrames(1);
    EXPECT_EQ(FocusedName(), "Second");
    input.Gesture(ReaderGesture::Activate);
    // Queued in the same frame as Activate but applied after it; the other way round the focus
    // would already be on First, a text, and nothing would be clicked.
    input.Gesture(ReaderGesture::Previous);
    app.RunFrames(1);
    EXPECT_EQ(clicks, (Names{"Second"}));
    EXPECT_EQ(FocusedName(), "First");
}

TEST_F(ReaderGesturesTest, SwipesAndADoubleTapDriveTheReaderWhileItIsOn) {
    Stroke({20, 300}, {150, 310});
    Stroke({20, 300}, {150, 310});
    EXPECT_EQ(FocusedName(), "Second");
    Stroke({150, 300}, {20, 300});
    EXPECT_EQ(FocusedName(), "First");
    Stroke({150, 300}, {150, 300});
    EXPECT_TRUE(clicks.empty()); // one tap only
    Stroke({20, 300}, {150, 300});
    // Both taps land at (100, 300), far from the button at x 0..50, y 50..70: a double tap presses
    // what has the focus, not what lies under the finger.
    Stroke({100, 300}, {100, 300});
    Stroke({100, 300}, {100, 300});
    EXPECT_EQ(clicks, (Names{"Second"}));
    EXPECT_EQ(Spoken(), (Names{"Billete de 20 pesos", "Billete de 50 pesos, botón",
                               "Billete de 20 pesos", "Billete de 50 pesos, botón"}));
}

TEST_F(ReaderGesturesTest, NothingHappensWhileTheReaderIsOff) {
    reader->SetEnabled(false, false);
    input.Gesture(ReaderGesture::Next);
    app.RunFrames(1);
    EXPECT_FALSE(input.Frame().TouchesTaken());
    Stroke({20, 300}, {150, 300});
    EXPECT_EQ(reader->FocusedElement(), nullptr);
    EXPECT_TRUE(Spoken().empty());

    reader->SetEnabled(true, false);
    Stroke({20, 300}, {150, 300});
    EXPECT_TRUE(input.Frame().TouchesTaken());
    // First, not Second: the gesture and the stroke made while the reader was off were not kept
    // for later.
    EXPECT_EQ(FocusedName(), "First");
}

} // namespace
} // namespace platform

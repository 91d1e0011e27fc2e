/*
 * Hands made-up SDL events to an SdlInputMapper and checks the touches, wheel turns, gestures and
 * quit request that come out. The mapper passes what it understands to an InputCollector, and
 * BuildFrame turns everything since the previous frame into one Input. Pressed fingers are
 * remembered from frame to frame, so the calls within a test depend on their order. The event
 * helpers fill in only the fields a test needs and leave the rest zero.
 */
#include "platform/backend/SdlInputMapper.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Passing SDL_TOUCH_MOUSEID as which marks the event as the mouse copy SDL makes of a finger's
// touch; 0 stands for an ordinary mouse here.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are in
// window points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A repeat other than 0 marks the events SDL sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

class SdlInputMapperTest : public testing::Test {
protected:
    // A phone screen as large as the window's drawable, which has two pixels per point.
    SdlInputMapperTest() { mapper.SetScreen({900, 1600}, {900, 1600}, {450, 800}); }

    // Hands `events` to the mapper and builds the next frame.
    const Input& Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) {
            mapper.Handle(event);
        }
        // Time moves on by a sixtieth of a second per frame. The Input comes back by reference, so
        // tests read one frame before building the next.
        collector.BuildFrame(time += 1.0 / 60.0);
        return collector.Frame();
    }

    InputCollector collector;
    // Built from the collector, so it must be declared after it: members are constructed in order
    // of declaration and destroyed in reverse.
    SdlInputMapper mapper{collector};
    double time = 0.0;
};

TEST_F(SdlInputMapperTest, MouseDragIsOneFingerTouchInScreenPixels) {
    const Input& began = Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)});
    ASSERT_EQ(began.TouchCount(), 1);
    EXPECT_EQ(began.TouchAt(0).phase, TouchPhase::Down);
    EXPECT_EQ(began.TouchAt(0).finger, 0);
    // Window points are doubled into drawable pixels.
    EXPECT_EQ(began.TouchAt(0).position, Vec2(200, 400));

    const Input& moved = Frame({MouseMotion(110, 200), MouseMotion(120, 205)});
    EXPECT_EQ(moved.TouchAt(0).phase, TouchPhase::Move);
    // Both motions count as one movement: from (100, 200) to (120, 205) is 20 by 5 points, or 40
    // by 10 pixels.
    EXPECT_EQ(moved.TouchAt(0).movement, Vec2(40, 10));

    // A finger that is down stays in the frame even when no event arrives.
    EXPECT_EQ(Frame({}).TouchAt(0).phase, TouchPhase::Hold);

    const Input& ended = Frame({MouseButton(SDL_MOUSEBUTTONUP, 120, 205)});
    EXPECT_EQ(ended.TouchAt(0).phase, TouchPhase::Up);
    EXPECT_EQ(Frame({}).TouchCount(), 0);
}

// SDL gives whole notches in y and the exact turn in preciseY; half a notch would leave y at 0.
SDL_Event Wheel(float notches, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = direction;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

TEST_F(SdlInputMapperTest, APhoneScreenFittedIntoTheWindowGetsItsOwnPixels) {
    // 1080 x 1920 in a 900 x 800 window: drawn 450 x 800 (5/12 of its size), 225 from the left.
    mapper.SetScreen({1080, 1920}, {900, 800}, {900, 800});
    // 270 - 225 = 45 window pixels into the screen, times 12/5, is 108; 80 times 12/5 is 192.
    const Input& began = Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 270, 80)});
    ASSERT_EQ(began.TouchCount(), 1);
    EXPECT_EQ(began.TouchAt(0).position, Vec2(108, 192));
    // A drag of 100 window pixels is 240 of the phone's, as the app's thresholds expect.
    EXPECT_EQ(Frame({MouseMotion(370, 80)}).TouchAt(0).movement, Vec2(240, 0));
    // Leaving the screen, the finger stays on its edge.
    EXPECT_EQ(Frame({MouseMotion(890, 900)}).TouchAt(0).position, Vec2(1079, 1919));
    // The release lies left of the screen but still ends the touch: x is held at 0, and y is 10
    // times 12/5, or 24.
    EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONUP, 10, 10)}).TouchAt(0).position, Vec2(0, 24));
    // Lets the finished touch leave, so that the next frames count only new ones.
    Frame({});

    // Beside the screen, on the black, a press is no touch, nor is the release after it.
    EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 400)}).TouchCount(), 0);
    // This release is on the screen, which runs from 225 to 675, yet it ends nothing because its
    // press never became a touch.
    EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONUP, 300, 400)}).TouchCount(), 0);
    // A touch-screen finger there neither.
    EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 5, 0.05f, 0.5f)}).TouchCount(), 0);
    // Half of 900 x 800 is (450, 400), which is 225 pixels into the screen: 225 and 400 times 12/5
    // give 540 and 960. The finger before it, at 0.05, was at 45, on the black.
    const Input& finger = Frame({Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f)});
    ASSERT_EQ(finger.TouchCount(), 1);
    EXPECT_EQ(finger.TouchAt(0).position, Vec2(540, 960));
}

TEST_F(SdlInputMapperTest, TheWheelScrollsWhatIsUnderThePointer) {
    mapper.SetScreen({1080, 1920}, {900, 800}, {900, 800});
    // Towards the user the content moves up to read on; away from the user, back down.
    const Input& down = Frame({Wheel(-1, 450, 400), Wheel(-2, 450, 410)});
    // The turns of one frame add up, 1 + 2 = 3 steps, and the position is that of the last event:
    // (450 - 225) and 410, each times 12/5, give 540 and 984.
    ASSERT_TRUE(down.Wheel());
    EXPECT_FLOAT_EQ(down.Wheel()->pixels, 3 * wheelStepPixels);
    EXPECT_EQ(down.Wheel()->position, Vec2(540, 984));
    EXPECT_FLOAT_EQ(Frame({Wheel(1, 450, 400)}).Wheel()->pixels, -wheelStepPixels);
    // Flipped means that SDL reports the turn with its sign reversed, so +1 here scrolls as -1
    // does normally.
    EXPECT_FLOAT_EQ(Frame({Wheel(1, 450, 400, SDL_MOUSEWHEEL_FLIPPED)}).Wheel()->pixels,
                    wheelStepPixels);
    EXPECT_FALSE(Frame({}).Wheel()) << "a frame without turning";
    EXPECT_FALSE(Frame({Wheel(-1, 100, 400)}).Wheel()) << "beside the screen";
    EXPECT_EQ(Frame({Wheel(-1, 450, 400)}).TouchCount(), 0) << "the wheel is no finger";
}

TEST_F(SdlInputMapperTest, HoveringAndOtherButtonsMakeNoTouch) {
    // Moving the mouse without a pressed button starts nothing.
    EXPECT_EQ(Frame({MouseMotion(10, 10)}).TouchCount(), 0);
    EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)}).TouchCount(),
              0);
}

TEST_F(SdlInputMapperTest, TouchScreenFingersAreTouchesAndTheirMouseCopiesAreIgnored) {
    // SDL sends one press twice, as a finger and as a mouse button; counting the copy would give
    // two touches. The finger's position is 0.5 of 900 and 0.25 of 1600.
    const Input& began = Frame({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
                                MouseButton(SDL_MOUSEBUTTONDOWN, 225, 200, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(began.TouchCount(), 1);
    EXPECT_EQ(began.TouchAt(0).position, Vec2(450, 400));

    const Input& second =
        Frame({Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f)});
    ASSERT_EQ(second.TouchCount(), 2);
    EXPECT_EQ(second.TouchAt(0).phase, TouchPhase::Move);
    EXPECT_EQ(second.TouchAt(1).phase, TouchPhase::Down);
    // SDL's own id 78 is replaced by a small number, the next one after the first finger's.
    EXPECT_EQ(second.TouchAt(1).finger, 1);

    const Input& ended = Frame({Finger(SDL_FINGERUP, 77, 0.6f, 0.25f),
                                MouseButton(SDL_MOUSEBUTTONUP, 270, 200, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(ended.TouchAt(0).phase, TouchPhase::Up);
    // The second finger had no event in this frame; neither the first one's release nor its mouse
    // copy touches it.
    EXPECT_EQ(ended.TouchAt(1).phase, TouchPhase::Hold);
}

// Both Enter keys activate and both Escape and the system's back key go back; a key without a
// meaning, such as A, gives an empty list.
TEST_F(SdlInputMapperTest, KeysBecomeReaderGestures) {
    struct Case {
        SDL_Keycode key;
        std::vector<ReaderGesture> gestures;
    };
    for (const Case& c :
         {Case{SDLK_RIGHT, {ReaderGesture::Next}}, Case{SDLK_LEFT, {ReaderGesture::Previous}},
          Case{SDLK_RETURN, {ReaderGesture::Activate}},
          Case{SDLK_KP_ENTER, {ReaderGesture::Activate}}, Case{SDLK_ESCAPE, {ReaderGesture::Back}},
          Case{SDLK_AC_BACK, {ReaderGesture::Back}}, Case{SDLK_a, {}}}) {
        EXPECT_EQ(Frame({Key(c.key)}).ReaderGestures(), c.gestures) << SDL_GetKeyName(c.key);
    }
}

TEST_F(SdlInputMapperTest, HeldKeyIsOneGestureAndOrderIsKept) {
    // Five events make three gestures: the two repeats are dropped and the rest keep their order.
    const Input& input = Frame({Key(SDLK_RIGHT), Key(SDLK_RIGHT, 1), Key(SDLK_RIGHT, 1),
                                Key(SDLK_LEFT), Key(SDLK_RETURN)});
    EXPECT_EQ(input.ReaderGestures(),
              (std::vector<ReaderGesture>{ReaderGesture::Next, ReaderGesture::Previous,
                                          ReaderGesture::Activate}));
}

TEST_F(SdlInputMapperTest, LosingFocusCancelsTheDragAndQuitIsReported) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The motion after the loss of focus, in the same frame, must not turn the cancelled touch
    // back into a moving one.
    const Input& canceled = Frame({focusLost, MouseMotion(20, 20)});
    EXPECT_EQ(canceled.TouchAt(0).phase, TouchPhase::Cancel);
    // The release after the cancel belongs to no touch.
    EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONUP, 20, 20)}).TouchCount(), 0);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Frame({quit}).QuitRequested());
}

} // namespace
} // namespace platform

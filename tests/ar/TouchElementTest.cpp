#include "ar/TouchElement.h"

#include "ARTestKit.h"
#include "ar/ElementInfoAR.h"
#include "ar/PadlockAnimation.h"
#include "ar/SwitchARMode.h"
#include "browse/BackButtonBehaviour.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace artest {
namespace {

// The real screen with the 20-peso front tracked in security mode. Its features: 101 the
// transparent window (a GIF, on the left), 102 the raised print (type 3, on the right), 103 the
// historical motif (on the right).
class TouchElementTest : public ARTest {
protected:
    void Open(const std::string& target = "20G_Anverso") {
        OpenAR();
        Found(target);
        Find("ModeButton").FindComponent<SwitchARMode>()->SwitchMode();
        RunFrames(1);
    }
    TouchElement& Touches() { return *Find("TouchesElementHandler").FindComponent<TouchElement>(); }
    ElementInfoAR& Panels() { return *Find("ElementInfoAR").FindComponent<ElementInfoAR>(); }
    platform::SceneObject& Padlock(int id) { return Find("Candado_" + std::to_string(id)); }
    platform::SceneObject& Element(int id) { return Find("Objeto_" + std::to_string(id)); }
    void Tap(int padlock) { TapOn(Padlock(padlock)); }
    float PanelX(bool right) {
        return (right ? Panels().rectR : Panels().rectL)->Object().LocalPosition().x;
    }
    int ActiveId() {
        const auto& element = DataValuesBetweenScenes::instance().activeElement;
        return element ? element->idElement : 0;
    }
};

TEST_F(TouchElementTest, APadlockOpensItsFeatureWithThePanelAwayFromIt) {
    Open();
    Tap(103);
    EXPECT_EQ(ActiveId(), 103);
    EXPECT_FALSE(Padlock(103).FindComponent<PadlockAnimation>()->IsLocked());
    EXPECT_TRUE(Element(103).IsActiveInTree());
    EXPECT_TRUE(Panels().IsActive());
    RunSeconds(1.2f);
    // On the right half of the note: the left panel came in, with the type and description.
    EXPECT_FLOAT_EQ(PanelX(false), Panels().leftGoalPosX);
    EXPECT_FLOAT_EQ(PanelX(true), Panels().rightInitPos.x);
    EXPECT_EQ(Panels().elementTitleL->text, "Motivo histórico");
    EXPECT_NE(Panels().elementDescriptionL->text.find("Trigarante"), std::string::npos);
    // It rose 1.6 times the padlock's height above it, in about a second.
    const float rise = (Touches().posPadlock.y - TouchElement::closedElementY) * 1.6f;
    EXPECT_NEAR(Element(103).LocalPosition().y, TouchElement::closedElementY + rise,
                rise / 60.0f + 1e-4f);

    // Another padlock closes the first and opens its own feature.
    Tap(102);
    EXPECT_EQ(ActiveId(), 102);
    EXPECT_FALSE(Element(103).ActiveFlag());
    EXPECT_TRUE(Padlock(103).FindComponent<PadlockAnimation>()->IsLocked());
    RunSeconds(1.2f);
    EXPECT_EQ(Panels().elementTitleL->text, "Relieve sensible al tacto");
    // Its lifted picture, explored by dragging, covers its padlock: a tap beside it closes it.
    TapAt({540, 1500});

    // The feature on the left (the window, now uncovered) brings in the right panel.
    Tap(101);
    EXPECT_EQ(ActiveId(), 101);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(PanelX(true), Panels().rightGoalPosX);
    EXPECT_FLOAT_EQ(PanelX(false), Panels().leftInitPos.x);
    EXPECT_EQ(Panels().elementTitleR->text, "Ventana transparente");
}

TEST_F(TouchElementTest, APanelCoveringAPadlockTakesTheTapItself) {
    Open();
    Tap(103);
    RunSeconds(1.2f);
    // The window's padlock lies under the left panel now: the tap is the panel's.
    Tap(101);
    EXPECT_EQ(ActiveId(), 103);
    EXPECT_TRUE(Panels().IsActive());
}

TEST_F(TouchElementTest, TheOpenPadlockATapElsewhereOrTheBackButtonCloseTheFeature) {
    Open();
    Tap(103);
    RunSeconds(1.2f);
    Tap(103);
    EXPECT_FALSE(Panels().IsActive());
    EXPECT_FALSE(Element(103).ActiveFlag());
    EXPECT_FLOAT_EQ(Element(103).LocalPosition().y, TouchElement::closedElementY);

    Tap(103);
    RunSeconds(1.2f);
    TapAt({540, 1500}); // the camera picture below the note
    EXPECT_FALSE(Panels().IsActive());
    EXPECT_FALSE(Element(103).ActiveFlag());

    // With the header shown, a tap on its back button closes the feature and stays.
    Click("ShowBar");
    RunSeconds(0.7f);
    Tap(103);
    RunSeconds(1.2f);
    const platform::SceneObject& back = Find("BackButton");
    const auto corners = back.FindComponent<platform::UiRect>()->ScreenCorners();
    TapAt((corners[0] + corners[2]) * 0.5f);
    EXPECT_FALSE(Panels().IsActive());
    EXPECT_EQ(Engine().ActiveSceneName(), "ARScene");
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes.size(), 0u);
}

TEST_F(TouchElementTest, TapsWhileAPanelSlidesAreIgnored) {
    Open();
    Tap(103);
    ASSERT_FALSE(Panels().isInteractable);
    Tap(101);
    EXPECT_EQ(ActiveId(), 103);
    EXPECT_TRUE(Element(103).ActiveFlag());
    TapAt({540, 1500});
    EXPECT_TRUE(Panels().IsActive()) << "a close during the slide is dropped";
}

TEST_F(TouchElementTest, EachOpeningGrowsTheFrameByTen) {
    Open();
    platform::UiRect& frame =
        *Element(103).FindChild("MarcoGif")->FindComponent<platform::UiRect>();
    const platform::Vec2 start = frame.Size();
    for (int i = 0; i < 3; ++i) {
        Tap(103);
        RunSeconds(1.2f);
        Tap(103);
    }
    EXPECT_FLOAT_EQ(frame.Size().x, start.x + 30.0f);
    EXPECT_FLOAT_EQ(frame.Size().y, start.y + 30.0f);
}

TEST_F(TouchElementTest, ADragOverADragExploredPictureVibratesAndHidesTheHint) {
    Open();
    Tap(102);
    RunSeconds(1.2f);
    EXPECT_EQ(ActiveId(), 102);
    platform::SceneObject& hint =
        *Find("Elemento_102").FindChild("Image")->FindChild("ArrowSwipeAR");
    EXPECT_TRUE(hint.IsActiveInTree());
    platform::SceneObject& picture = *Element(102).FindChild("Imagen");
    EXPECT_EQ(picture.Tag(), "imageElementRA");

    // A tap on the lifted picture keeps the feature open.
    TapOn(picture);
    EXPECT_TRUE(Panels().IsActive());
    EXPECT_EQ(app.Device().vibrations, 0);

    const platform::Vec3 middle =
        platform::SceneCamera::Main()->WorldToScreen(picture.WorldPosition());
    Drag({middle.x - 40, middle.y}, {middle.x + 40, middle.y}, 0.3f);
    EXPECT_GT(app.Device().vibrations, 10);
    EXPECT_FALSE(hint.IsActiveInTree());
    EXPECT_TRUE(Panels().IsActive());
}

TEST_F(TouchElementTest, LeavingSecurityModeOrLosingTheNoteClosesTheFeature) {
    Open();
    Tap(103);
    RunSeconds(1.2f);
    Find("ModeButton").FindComponent<SwitchARMode>()->SwitchMode();
    EXPECT_FALSE(Panels().IsActive());
    EXPECT_FALSE(Element(103).ActiveFlag());

    Find("ModeButton").FindComponent<SwitchARMode>()->SwitchMode();
    Tap(103);
    // Lost while the panel still slides: the panel is reset, the element stays lifted.
    Lost("20G_Anverso");
    EXPECT_FALSE(Panels().IsActive());
    EXPECT_TRUE(Panels().isInteractable);
    EXPECT_TRUE(Element(103).ActiveFlag());
    Touches().Stop();
    EXPECT_FALSE(Element(103).ActiveFlag());
}

} // namespace
} // namespace artest

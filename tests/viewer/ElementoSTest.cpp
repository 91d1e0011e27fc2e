/*
 * Checks the markers laid over a note's elements: the spoken position worked out from an element's
 * rectangle, the geometry, outline, icon and label a marker gives itself when it starts, and what
 * a tap does. The position cases need no screen and call the free functions directly. The others
 * build the viewer, take markers from either side and read the result from the marker's components
 * or from DataValuesBetweenScenes, where a click records the active element and the marker it came
 * from.
 */
#include "viewer/ElementoS.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VectorLine.h"
#include "viewer/ElementoInfo.h"

namespace viewertest {
namespace {

using ElementoSTest = ViewerTest;

// An element's lower left corner and size in note units, with y growing upwards, and the phrase
// expected for it.
struct PositionCase {
    float x, y, w, h;
    const char* spoken;
};

// The position is judged by the rectangle's centre on a 1000 x 500 note. The second case has its
// centre at 450 + 50 = 500 and 225 + 25 = 250, the middle. The third has 200 + 50 = 250, exactly a
// quarter of the width, which no longer counts as central; its height of 250 is not below the
// middle, so it is read as upper left.
TEST(ElementoSPositionTest, TellsWhereTheElementLiesOnTheNote) {
    const std::vector<PositionCase> cases{
        {0, 0, 100, 50, "inferior izquierda"},
        {450, 225, 100, 50, "central"},
        // Centred exactly on a quarter of the width: the bounds are strict.
        {200, 225, 100, 50, "superior izquierda"},
        {700, 100, 100, 50, "inferior derecha"},
        {800, 400, 100, 50, "superior derecha"},
        // Centred on the middle line: not below it.
        {100, 200, 100, 100, "superior izquierda"},
    };
    for (const PositionCase& c : cases) {
        Element element;
        element.coordX = c.x;
        element.coordY = c.y;
        element.width = c.w;
        element.height = c.h;
        EXPECT_EQ(SpokenPosition(element, {1000, 500}), c.spoken) << c.x << ", " << c.y;
    }
    Element upperRight;
    upperRight.coordX = 800;
    upperRight.coordY = 400;
    upperRight.width = 100;
    upperRight.height = 50;
    upperRight.elementType.nameElementType = "Hilo dinámico";
    EXPECT_EQ(SpokenLabel(upperRight, {1000, 500}),
              "Hilo dinámico ubicado en la parte superior derecha");
}

// Passing true also reaches markers on the hidden side, which the back's markers need while the
// front is showing. An index past the end throws.
ElementoS& MarkerOf(platform::SceneObject& side, std::size_t index) {
    return *side.FindComponentsBelow<ElementoS>(true).at(index);
}

TEST_F(ElementoSTest, AMarkerCoversItsElementWithAnOutlineAndAnIcon) {
    OpenViewer(true);
    ElementoS& lowerLeft = MarkerOf(FrontSide(), 0);
    ElementoS& centred = MarkerOf(FrontSide(), 1);

    auto& rect = platform::EnsureUiRect(lowerLeft.Object());
    EXPECT_EQ(rect.PivotOffset(), (platform::Vec2{0, 0}));
    EXPECT_EQ(rect.SizeOverAnchors(), (platform::Vec2{100, 50}));
    EXPECT_EQ(platform::EnsureUiRect(centred.Object()).PivotOffset(), (platform::Vec2{450, 225}));

    const auto* line = lowerLeft.Object().FindComponent<platform::VectorLine>();
    EXPECT_TRUE(line->IsDrawn());
    // Five points for four corners: the first is repeated to close the outline.
    EXPECT_EQ(line->Points(),
              (std::vector<platform::Vec2>{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}));
    EXPECT_EQ(line->GetMaterial(), lowerLeft.material);

    // isRightLock false: the icon moves to the left side; a security element: the padlock.
    ASSERT_TRUE(lowerLeft.imageType);
    // The icon moves 100 units to the left, as far as this marker is wide, while its height of 15
    // is the same on either side.
    EXPECT_EQ(lowerLeft.imageType->Rect().PivotOffset(), (platform::Vec2{-100, 15}));
    EXPECT_EQ(lowerLeft.imageType->texture, lowerLeft.padlockImage);
    EXPECT_EQ(centred.imageType->Rect().PivotOffset(), (platform::Vec2{0, 15}));
    EXPECT_EQ(centred.imageType->texture, centred.artImage);

    EXPECT_EQ(lowerLeft.Object().FindComponent<platform::AccessibleElement>()->label,
              "Relieve sensible al tacto ubicado en la parte inferior izquierda");
    EXPECT_EQ(centred.Object().FindComponent<platform::AccessibleElement>()->label,
              "Motivo histórico ubicado en la parte central");
}

TEST_F(ElementoSTest, WithoutTheReaderMarkersGetNoSpokenLabel) {
    OpenViewer(false);
    EXPECT_EQ(MarkerOf(FrontSide(), 0).Object().FindComponent<platform::AccessibleElement>()->label,
              "");
}

// Builds a marker by hand with the components it works on, and leaves its element unset. The frame
// that follows lets it start, which must neither resize the rectangle nor write a label.
TEST_F(ElementoSTest, AMarkerWithoutAnElementKeepsZeroSizeAndNoLabel) {
    OpenViewer(true);
    platform::SceneObject& marker = Engine().CreateObject("Marker", &FrontSide().Child(0));
    auto& rect = marker.Attach<platform::UiRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    marker.Attach<platform::VectorLine>();
    auto& accessible = marker.Attach<platform::AccessibleElement>();
    marker.Attach<ElementoS>();
    RunFrames(1);
    EXPECT_EQ(rect.SizeOverAnchors(), (platform::Vec2{0, 0}));
    EXPECT_EQ(accessible.label, "");
}

TEST_F(ElementoSTest, TappingAMarkerMakesItsElementActiveAndOpensThePanel) {
    OpenViewer();
    ElementoS& marker = MarkerOf(FrontSide(), 1);
    // A real pointer tap at the marker's centre, so hit testing and the button are covered as well
    // as the callback.
    Tap(marker.Object());
    auto& state = DataValuesBetweenScenes::instance();
    EXPECT_EQ(state.activeElement, bill->elements[1]);
    EXPECT_EQ(state.lastElemenSelected.Get(), &marker.Object());
    EXPECT_TRUE(Find("ElementoInfo").ActiveFlag());
}

TEST_F(ElementoSTest, EveryMarkerAnswersItsOwnTapsAlsoOnceItsTemplateIsGone) {
    OpenViewer();
    // The markers are copies of a template that wired itself when it was created, then destroyed.
    std::vector<ElementoS*> markers = FrontSide().FindComponentsBelow<ElementoS>(true);
    markers.push_back(&MarkerOf(BackSide(), 0));
    // Exactly one callback each: one carried over from the template would run beside the marker's
    // own and act on an object that is gone.
    for (ElementoS* marker : markers) {
        EXPECT_EQ(marker->Object().FindComponent<platform::Button>()->onClick.Count(), 1u)
            << marker->Object().Name();
    }

    // The same again with a live marker as the template, clicked before and after it goes.
    ElementoS& original = MarkerOf(FrontSide(), 0);
    platform::SceneObject& copy = Engine().Copy(original.Object(), &FrontSide().Child(0));
    // Gives the copy a different element from the original, so the state after a click tells which
    // of the two answered.
    copy.FindComponent<ElementoS>()->element = bill->elements[1];
    platform::CallbackList<>& click = copy.FindComponent<platform::Button>()->onClick;
    EXPECT_EQ(click.Count(), 1u);
    auto& state = DataValuesBetweenScenes::instance();
    click.Invoke();
    EXPECT_EQ(state.activeElement, bill->elements[1]);
    EXPECT_EQ(state.lastElemenSelected.Get(), &copy);

    // Detached first, so it is out of the side at once; the frame then lets the destruction take
    // effect before the copy is clicked again.
    original.Object().SetParent(nullptr, false);
    original.Object().Destroy();
    RunFrames(1);
    // Cleared so that the checks below cannot pass on values left by the first click.
    state.activeElement = nullptr;
    state.lastElemenSelected = nullptr;
    click.Invoke();
    EXPECT_EQ(state.activeElement, bill->elements[1]);
    EXPECT_EQ(state.lastElemenSelected.Get(), &copy);
    // The element's still picture is missing on purpose; nothing else may go wrong.
    for (const std::string& error : Errors()) {
        EXPECT_NE(error.find("Imagen no disponible"), std::string::npos) << error;
    }
}

} // namespace
} // namespace viewertest

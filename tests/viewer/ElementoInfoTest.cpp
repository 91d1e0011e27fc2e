/*
 * Runs the element panel inside a fully built viewer screen: a marker's click callback opens it,
 * frames are advanced, and the panel's public fields are read at each stage. The fixture's Open
 * builds the screen and sets the panel pointer, so it has to come before any use of that pointer.
 * FinishOpening then waits for the last stage, when the note area is hidden. Element 0 has a still
 * picture and is explored by dragging, element 1 names a picture that does not exist, and element
 * 2 lies on the back and plays a GIF.
 */
#include "viewer/ElementoInfo.h"

#include "ViewerFixture.h"
#include "catalogue/DataManager.h"
#include "platform/io/Files.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

class ElementoInfoTest : public ViewerTest {
protected:
    // Clears the logs after the screen is built, so that Errors() later holds only what opening
    // the panel caused. No frame runs after the click, so a test sees the panel in its very first
    // state.
    void Open(std::size_t elementIndex, bool readerOn = false) {
        OpenViewer(readerOn);
        ClearLogs();
        platform::SceneObject& side =
            bill->elements[elementIndex]->isFront ? FrontSide() : BackSide();
        // Swaps the sides by their flags alone; the note itself is not turned, which saves waiting
        // for the animation.
        if (!side.ActiveFlag()) {
            FrontSide().SetActive(false);
            side.SetActive(true);
        }
        for (ElementoS* marker : side.FindComponentsBelow<ElementoS>()) {
            if (marker->element == bill->elements[elementIndex]) {
                marker->onClick();
            }
        }
        panel = Find("ElementoInfo").FindComponent<ElementoInfo>();
    }
    float TextX() { return panel->goMaskR->LocalPosition().x; }
    // Runs until the panel is open (note hidden) or fails after a few seconds.
    void FinishOpening() {
        // The note area is hidden only when the picture has fully appeared, so this marks the end
        // of both stages. Waits at most 300 frames.
        ASSERT_TRUE(RunUntil([&] { return !Find("AreaBill").ActiveFlag(); }, 300));
    }

    ElementoInfo* panel = nullptr;
};

TEST_F(ElementoInfoTest, OpeningSlidesTheTextInThenFadesThePictureIn) {
    Open(0, true);
    EXPECT_TRUE(Reader().IsPaused());
    EXPECT_EQ(panel->elementTitle->text, "Relieve sensible al tacto");
    EXPECT_EQ(panel->elementDescription->text, "Descripción del elemento 1");
    EXPECT_FALSE(panel->info->interactable);
    EXPECT_EQ(panel->imageL->sprite.texture->name, "Textures/Bills/Elements/V_still");
    EXPECT_FLOAT_EQ(panel->aspectRatioFitterImg->aspectRatio, 2.0f);

    // The text travels half its start distance: from 400 the goal would be 200, reached in 0.2 s
    // at 1000 units a second.
    const float start = panel->rightInitPos.x;
    ASSERT_GT(start, 0.0f);
    EXPECT_FLOAT_EQ(panel->rightGoalPos.x, start * 0.5f);
    // Two frames in, the text is between start and goal while the picture is still fully
    // transparent, because the fade waits for the slide.
    RunFrames(2);
    EXPECT_LT(TextX(), start);
    EXPECT_GT(TextX(), start * 0.5f);
    EXPECT_EQ(panel->imageL->color.a, 0.0f);

    // 1000 units a second over half the start: then the text rests and the picture fades in.
    RunSeconds(start * 0.5f / 1000.0f + 0.05f);
    // A zero pivot offset is the resting place. The note stays active and the reader paused here
    // because the fade has yet to finish.
    EXPECT_EQ(panel->rectR->PivotOffset(), (platform::Vec2{0, 0}));
    EXPECT_TRUE(Find("AreaBill").ActiveFlag());
    EXPECT_TRUE(Reader().IsPaused());
    // The limits are wide because the fade begins somewhere within the extra 0.05 s above, not at
    // an exact moment.
    RunSeconds(0.6f);
    EXPECT_GT(panel->imageL->color.a, 0.3f);
    EXPECT_LT(panel->imageL->color.a, 0.7f);
    EXPECT_FLOAT_EQ(panel->imageLMask->color.a, panel->imageL->color.a);

    FinishOpening();
    EXPECT_EQ(panel->imageL->color.a, 1.0f);
    // The GIF image stays transparent for an element with a still picture; only one of the two is
    // faded in.
    EXPECT_EQ(panel->gifImage->color.a, 0.0f);
    EXPECT_FALSE(Reader().IsPaused());
    EXPECT_EQ(Reader().FocusedObject(), panel->combineText.Get());
}

TEST_F(ElementoInfoTest, ADragExploredElementShowsTheHintUntilTheFirstDrag) {
    Open(0);
    FinishOpening();
    platform::SceneObject& hint = *panel->arrowSwipe;
    EXPECT_TRUE(hint.ActiveFlag());
    // The hint fades in gradually, so half a second after opening its opacity must be strictly
    // between the two ends.
    RunSeconds(0.5f);
    const float halfway = hint.FindComponent<platform::Image>()->color.a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_EQ(Device().vibrations, 0);

    // Starts on the picture itself and moves 200 units sideways; this one drag has to both vibrate
    // and dismiss the hint.
    const platform::Vec2 picture = ScreenCenter(*panel->goMaskL);
    Drag(picture, picture + platform::Vec2{200, 0}, 0.3f);
    EXPECT_GT(Device().vibrations, 0);
    EXPECT_FALSE(hint.ActiveFlag());
}

// Repeats the drag that makes element 0 vibrate, so the different result comes from the element
// and not from the gesture.
TEST_F(ElementoInfoTest, OtherElementsShowNoHintAndDoNotVibrate) {
    Open(1);
    FinishOpening();
    EXPECT_FALSE(panel->arrowSwipe->ActiveFlag());
    const platform::Vec2 picture = ScreenCenter(*panel->goMaskL);
    Drag(picture, picture + platform::Vec2{200, 0}, 0.3f);
    EXPECT_EQ(Device().vibrations, 0);
}

// Same element and drag as in the vibrating case; only the reader differs.
TEST_F(ElementoInfoTest, WithTheReaderOnADragDoesNotVibrate) {
    Open(0, true);
    FinishOpening();
    const platform::Vec2 picture = ScreenCenter(*panel->goMaskL);
    Drag(picture, picture + platform::Vec2{200, 0}, 0.3f);
    EXPECT_EQ(Device().vibrations, 0);
}

TEST_F(ElementoInfoTest, AGifElementFadesTheGifInAtItsOwnRatio) {
    Open(2);
    platform::GifPlayer& player = *panel->animationGif;
    // Playback has already begun on the click, before the GIF image becomes visible.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.fileName, "AnimatedElements/v.gif");
    // The fixture's GIF is 40 x 20, hence 40 / 20 = 2.
    EXPECT_FLOAT_EQ(panel->aspectRatioFitterGif->aspectRatio, 2.0f);
    FinishOpening();
    EXPECT_EQ(panel->gifImage->color.a, 1.0f);
    EXPECT_EQ(panel->imageL->color.a, 0.0f);
    EXPECT_FALSE(panel->arrowSwipe->ActiveFlag());
}

TEST_F(ElementoInfoTest, AMissingStillPictureShowsImagenNoDisponibleNotThePreviousPicture) {
    // First an element whose picture is there, then the one whose picture is missing.
    Open(0);
    FinishOpening();
    ASSERT_TRUE(panel->imageL->sprite);
    panel->Active(false);
    // Drops whatever the first element logged, so the single error expected below belongs to the
    // missing picture.
    ClearLogs();
    for (ElementoS* marker : FrontSide().FindComponentsBelow<ElementoS>()) {
        if (marker->element == bill->elements[1]) {
            marker->onClick();
        }
    }
    EXPECT_EQ(panel->elementTitle->text, "Motivo histórico");
    FinishOpening();
    // Checks the object's activity rather than its opacity: the sprite of element 0 could
    // otherwise still be drawn under the card.
    EXPECT_FALSE(panel->imageL->Object().IsActiveInTree()) << "the previous picture shows";
    ASSERT_TRUE(panel->missingPicture->IsActiveInTree());
    const auto* card = panel->missingPicture->FindComponentBelow<platform::Text>();
    EXPECT_EQ(card->text, "Imagen no disponible");
    EXPECT_FLOAT_EQ(panel->missingPicture->FindComponent<platform::UiGroup>()->alpha, 1.0f);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("V_missing"), std::string::npos) << Errors()[0];

    // The next element with a picture shows it again, without the card.
    panel->Active(false);
    for (ElementoS* marker : FrontSide().FindComponentsBelow<ElementoS>()) {
        if (marker->element == bill->elements[0]) {
            marker->onClick();
        }
    }
    FinishOpening();
    EXPECT_TRUE(panel->imageL->Object().IsActiveInTree());
    EXPECT_FALSE(panel->missingPicture->IsActiveInTree());
    EXPECT_EQ(panel->imageL->sprite.texture->name, "Textures/Bills/Elements/V_still");
}

TEST_F(ElementoInfoTest, AnUnreadablePictureFileShowsTheCardAndTheReaderGoesOn) {
    // With isLocal false the picture is read from the path DataManager gives. The file must be
    // written before Open, because the click already loads it.
    bill->isLocal = false;
    platform::WriteFileDurably(DataManager::instance().GetImagePath("V_still", true),
                               std::string_view("not a picture"));
    Open(0, true);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("V_still"), std::string::npos);
    EXPECT_EQ(panel->elementTitle->text, "Relieve sensible al tacto");
    EXPECT_TRUE(panel->missingPicture->IsActiveInTree());
    // A failed picture must not stall the opening: the reader would otherwise stay paused with no
    // focus on the text.
    FinishOpening();
    EXPECT_FALSE(Reader().IsPaused());
    EXPECT_EQ(Reader().FocusedObject(), panel->combineText.Get());
}

TEST_F(ElementoInfoTest, ClosingPutsEverythingBackAndReopeningStartsOver) {
    Open(2, true);
    FinishOpening();
    const ElementoS* marker = BackSide().FindComponentsBelow<ElementoS>(true).at(0);
    // Everything up to the next RunFrames is checked without a frame in between, so closing has to
    // reset the panel at once; only the reader's focus may take up to two frames to return to the
    // marker.
    panel->Active(false);
    EXPECT_FALSE(panel->Object().ActiveFlag());
    EXPECT_TRUE(Find("AreaBill").ActiveFlag());
    EXPECT_FALSE(panel->animationGif->IsPlaying());
    EXPECT_EQ(TextX(), panel->rightInitPos.x);
    EXPECT_EQ(panel->gifImage->color.a, 0.0f);
    EXPECT_EQ(panel->imageL->color.a, 0.0f);
    EXPECT_EQ(panel->imageLMask->color.a, 0.0f);
    EXPECT_FALSE(panel->arrowSwipe->ActiveFlag());
    EXPECT_TRUE(panel->info->interactable);
    RunFrames(2);
    EXPECT_EQ(Reader().FocusedObject(), &marker->Object());

    const float start = panel->rightInitPos.x;
    panel->Active(true);
    // The start is read from where the text stands. Had closing left it at rest, the second
    // opening would take that as its start and slide a different distance.
    EXPECT_EQ(panel->rightInitPos.x, start);
    EXPECT_EQ(panel->gifImageColor.a, 0.0f);
    RunFrames(1);
    EXPECT_LT(TextX(), start);
    EXPECT_EQ(panel->gifImage->color.a, 0.0f);
}

TEST_F(ElementoInfoTest, ClosingMidwayLeavesTheReaderRunning) {
    Open(0, true);
    // Three frames are too few for the slide to end, so the reader is still paused when the panel
    // closes.
    RunFrames(3);
    ASSERT_TRUE(Reader().IsPaused());
    panel->Active(false);
    EXPECT_FALSE(Reader().IsPaused());
    // An opening that kept running after the close would hide the note later on; the two seconds
    // give it time to show itself.
    RunSeconds(2.0f);
    EXPECT_TRUE(Find("AreaBill").ActiveFlag());
}

} // namespace
} // namespace viewertest

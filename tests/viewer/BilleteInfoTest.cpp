/*
 * Tests the panel that slides in with a text about the banknote, matching what is on show: the
 * front, the back, or the back under ultraviolet light. Tests bring the note into one of these
 * states, open the panel through its button or by ShowsBillInformation, and check which markers,
 * labels and buttons are switched off and come back on closing. OpenFully waits until the slide
 * has ended, while some tests act in the middle of it or show the panel twice.
 */
#include "viewer/BilleteInfo.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoInfo.h"
#include "viewer/ElementoS.h"
#include "viewer/RotateObject.h"

namespace viewertest {
namespace {

class BilleteInfoTest : public ViewerTest {
protected:
    void SetUp() override {
        OpenViewer(true);
        info = Find("BilleteInfo").FindComponent<BilleteInfo>();
        manager = Note().FindComponent<BilleteManager>();
    }
    void ToBack() {
        Find("FlipButton").FindComponent<platform::Button>()->Click();
        RunSeconds(1.0f);
        // A failed ASSERT here leaves only this helper, and the calling test carries on.
        ASSERT_FALSE(manager->IsBillObverse());
    }
    void OpenFully() {
        Find("b_info").FindComponent<platform::Button>()->Click();
        // The flip button is switched off only when the slide ends, so its flag serves as the end
        // signal; 120 frames is the limit.
        ASSERT_TRUE(RunUntil([&] { return !Find("FlipButton").ActiveFlag(); }, 120));
    }
    // The first child of a side holds its markers, so its flag tells whether they are shown.
    platform::SceneObject& Layer(platform::SceneObject& side) { return side.Child(0); }
    bool LabelOn(platform::SceneObject& side) {
        return side.FindComponent<platform::AccessibleElement>()->Enabled();
    }

    // Plain pointers into the open scene, set by SetUp; opening the viewer again within a test
    // would leave them dangling.
    BilleteInfo* info = nullptr;
    BilleteManager* manager = nullptr;
};

TEST(BilleteInfoTitleTest, TitlesNameTheDenomination) {
    EXPECT_EQ(InformationTitle(200), "Información\n Billete 200 pesos");
    EXPECT_EQ(FluorescenceTitle(200), "Flourescencia Billete 200 pesos");
}

TEST_F(BilleteInfoTest, OnTheFrontItShowsTheFrontTextAndHidesTheFrontMarkers) {
    OpenFully();
    EXPECT_EQ(info->titleText->text, "Información\n Billete 200 pesos");
    EXPECT_EQ(info->descriptionText->text, "Texto del anverso");
    EXPECT_FALSE(Layer(FrontSide()).ActiveFlag());
    EXPECT_FALSE(LabelOn(FrontSide()));
    EXPECT_FALSE(info->info->interactable);
    EXPECT_EQ(info->rectR->PivotOffset(), (platform::Vec2{0, 0}));
    EXPECT_EQ(Reader().FocusedObject(), info->combinedText.Get());

    // No frames run after this call, so closing has to restore everything at once. The ultraviolet
    // button stays hidden because the front is showing.
    info->ShowsBillInformation(false);
    EXPECT_FALSE(info->Object().ActiveFlag());
    EXPECT_TRUE(Layer(FrontSide()).ActiveFlag());
    EXPECT_TRUE(LabelOn(FrontSide()));
    EXPECT_TRUE(Find("FlipButton").ActiveFlag());
    EXPECT_FALSE(Find("ShowUVButton").ActiveFlag());
    EXPECT_TRUE(info->info->interactable);
}

TEST_F(BilleteInfoTest, OnTheBackItShowsTheBackTextAndClosingBringsTheUVButtonBack) {
    ToBack();
    OpenFully();
    EXPECT_EQ(info->descriptionText->text, "Texto del reverso");
    EXPECT_FALSE(Layer(BackSide()).ActiveFlag());
    EXPECT_FALSE(LabelOn(BackSide()));
    EXPECT_FALSE(Find("ShowUVButton").ActiveFlag());
    info->ShowsBillInformation(false);
    EXPECT_TRUE(Layer(BackSide()).ActiveFlag());
    EXPECT_TRUE(Find("ShowUVButton").ActiveFlag());
}

TEST_F(BilleteInfoTest, UnderUltravioletLightItShowsTheFluorescenceTextAndKeepsMarkersHidden) {
    ToBack();
    // The switch is made before opening, as the panel picks its title and text from the state it
    // finds.
    manager->FlipTextureUV();
    OpenFully();
    EXPECT_EQ(info->titleText->text, "Flourescencia Billete 200 pesos");
    EXPECT_EQ(info->descriptionText->text, "Texto ultravioleta");
    info->ShowsBillInformation(false);
    // Closing brings back the label but not the markers, since the ultraviolet picture is still
    // showing and hides them.
    EXPECT_FALSE(Layer(BackSide()).ActiveFlag());
    EXPECT_TRUE(LabelOn(BackSide()));
}

TEST_F(BilleteInfoTest, TheFlipButtonIsIgnoredWhileThePanelSlidesIn) {
    // Clicked and tapped while the text still slides in: the note must not turn under it.
    Find("b_info").FindComponent<platform::Button>()->Click();
    RunFrames(2);
    // Makes sure the next two calls really fall within the slide; after it the button is inactive
    // and the test would prove nothing.
    ASSERT_TRUE(Find("FlipButton").ActiveFlag()) << "the slide ended already";
    // The turn is requested twice, by a direct call and by a touch on the button, and both must be
    // refused.
    Note().FindComponent<RotateObject>()->CanRotate();
    Tap(Find("FlipButton"));
    ASSERT_TRUE(RunUntil([&] { return !Find("FlipButton").ActiveFlag(); }, 120));
    // Leaves time for a wrongly started turn to finish, so that it would show in the checks below.
    RunSeconds(1.0f);
    EXPECT_TRUE(manager->IsBillObverse());
    EXPECT_TRUE(FrontSide().ActiveFlag());
    EXPECT_FALSE(BackSide().ActiveFlag());
    EXPECT_FALSE(Layer(BackSide()).IsActiveInTree()) << "the back's markers are live";
    EXPECT_EQ(info->descriptionText->text, "Texto del anverso");

    // Closed, the button turns the note again.
    info->ShowsBillInformation(false);
    EXPECT_TRUE(Find("FlipButton").FindComponent<platform::Button>()->IsInteractable());
    ToBack();
}

TEST_F(BilleteInfoTest, OpeningClosesAnOpenElementPanelFirst) {
    // Calls the first marker's handler directly to open the element panel.
    FrontSide().FindComponentsBelow<ElementoS>().at(0)->onClick();
    auto* elementPanel = Find("ElementoInfo").FindComponent<ElementoInfo>();
    ASSERT_TRUE(elementPanel->Object().ActiveFlag());
    info->ShowsBillInformation(true);
    EXPECT_FALSE(elementPanel->Object().ActiveFlag());
    EXPECT_TRUE(Find("AreaBill").ActiveFlag());
    EXPECT_TRUE(info->Object().ActiveFlag());
}

TEST_F(BilleteInfoTest, ShowingAgainWhileOutJumpsBackButStaysOpen) {
    OpenFully();
    info->ShowsBillInformation(true);
    EXPECT_TRUE(info->Object().ActiveFlag());
    // Showing the panel again puts it back at the start of its slide. The flip button and the
    // markers return with it, because they are hidden only once the slide has ended.
    EXPECT_EQ(info->goMaskR->LocalPosition().x, info->rightInitPos.x);
    EXPECT_TRUE(Find("FlipButton").ActiveFlag());
    EXPECT_TRUE(Layer(FrontSide()).ActiveFlag());
}

} // namespace
} // namespace viewertest

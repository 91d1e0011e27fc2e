#include "viewer/ReaderManager_MainBill.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

using ReaderManagerMainBillTest = ViewerTest;

TEST_F(ReaderManagerMainBillTest, TheFrontGetsTheFirstFocus) {
    OpenViewer(true);
    RunFrames(1);
    EXPECT_EQ(Reader().FocusedObject(), &FrontSide());
}

TEST_F(ReaderManagerMainBillTest, SwipingBackFromTheFirstMarkerGoesToTheVisibleSide) {
    OpenViewer(true);
    RunFrames(1);
    platform::SceneObject& first = FrontSide().FindComponentsBelow<ElementoS>()[0]->Object();
    Reader().SetFocus(&first);
    ClearLogs();
    Reader().Previous();
    EXPECT_TRUE(HasLog("Left border! Current element: ElementoSeguridad"));
    EXPECT_TRUE(HasLog("Go to Billete!"));
    EXPECT_EQ(Reader().FocusedObject(), &FrontSide());
}

TEST_F(ReaderManagerMainBillTest, WithNoMarkersShownSwipingBackFromTheFlipButtonGoesToHelp) {
    bill->elements.clear();
    OpenViewer(true);
    RunFrames(1);
    platform::SceneObject& help = Engine().CreateObject("HelpButton");
    help.Attach<platform::AccessibleElement>().label = "Ayuda";
    Find("Canvas").FindComponent<ReaderManager_MainBill>()->buttonHelp = help;
    Reader().SetFocus(&Find("FlipButton"));
    ClearLogs();
    Reader().Previous();
    EXPECT_TRUE(HasLog("Left border! Current element: FlipButton"));
    EXPECT_TRUE(HasLog("Go to Help Button!"));
    EXPECT_EQ(Reader().FocusedObject(), &help);
}

TEST_F(ReaderManagerMainBillTest, SwipingPastTheEndOnlyLogs) {
    OpenViewer(true);
    RunFrames(1);
    const auto order = Reader().ReadingOrder();
    ASSERT_FALSE(order.empty());
    Reader().SetFocus(&order.back()->Object());
    ClearLogs();
    Reader().Next();
    EXPECT_TRUE(HasLog("Right border! Current element: " + order.back()->Object().Name()));
    EXPECT_EQ(Reader().FocusedObject(), &order.back()->Object());
}

TEST_F(ReaderManagerMainBillTest, LeavingTheScreenClearsItsHandlers) {
    OpenViewer(true);
    RunFrames(1);
    app.AddScene("Other", [](platform::Scene& scene) {
        scene.CreateObject("Label").Attach<platform::AccessibleElement>().label = "Otra";
    });
    app.ShowScene("Other");
    RunFrames(1);
    Reader().SetFocus(&Find("Label"));
    ClearLogs();
    Reader().Previous();
    EXPECT_FALSE(HasLog("Left border! Current element: Label"));
}

TEST_F(ReaderManagerMainBillTest, WithTheReaderOffNothingIsRegistered) {
    OpenViewer(false);
    RunFrames(1);
    EXPECT_FALSE(Find("Canvas").FindComponent<ReaderManager_MainBill>()->isAccesibilityEnabled);
    EXPECT_EQ(Reader().FocusedObject(), nullptr);
}

} // namespace
} // namespace viewertest

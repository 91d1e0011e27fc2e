// The header's back button on the viewer closes the element panel, then the information panel,
// and only then leaves for the carousel, without touching the back history.
#include "ViewerFixture.h"
#include "browse/BackButtonBehaviour.h"
#include "platform/ui/Button.h"
#include "viewer/BilleteInfo.h"
#include "viewer/ElementoInfo.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

using ViewerBackButtonTest = ViewerTest;

// Each click on the one back button must undo a single layer, so the state is checked after every
// click.
TEST_F(ViewerBackButtonTest, ClosesThePanelsOneByOneThenLeavesForTheCarousel) {
    // An empty scene is enough as the destination; only its name is checked.
    app.AddScene(std::string(scenenames::MainUI), [](platform::Scene&) {});
    DataValuesBetweenScenes::instance().stackScenes = {"SplashScreen", "MainUI"};
    OpenViewer();
    platform::Button& back = *Find("BackButton").FindComponent<platform::Button>();
    platform::SceneObject& elementPanel = Find("ElementoInfo");
    platform::SceneObject& infoPanel = Find("BilleteInfo");

    FrontSide().FindComponentsBelow<ElementoS>().at(0)->onClick();
    // Long enough for the panel to finish opening and hide the note, so that its return after the
    // click means something.
    RunSeconds(2.5f);
    ASSERT_TRUE(elementPanel.ActiveFlag());
    back.Click();
    EXPECT_FALSE(elementPanel.ActiveFlag());
    EXPECT_TRUE(Find("AreaBill").ActiveFlag());
    EXPECT_TRUE(Find("b_info").ActiveFlag());

    infoPanel.FindComponent<BilleteInfo>()->ShowsBillInformation(true);
    RunSeconds(1.0f);
    back.Click();
    EXPECT_FALSE(infoPanel.ActiveFlag());
    EXPECT_TRUE(Find("FlipButton").ActiveFlag());
    RunFrames(1);
    // A frame has passed since the click, so a scene change requested by it would show here.
    EXPECT_EQ(Engine().ActiveSceneName(), scenenames::BilleteMain);

    back.Click();
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneName(), scenenames::MainUI);
    // The carousel was already the last entry; leaving must neither push it again nor remove it.
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"SplashScreen", "MainUI"}));
}

} // namespace
} // namespace viewertest

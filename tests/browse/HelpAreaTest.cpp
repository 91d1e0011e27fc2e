// The help area: the topic buttons of the header open it or switch its topic, and the screen
// reader starts from the topic's title.
#include "BrowseTestKit.h"
#include "app/DataValuesBetweenScenes.h"
#include "browse/ButtonHelpBehaviour.h"
#include "browse/HeaderManager.h"
#include "browse/ReaderManager_HelpMain.h"
#include "browse/WorkAreaBehaviour.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/HelpMainScene.h"
#include "support/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows the help topic from a button to the area on screen. The topic travels as a number in
// DataValuesBetweenScenes::typeHelp: a button sets it, and the help scene shows the one matching
// area of three, or none. From another scene a button also opens HelpMain and leaves that scene on
// the stack; within HelpMain it changes the area in place. The tests therefore set or read
// typeHelp, run a few frames and list the active areas. The derived fixture does the same with a
// screen reader and follows its focus and speech.
class HelpAreaTest : public testing::Test {
protected:
    HelpAreaTest() {
        fx.AddScene("HelpMain", BuildHelpMain);
        fx.AddScene("BilleteMain", [](platform::Scene& scene) {
            scene.CreateObject("viewer").Attach<ButtonHelpBehaviour>();
        });
    }

    // Gives null for an object that is not active, so the tests also use it to ask whether
    // something is shown.
    platform::SceneObject* Find(const char* name) { return fx.Engine().FindActiveObject(name); }
    // The names of the topic areas shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const char* area : {"AreaBills", "AreaRA", "AreaMore"}) {
            if (Find(area)) {
                names.emplace_back(area);
            }
        }
        return names;
    }
    // Clicks the first button whose Text child reads exactly as the label, without any touch, so
    // the button's place on the screen does not matter.
    void Press(const char* label) {
        for (platform::Button* button : fx.Engine().FindComponentsInScene<platform::Button>(true)) {
            const auto* text = button->Object().FindChild("Text");
            if (text && text->FindComponent<platform::Text>()->text == label) {
                button->Click();
                fx.RunFrames(2);
                return;
            }
        }
        // Reached only when no button matched, as a match returns from inside the loop.
        FAIL() << "no entry " << label;
    }

    testsupport::AppFixture fx;
};

TEST_F(HelpAreaTest, ATopicButtonOutsideTheHelpAreaOpensItOnThatTopic) {
    const struct {
        void (ButtonHelpBehaviour::*press)();
        int topic;
        const char* area;
    } cases[] = {{&ButtonHelpBehaviour::OnClickHelpBills, 1, "AreaBills"},
                 {&ButtonHelpBehaviour::OnClickHelpRA, 2, "AreaRA"},
                 {&ButtonHelpBehaviour::OnClickHelpMore, 3, "AreaMore"}};
    for (const auto& c : cases) {
        fx.ShowScene("BilleteMain");
        // The case before this one left its own entry, and the check below expects exactly one.
        DataValuesBetweenScenes::instance().stackScenes.clear();
        (Find("viewer")->FindComponent<ButtonHelpBehaviour>()->*c.press)();
        fx.RunFrames(2);
        EXPECT_EQ(DataValuesBetweenScenes::instance().typeHelp, c.topic);
        EXPECT_EQ(fx.Engine().ActiveSceneName(), "HelpMain");
        EXPECT_THAT(Shown(), ElementsAre(c.area));
        EXPECT_THAT(DataValuesBetweenScenes::instance().stackScenes, ElementsAre("BilleteMain"));
    }
}

TEST_F(HelpAreaTest, InsideTheHelpAreaTheButtonsOnlySwitchTheTopic) {
    // Has to be set before the scene is shown, which picks its area from this number.
    DataValuesBetweenScenes::instance().typeHelp = 2;
    fx.ShowScene("HelpMain");
    fx.RunFrames(1);
    EXPECT_THAT(Shown(), ElementsAre("AreaRA"));
    Find("HelpButton")->FindComponent<platform::Button>()->Click();
    fx.RunFrames(1);
    // The panel must be open first, or the later check that it closed would mean nothing.
    ASSERT_TRUE(Find("PanelHelpMenu"));
    Press("Más");
    EXPECT_THAT(Shown(), ElementsAre("AreaMore"));
    EXPECT_FALSE(Find("PanelHelpMenu")); // the help menu closes with the switch
    Find("MenuButton")->FindComponent<platform::Button>()->Click();
    fx.RunFrames(1);
    Press("Ayuda: Billetes");
    EXPECT_THAT(Shown(), ElementsAre("AreaBills"));
    EXPECT_FALSE(Find("PanelMainMenu")); // and so does the main menu
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "HelpMain");
    // Switching topics changes no scene, so it leaves no entry to go back through.
    EXPECT_THAT(DataValuesBetweenScenes::instance().stackScenes, IsEmpty());
}

TEST_F(HelpAreaTest, ATopicOutsideTheThreeShowsNone) {
    // The buttons set 1 to 3, so 0 matches no area.
    DataValuesBetweenScenes::instance().typeHelp = 0;
    fx.ShowScene("HelpMain");
    fx.RunFrames(1);
    EXPECT_THAT(Shown(), IsEmpty());
}

class HelpAreaReaderTest : public HelpAreaTest {
protected:
    // Installed before any scene is shown, so HelpMain starts up with the reader on.
    HelpAreaReaderTest() { reader = platform::InstallScreenReader(true); }
    std::shared_ptr<platform::StandardScreenReader> reader;
};

TEST_F(HelpAreaReaderTest, TheTitleOfTheTopicGetsTheFocusAFrameAfterTheSwitch) {
    DataValuesBetweenScenes::instance().typeHelp = 3;
    fx.ShowScene("HelpMain");
    fx.RunFrames(2);
    // Stops here when nothing has the focus, since the next lines dereference it.
    ASSERT_TRUE(reader->FocusedObject());
    EXPECT_EQ(reader->FocusedObject()->Name(), "TitleText");
    // The name alone does not tell the topic; the ancestor shows which area the title belongs to.
    EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(*Find("AreaMore")));
    // Arriving, the screen says where the user is, then the topic; a switch says the topic.
    EXPECT_EQ(browsetest::Spoken().back(), "Ayuda. Más");

    auto* header = Find("HeaderBar")->FindComponent<HeaderManager>();
    header->ShowMainMenuPanel();
    fx.RunFrames(1);
    ASSERT_TRUE(Find("PanelMainMenu"));
    DataValuesBetweenScenes::instance().typeHelp = 1;
    // Applies the new number in place. The panels are checked before any frame runs, so they must
    // close within this call, while the focus follows a frame later.
    Find("WorkArea")->FindComponent<WorkAreaBehaviour>()->ReloadScene();
    EXPECT_FALSE(Find("PanelMainMenu")); // the header's panels close
    fx.RunFrames(1);
    EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(*Find("AreaBills")));
    // Only the topic this time, without the name of the screen that was spoken on arrival.
    EXPECT_EQ(browsetest::Spoken().back(), "Billetes");
}

TEST_F(HelpAreaReaderTest, SwipingBackPastTheTitleGoesToTheHelpButton) {
    DataValuesBetweenScenes::instance().typeHelp = 1;
    fx.ShowScene("HelpMain");
    fx.RunFrames(2);
    // Drops the lines logged while the scene started, so those found below come from the step
    // back.
    fx.App().ClearLogs();
    reader->Previous(); // the title is first in the order once the area is focused
    EXPECT_TRUE(fx.App().HasLogLine("Left border! Current element: TitleText"));
    EXPECT_TRUE(fx.App().HasLogLine("Go to Help Button!"));
    EXPECT_EQ(reader->FocusedObject()->Name(), "HelpButton");
}

} // namespace

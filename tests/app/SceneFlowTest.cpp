// Navigation between screens with its back history, and the object shown only for banknotes
// with an AR scene.
#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "app/hasRA.h"
#include "support/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Registers six scenes whose builders count their runs and create one root object named after the
// scene, so a test can tell a scene that stayed up from one that was built again.
class SceneFlowTest : public testing::Test {
protected:
    SceneFlowTest() {
        for (const char* name :
             {"SplashScreen", "ContractScene", "Tutorial", "MainUI", "BilleteMain", "HelpMain"}) {
            // The lambda keeps the pointer by value. It points at a string literal, so it stays
            // valid after the loop ends, when the builder runs.
            fx.AddScene(name, [this, name](platform::Scene& scene) {
                ++builds[name];
                scene.CreateObject(name);
            });
        }
        // Putting up the first scene this way adds nothing to the history, so each test starts
        // from an empty one.
        fx.ShowScene("SplashScreen");
    }

    const std::string& Active() { return fx.Engine().ActiveSceneName(); }
    // The live list in the shared instance, not a copy: the scene left longest ago comes first and
    // the next one to go back to comes last.
    std::vector<std::string>& History() { return DataValuesBetweenScenes::instance().stackScenes; }
    void Open(const std::string& name) {
        SceneManagerClass::OpenScene(name);
        // The tests look at the active scene only after this frame, not straight after the
        // request.
        fx.RunFrames(1);
    }
    void Back() {
        BackStep();
        fx.RunFrames(1);
    }

    testsupport::AppFixture fx;
    std::map<std::string, int> builds;
};

TEST_F(SceneFlowTest, OpeningAnotherSceneRecordsTheOneLeft) {
    Open("MainUI");
    EXPECT_EQ(Active(), "MainUI");
    EXPECT_THAT(History(), ElementsAre("SplashScreen"));
    Open("BilleteMain");
    EXPECT_EQ(Active(), "BilleteMain");
    EXPECT_THAT(History(), ElementsAre("SplashScreen", "MainUI"));
}

// Two signs that nothing was reloaded: the build count stays at 1 and the root found afterwards is
// the same object as before.
TEST_F(SceneFlowTest, OpeningTheSceneShownChangesNothing) {
    platform::SceneObject* root = fx.Engine().FindActiveObject("SplashScreen");
    Open("SplashScreen");
    EXPECT_EQ(builds["SplashScreen"], 1);
    EXPECT_EQ(fx.Engine().FindActiveObject("SplashScreen"), root);
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(SceneFlowTest, TheComponentsLoadSceneOpensTheScene) {
    platform::SceneObject& holder = fx.Engine().CreateObject("camera");
    holder.Attach<SceneManagerClass>().LoadScene("HelpMain");
    fx.RunFrames(1);
    EXPECT_EQ(Active(), "HelpMain");
    EXPECT_THAT(History(), ElementsAre("SplashScreen"));
}

TEST_F(SceneFlowTest, AnUnknownSceneLeavesNoHistoryEntry) {
    // The exception comes out of the call itself, and the frame run afterwards shows that no
    // half-made change was left pending.
    EXPECT_THROW(SceneManagerClass::OpenScene("NoSuchScene"), std::invalid_argument);
    fx.RunFrames(1);
    EXPECT_EQ(Active(), "SplashScreen");
    EXPECT_THAT(History(), IsEmpty());
}

// Two opens leave SplashScreen, BilleteMain on the history. The first step back takes BilleteMain
// off without adding HelpMain, and the second empties the list.
TEST_F(SceneFlowTest, TheBackStepReturnsToTheSceneLastLeftWithoutRecording) {
    Open("BilleteMain");
    Open("HelpMain");
    Back();
    EXPECT_EQ(Active(), "BilleteMain");
    EXPECT_THAT(History(), ElementsAre("SplashScreen"));
    Back();
    EXPECT_EQ(Active(), "SplashScreen");
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(SceneFlowTest, TheBackStepWithNoHistoryDoesNothing) {
    Back();
    EXPECT_EQ(Active(), "SplashScreen");
    EXPECT_EQ(builds["SplashScreen"], 1);
    EXPECT_THAT(History(), IsEmpty());
}

// A scene may appear twice: entries are added for each scene left, with no merging of duplicates.
TEST_F(SceneFlowTest, FirstRunHistoryHoldsSplashContractSplash) {
    Open("ContractScene");
    Open("SplashScreen");
    Open("Tutorial");
    EXPECT_THAT(History(), ElementsAre("SplashScreen", "ContractScene", "SplashScreen"));
}

TEST(HasRaTest, ShowsItsObjectOnlyForABillWithAnArScene) {
    struct Case {
        const char* name;
        std::optional<bool> billHasRa; // none: no active bill
        bool shown;
    };
    for (const Case& c : {Case{"AR", true, true}, Case{"no AR", false, false},
                          Case{"no bill", std::nullopt, true}}) {
        // A fresh fixture for each case. The last case needs no active bill although the two
        // before it set one, so it relies on the fixture for that clean start.
        testsupport::AppFixture fx;
        if (c.billHasRa) {
            auto bill = std::make_shared<Bill>();
            bill->hasRA = *c.billHasRa;
            DataValuesBetweenScenes::instance().activeBill = bill;
        }
        fx.AddScene("BilleteMain",
                    [](platform::Scene& scene) { scene.CreateObject("botonRA").Attach<hasRA>(); });
        fx.ShowScene("BilleteMain");
        fx.RunFrames(1);
        // Read from the scene's roots, not through a search for active objects, because in the "no
        // AR" case the object is still there but switched off.
        const auto roots = fx.Engine().ActiveScene().Roots();
        ASSERT_EQ(roots.size(), 1u) << c.name;
        EXPECT_EQ(roots[0]->ActiveFlag(), c.shown) << c.name;
    }
}

} // namespace

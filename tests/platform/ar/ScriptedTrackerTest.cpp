/*
 * Drives a tracker with text lines and checks the reports that each poll hands back. Pushed lines
 * change which targets are found and where they are, and queue found and lost reports for the next
 * poll. That poll returns the queued reports in order, then a pose for each target still found. A
 * target must be added before a line may name it, and a line that is refused throws and leaves the
 * state as it was.
 */
#include "platform/ar/ScriptedTracker.h"

#include "platform/ar/TrackerError.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Kind = TrackerReport::Kind;

// Each test gets a fresh tracker with two known targets, neither of them found yet.
class ScriptedTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tracker.AddTarget({"20G_Anverso", "Targets/20G_Anverso.jpg", 1.2f});
        tracker.AddTarget({"20G_Reverso", "Targets/20G_Reverso.jpg", 1.2f});
    }

    ScriptedTracker tracker;
};

TEST_F(ScriptedTrackerTest, FoundTargetsArePosedEveryFrameUntilLost) {
    // Found without a pose line, so the target sits at the origin, unrotated.
    tracker.PushLine("found 20G_Anverso");
    EXPECT_EQ(tracker.Poll(), (std::vector<TrackerReport>{
                                  TrackerReport::Found("20G_Anverso"),
                                  TrackerReport::Pose("20G_Anverso", Vec3(), Quat::Identity()),
                              }));
    tracker.PushLine("pose 20G_Anverso 0.1 0 2");
    // The second poll has no new line behind it: the last pose is repeated, while the found report
    // is not.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(tracker.Poll(), (std::vector<TrackerReport>{TrackerReport::Pose(
                                      "20G_Anverso", Vec3(0.1f, 0, 2), Quat::Identity())}));
    }
    tracker.PushLine("lost 20G_Anverso");
    EXPECT_EQ(tracker.Poll(), (std::vector<TrackerReport>{TrackerReport::Lost("20G_Anverso")}));
    EXPECT_TRUE(tracker.Poll().empty());
    EXPECT_FALSE(tracker.IsTracked("20G_Anverso"));
}

TEST_F(ScriptedTrackerTest, ReportsOfOneFrameKeepTheirOrderAndPosesComeLast) {
    tracker.PushLine("found 20G_Reverso");
    tracker.PushLine("found 20G_Anverso");
    // Found and lost within one frame: both reports are still delivered, but this target gets no
    // pose. That leaves three events and one pose, four in all.
    tracker.PushLine("lost 20G_Reverso");
    std::vector<TrackerReport> seen;
    PollInto(tracker, [&](const TrackerReport& report) { seen.push_back(report); });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], TrackerReport::Found("20G_Reverso"));
    EXPECT_EQ(seen[1], TrackerReport::Found("20G_Anverso"));
    EXPECT_EQ(seen[2], TrackerReport::Lost("20G_Reverso"));
    EXPECT_EQ(seen[3].kind, Kind::Pose);
    EXPECT_EQ(seen[3].target, "20G_Anverso");
}

TEST_F(ScriptedTrackerTest, ScriptErrorsAreClearAndChangeNothing) {
    tracker.PushLine("found 20G_Anverso");
    // Drains the found report, so the poll after the bad lines shows just what they left behind.
    tracker.Poll();
    struct Case {
        const char* line;
        const char* reason;
    };
    // The cases rely on the state above, with the Anverso found and the Reverso not. A pose takes
    // three position numbers, optionally followed by four for the rotation.
    const Case cases[] = {
        {"found 50G_Anverso", "unknown target \"50G_Anverso\""},
        {"found 20G_Anverso", "already found"},
        {"lost 20G_Reverso", "not found"},
        {"pose 20G_Reverso 0 0 1", "not found"},
        {"pose 20G_Anverso 0 0", "3 numbers"},
        {"pose 20G_Anverso 0 0 uno", "not a number"},
        {"pose 20G_Anverso 0 0 1 0 0 0 0", "rotation is zero"},
        {"found 20G_Anverso 1", "unexpected numbers"},
        {"vanish 20G_Anverso", "unknown report"},
        {"found", "expected"},
    };
    for (const Case& c : cases) {
        try {
            tracker.PushLine(c.line);
            ADD_FAILURE() << c.line << ": accepted";
        } catch (const TrackerError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.line << ": " << error.what();
        }
    }
    EXPECT_EQ(tracker.Poll().size(), 1u); // only the pose of the target still found
    EXPECT_TRUE(tracker.IsTracked("20G_Anverso"));
}

TEST_F(ScriptedTrackerTest, PoseRotationIsNormalised) {
    tracker.PushLine("found 20G_Anverso");
    tracker.PushLine("pose 20G_Anverso 1 2 3 0 0 2 0");
    const std::vector<TrackerReport> reports = tracker.Poll();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].position, Vec3(1, 2, 3));
    // The rotation given as 0 0 2 0 has length 2, and dividing by it gives 0 0 1 0.
    EXPECT_EQ(reports[1].rotation, Quat(0, 0, 1, 0));
}

TEST_F(ScriptedTrackerTest, TargetsAreReplacedByNameAndValidated) {
    tracker.PushLine("found 20G_Anverso");
    tracker.AddTarget({"20G_Anverso", "Targets/otra.jpg", 2.0f}); // the scene opened again
    ASSERT_EQ(tracker.Targets().size(), 2u);
    // The replacement keeps the first slot instead of going to the end, and the target must be
    // found anew.
    EXPECT_EQ(tracker.Targets()[0].picturePath, "Targets/otra.jpg");
    EXPECT_FALSE(tracker.IsTracked("20G_Anverso"));
    EXPECT_THROW(tracker.AddTarget({"", "x.jpg", 1.0f}), TrackerError);
    EXPECT_THROW(tracker.AddTarget({"x", "x.jpg", 0.0f}), TrackerError);
    tracker.RemoveTarget("20G_Reverso");
    // Removing a name that was not added is no error and removes nothing.
    tracker.RemoveTarget("nada");
    ASSERT_EQ(tracker.Targets().size(), 1u);
    EXPECT_THROW(tracker.PushLine("found 20G_Reverso"), TrackerError);
}

} // namespace
} // namespace platform

/*
 * Runs the OpenCV tracker on drawn camera frames and checks the reports that Poll returns: found,
 * pose and lost, with positions in the engine's axes. A test puts a frame into the camera, polls,
 * and compares the reports with where the note was drawn. The tracker works either inside Poll or
 * on its own thread, in which case results arrive with a later poll and WaitUntilIdle makes the
 * timing repeatable. The fixture supplies the running camera, a temporary content folder and a
 * tracker with three targets.
 */
#include "platform/ar/OpenCvTracker.h"

#include "NoteFixtures.h"
#include "platform/ar/FakeCamera.h"
#include "platform/ar/PosedPicture.h"
#include "platform/ar/TrackerError.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

using Kind = TrackerReport::Kind;

// Reports a field of view of 90 degrees and counts as running from the start, so a test just sets
// its frame; the tracker has to take the angle from the camera instead of assuming the default.
class WideCamera final : public Camera {
public:
    bool Start() override { return true; }
    void Stop() override {}
    bool IsRunning() const override { return true; }
    bool HasTorch() const override { return false; }
    void SetTorch(bool) override {}
    bool TorchOn() const override { return false; }
    std::shared_ptr<Texture> LatestFrame() const override { return frame; }
    float FieldOfView() const override { return 90.0f; }
    std::shared_ptr<Texture> frame;
};

// The seed drives both background and noise: frames with different seeds differ as those of a real
// camera do, and the same seed gives the same scene on every run.
std::shared_ptr<Texture> FrameOf(const std::vector<artest::PlacedNote>& notes, int seed) {
    return std::make_shared<Texture>(
        TextureFromMat(artest::MakeFrame(notes, artest::Ordinary(), 500 + seed).bgr));
}

// The middle of a 640 by 480 frame is (320, 240), so the centre lies 100 pixels to the right and,
// as picture rows count downwards, 70 above it.
NotePlacement RightAndHigh() {
    NotePlacement at;
    at.centre = {420, 170};
    at.width = 300;
    at.rotation = 10;
    return at;
}

class OpenCvTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Relative target paths are looked up in the content folder, so it must be set before any
        // target is added.
        SetContentDirectory(content.Path());
        camera->Start();
    }
    // The folder setting is shared by the whole process and would otherwise outlive the temporary
    // directory.
    void TearDown() override { ResetDirectories(); }

    std::unique_ptr<OpenCvTracker> Tracker(bool ownThread) {
        OpenCvTrackerSettings settings;
        settings.ownThread = ownThread;
        // The same cache folder as the one the note fixtures use, so features computed by one test
        // program can be read by the next.
        settings.featureCache = std::filesystem::path(FAJOVIA_BINARY_DIR) / "test-target-features";
        auto tracker = std::make_unique<OpenCvTracker>(camera, settings);
        for (const char* name : {"20G_Anverso", "20G_Reverso", "100G_Anverso"}) {
            tracker->AddTarget({name, artest::NotePath(name).string(), 1.5f});
        }
        return tracker;
    }

    // Polls once per frame: the note for `inView` frames, then an empty table.
    std::vector<std::vector<TrackerReport>> Play(OpenCvTracker& tracker, int inView, int frames,
                                                 bool waitEachFrame) {
        std::vector<std::vector<TrackerReport>> polls;
        for (int f = 0; f < frames; ++f) {
            // A new texture on each round, because the tracker ignores a picture it has already
            // looked at.
            camera->frame =
                f < inView ? FrameOf({{"20G_Reverso", RightAndHigh()}}, f) : FrameOf({}, f);
            polls.push_back(tracker.Poll());
            // Lets the worker finish this frame before the next is offered. Without the wait it
            // could still be busy, and the polls would no longer line up with the frames.
            if (waitEachFrame) {
                tracker.WaitUntilIdle();
            }
        }
        return polls;
    }

    testsupport::TempDirectory content;
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
};

std::vector<Kind> Kinds(const std::vector<TrackerReport>& reports) {
    std::vector<Kind> kinds;
    for (const TrackerReport& r : reports) {
        kinds.push_back(r.kind);
    }
    return kinds;
}

// The note is in view for frames 0 to 9. Frame 0 alone proves nothing; frame 1 confirms it, giving
// the find and the first pose. After the note has gone, the tracker keeps posing it for frames 10,
// 11 and 12, and frame 13 brings the single loss.
TEST_F(OpenCvTrackerTest, FoundOncePosedEveryFrameThenLostOnce) {
    auto tracker = Tracker(false);
    const auto polls = Play(*tracker, 10, 16, false);
    EXPECT_TRUE(polls[0].empty());
    EXPECT_EQ(Kinds(polls[1]), (std::vector<Kind>{Kind::Found, Kind::Pose}));
    EXPECT_EQ(polls[1][0].target, "20G_Reverso");
    for (int f = 2; f < 13; ++f) {
        EXPECT_EQ(Kinds(polls[static_cast<std::size_t>(f)]), std::vector<Kind>{Kind::Pose}) << f;
    }
    EXPECT_EQ(polls[13], std::vector<TrackerReport>{TrackerReport::Lost("20G_Reverso")});
    EXPECT_TRUE(polls[14].empty());
    // In front of the camera, right of and above its axis (Y up), about where it is drawn:
    // 1.5 units seen 300 pixels wide through 60 degrees across the picture's 480-pixel height.
    const TrackerReport& pose = polls[5][0];
    EXPECT_GT(pose.position.x, 0.1f);
    EXPECT_GT(pose.position.y, 0.1f);
    // The focal length is 240 / tan 30 = 415.69 pixels, so the depth is 415.69 * 1.5 / 300, about
    // 2.08 units.
    EXPECT_NEAR(pose.position.z, 415.69f * 1.5f / 300.0f, 0.08f);
}

TEST_F(OpenCvTrackerTest, ItsOwnThreadGivesTheSameReportsAFrameLater) {
    auto alone = Tracker(false);
    auto threaded = Tracker(true);
    const auto inline_ = Play(*alone, 6, 12, false);
    const auto later = Play(*threaded, 6, 12, true);
    EXPECT_TRUE(later[0].empty());
    // The first threaded poll just hands over its frame, so its reports for frame f come with poll
    // f + 1. The last inline result has no partner, hence the bound.
    for (std::size_t f = 0; f + 1 < later.size(); ++f) {
        // Must stop the test on a difference, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(Kinds(later[f + 1]), Kinds(inline_[f])) << f;
        for (std::size_t r = 0; r < inline_[f].size(); ++r) {
            EXPECT_EQ(later[f + 1][r].target, inline_[f][r].target);
            // OpenCV splits its work over however many threads are free, which moves the last
            // bits of a result: the same pose to a ten-thousandth of a unit (the note is 1.5 wide).
            const Vec3 a = later[f + 1][r].position;
            const Vec3 b = inline_[f][r].position;
            EXPECT_NEAR(a.x, b.x, 1e-4f) << f;
            EXPECT_NEAR(a.y, b.y, 1e-4f) << f;
            EXPECT_NEAR(a.z, b.z, 1e-4f) << f;
        }
    }
}

TEST_F(OpenCvTrackerTest, PosesFollowTheEnginesConvention) {
    // A note drawn at a known pose by the engine's own pinhole renderer is reported at it.
    const Texture picture = TextureFromMat(artest::NoteBgr("100G_Anverso"));
    PicturePose drawn;
    // Has to equal the width given to AddTarget below: a small near note and a large far one look
    // alike, so depth follows from the stated width alone.
    drawn.physicalWidth = 0.155f;
    drawn.position = Vec3(0.03f, -0.02f, 0.28f);
    drawn.rotation = Quat::AngleAxis(-70.0f, Vec3(1, 0, 0)) * Quat::AngleAxis(25.0f, Vec3(0, 1, 0));
    const CameraView view{640, 480, defaultCameraFieldOfView};
    auto frame = std::make_shared<Texture>(
        RenderPosedPicture(picture, drawn, view, Color::FromBytes(90, 80, 70)));
    OpenCvTrackerSettings settings;
    settings.ownThread = false;
    settings.featureCache = std::filesystem::path(FAJOVIA_BINARY_DIR) / "test-target-features";
    OpenCvTracker tracker(camera, settings);
    tracker.AddTarget({"100G_Anverso", artest::NotePath("100G_Anverso").string(), 0.155f});
    std::vector<TrackerReport> reports;
    for (int f = 0; f < 3; ++f) {
        camera->frame = std::make_shared<Texture>(*frame); // a new picture each frame
        reports = tracker.Poll();
    }
    ASSERT_EQ(reports.size(), 1u);
    const TrackerReport& pose = reports[0];
    // Allows one hundredth of the distance, here 0.0028 for a note 0.28 away.
    EXPECT_LT((pose.position - drawn.position).Length(), 0.01f * drawn.position.z);
    EXPECT_LT(Angle(pose.rotation, drawn.rotation), 1.0f);
}

TEST_F(OpenCvTrackerTest, AWiderCameraSeesTheSameNoteNearer) {
    auto wide = std::make_shared<WideCamera>();
    OpenCvTrackerSettings settings;
    settings.ownThread = false;
    OpenCvTracker tracker(wide, settings);
    tracker.AddTarget({"20G_Reverso", artest::NotePath("20G_Reverso").string(), 1.5f});
    std::vector<TrackerReport> last;
    for (int f = 0; f < 3; ++f) {
        wide->frame = FrameOf({{"20G_Reverso", RightAndHigh()}}, f);
        last = tracker.Poll();
    }
    ASSERT_FALSE(last.empty());
    // Focal length 240 / tan 45 instead of 240 / tan 30.
    EXPECT_NEAR(last.back().position.z, 240.0f * 1.5f / 300.0f, 0.05f);
}

TEST_F(OpenCvTrackerTest, PicturesThatCannotBeTargetsAreRefusedClearly) {
    auto tracker = Tracker(false);
    // One flat colour offers no detail to recognise, although the picture is large enough.
    cv::Mat plain(200, 400, CV_8UC3, cv::Scalar(120, 130, 140));
    WritePng(content / "lisa.png", TextureFromMat(plain));
    content.Write("texto.jpg", "no es una imagen");
    struct Case {
        ImageTarget target;
        const char* says;
    };
    // The last two cases name the plain picture too but expect complaints about the name and the
    // width, so those are checked before the picture is judged.
    const Case cases[] = {
        {{"falta", "no/existe.jpg", 1.0f}, "no/existe.jpg"},
        {{"lisa", "lisa.png", 1.0f}, "too small or too plain"},
        {{"texto", "texto.jpg", 1.0f}, "not a picture"},
        {{"", "lisa.png", 1.0f}, "without a name"},
        {{"ancho", "lisa.png", -1.0f}, "width must be positive"},
    };
    for (const Case& c : cases) {
        try {
            tracker->AddTarget(c.target);
            ADD_FAILURE() << c.target.name << ": accepted";
        } catch (const TrackerError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // A refused target leaves nothing behind: the three from the fixture are still the only ones.
    EXPECT_EQ(tracker->Targets().size(), 3u);
}

TEST_F(OpenCvTrackerTest, RelativePathsAreInTheShippedContent) {
    // Stored under a name that exists just in the temporary content folder, so finding it proves
    // where relative paths start.
    WritePng(content / "billete.png", TextureFromMat(artest::NoteBgr("100G_Anverso")));
    OpenCvTrackerSettings settings;
    settings.ownThread = false;
    OpenCvTracker tracker(camera, settings);
    tracker.AddTarget({"billete", "billete.png", 1.0f});
    std::vector<TrackerReport> reports;
    // Two frames are enough for a find, and the find comes first in the second poll's reports.
    for (int f = 0; f < 2; ++f) {
        camera->frame = FrameOf({{"100G_Anverso", RightAndHigh()}}, f);
        reports = tracker.Poll();
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0], TrackerReport::Found("billete"));
}

TEST_F(OpenCvTrackerTest, ARemovedOrReplacedTargetGoesQuiet) {
    auto tracker = Tracker(false);
    // Three frames leave the note tracked, so replacing it next has a state to throw away.
    Play(*tracker, 3, 3, false);
    // The scene opens again: the same name registered anew starts untracked, without a report.
    tracker->AddTarget({"20G_Reverso", artest::NotePath("20G_Reverso").string(), 1.5f});
    camera->frame = FrameOf({{"20G_Reverso", RightAndHigh()}}, 3);
    // Replacing the target forgets the earlier agreement too: this frame is a first sighting
    // again, and the next one confirms it.
    EXPECT_TRUE(tracker->Poll().empty());
    camera->frame = FrameOf({{"20G_Reverso", RightAndHigh()}}, 4);
    EXPECT_EQ(Kinds(tracker->Poll()), (std::vector<Kind>{Kind::Found, Kind::Pose}));
    tracker->RemoveTarget("20G_Reverso");
    // Frame 5 still shows the removed note and the later ones do not; neither a pose nor a loss
    // may come out.
    for (int f = 5; f < 8; ++f) {
        camera->frame =
            FrameOf(f < 6 ? std::vector<artest::PlacedNote>{{"20G_Reverso", RightAndHigh()}}
                          : std::vector<artest::PlacedNote>{},
                    f);
        EXPECT_TRUE(tracker->Poll().empty()) << f;
    }
    // Registering the name again replaced its entry, so three targets less the removed one leave
    // two.
    EXPECT_EQ(tracker->Targets().size(), 2u);
}

TEST_F(OpenCvTrackerTest, ABrokenFrameIsAnErrorLineNotACrash) {
    testsupport::LogCapture log;
    for (bool ownThread : {false, true}) {
        auto tracker = Tracker(ownThread);
        auto broken = std::make_shared<Texture>();
        broken->width = 4;
        broken->height = 3; // and no pixels
        camera->frame = broken;
        tracker->Poll();
        // With a thread of its own the tracker may not have reached the broken frame yet; waiting
        // makes sure it is dealt with before a good one follows.
        tracker->WaitUntilIdle();
        camera->frame = FrameOf({}, 0);
        EXPECT_TRUE(tracker->Poll().empty());
    }
    // One line for each way of working, inline and threaded, and polling went on after both.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("has no pixels"), std::string::npos) << log.errors[0];
}

TEST_F(OpenCvTrackerTest, TheSameFrameIsLookedAtOnce) {
    auto tracker = Tracker(false);
    camera->frame = FrameOf({{"20G_Reverso", RightAndHigh()}}, 0);
    // One picture, polled again and again: it never agrees with itself into a find.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(tracker->Poll().empty());
    }
    // A stopped camera has no frame at all, which Poll must take as nothing to report.
    camera->Stop();
    EXPECT_TRUE(tracker->Poll().empty());
}

TEST_F(OpenCvTrackerTest, PicturesAreLetGoOfOnTheMainThread) {
    // The last holder of a picture frees its copy on the graphics card, which only the main
    // thread may do: the worker hands back what it looked at, even when the camera moved on.
    auto tracker = Tracker(true);
    // Starts from an idle worker, so the first poll below can hand its picture over at once.
    tracker->WaitUntilIdle();
    // The deleter may run on either thread, so what it records is guarded.
    std::mutex lock;
    std::optional<std::thread::id> freedOn;
    {
        std::shared_ptr<Texture> first = FrameOf({{"20G_Reverso", RightAndHigh()}}, 0);
        // Takes the place of a graphics copy: its deleter notes which thread drops the last
        // reference.
        first->gpu = std::shared_ptr<void>(new int(0), [&](void* slot) {
            std::lock_guard guard(lock);
            freedOn = std::this_thread::get_id();
            delete static_cast<int*>(slot);
        });
        // Moved, not copied, so the test keeps no reference that would put off the release.
        camera->frame = std::move(first);
    }
    tracker->Poll();
    // While the worker looks at the first picture, the camera has the next one.
    camera->frame = FrameOf({}, 1);
    // The camera let go of the first picture when its frame was replaced, which leaves the tracker
    // as the remaining holder.
    tracker->Poll();
    tracker->WaitUntilIdle();
    // Collects on this thread what the worker finished with; the picture has to be freed by the
    // end of this call.
    tracker->Poll();
    std::lock_guard guard(lock);
    ASSERT_TRUE(freedOn.has_value());
    EXPECT_EQ(*freedOn, std::this_thread::get_id());
}

} // namespace
} // namespace platform

// The cameras that play pictures: a folder, a video file, and the synthetic note on a table.
#include "NoteFixtures.h"
#include "platform/ar/OpenCvTracker.h"
#include "platform/ar/PictureFolderCamera.h"
#include "platform/ar/SyntheticCamera.h"
#include "platform/ar/VideoFileCamera.h"
#include "platform/media/ImageDecoding.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <opencv2/videoio.hpp>

namespace platform {
namespace {

// A picture of one colour, with its number written on it as the blue of its first pixel.
Texture Numbered(int n) {
    // OpenCV orders the channels blue, green, red, so the number goes into the blue: picture 3 has
    // blue 60.
    cv::Mat picture(48, 64, CV_8UC3, cv::Scalar(n * 20, 100, 50));
    return TextureFromMat(picture);
}

// Where the diagonals cross: the picture's middle, as a camera draws it.
cv::Point2f Middle(const Quad& q) {
    // Solves q[0] + a * t = q[1] + b * s for t. Taking the cross product of both sides with b
    // removes s, which leaves the quotient below. An upright rectangle gives t = 0.5; under
    // perspective t differs, and the crossing is still the image of the note's centre, which the
    // mean of the corners is not. The diagonals must not be parallel, or the divisor is zero.
    const cv::Point2f a = q[2] - q[0];
    const cv::Point2f b = q[3] - q[1];
    const float t = (q[1] - q[0]).cross(b) / a.cross(b);
    return q[0] + a * t;
}

int NumberOf(const Texture& t) {
    return static_cast<int>(std::lround(t.pixels[2] / 20.0)); // RGBA: blue is the third byte
}

TEST(PictureFolderCameraTest, PlaysThePicturesInNameOrderAndAgain) {
    testsupport::TempDirectory folder;
    // Written out of order, so that playing 1, 2, 3 shows sorting by name and not by creation; the
    // capital extension of c.PNG must count as a picture too.
    WritePng(folder / "b.png", Numbered(2));
    WritePng(folder / "a.png", Numbered(1));
    WritePng(folder / "c.PNG", Numbered(3));
    folder.Write("notas.txt", "not a picture, not listed");
    folder.Write("d.jpg", "broken: skipped with an error line");
    testsupport::LogCapture log;
    PictureFolderCamera camera(folder.Path());
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    ASSERT_TRUE(camera.Start());
    std::vector<int> seen;
    std::shared_ptr<Texture> previous;
    // The first picture is there straight after Start, and each Update moves on by one, so seven
    // rounds cover two full passes and the start of a third.
    for (int i = 0; i < 7; ++i) {
        const std::shared_ptr<Texture> frame = camera.LatestFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame, previous); // every picture is a new texture
        previous = frame;
        seen.push_back(NumberOf(*frame));
        camera.Update();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    // By name d.jpg comes after c.PNG, so it is tried each time the pass runs out of good
    // pictures, which happens twice in seven updates.
    EXPECT_EQ(log.errors.size(), 2u); // d.jpg, on each pass
    EXPECT_NE(log.errors[0].find("d.jpg"), std::string::npos);
    camera.Stop();
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    EXPECT_FALSE(camera.HasTorch());
}

TEST(PictureFolderCameraTest, AFolderWithoutPicturesDoesNotStart) {
    testsupport::TempDirectory folder;
    folder.Write("leeme.txt", "nothing to see");
    testsupport::LogCapture log;
    // One folder holds no picture and the other does not exist; each failed Start logs one line,
    // in this order.
    for (const auto& path : {folder.Path(), folder / "no-such-folder"}) {
        PictureFolderCamera camera(path);
        EXPECT_FALSE(camera.Start());
        EXPECT_FALSE(camera.IsRunning());
        // Updating a camera that failed to start must neither crash nor bring up a frame.
        camera.Update();
        EXPECT_EQ(camera.LatestFrame(), nullptr);
    }
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("no JPEG or PNG pictures"), std::string::npos);
}

TEST(VideoFileCameraTest, PlaysTheVideoFrameByFrameAndAgain) {
    testsupport::TempDirectory folder;
    const auto file = folder / "video.avi";
    {
        // The writer lives in a block of its own: its destructor finishes the file, which has to
        // happen before the camera opens it.
        cv::VideoWriter writer(file.string(), cv::CAP_OPENCV_MJPEG,
                               cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, cv::Size(64, 48));
        ASSERT_TRUE(writer.isOpened());
        for (int n = 1; n <= 3; ++n) {
            // Motion JPEG loses a little of each colour, so the blues lie 60 apart (60, 120, 180)
            // and the rounding below absorbs an error of nearly 30.
            writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(n * 60, 100, 50)));
        }
    }
    VideoFileCamera camera(file);
    ASSERT_TRUE(camera.Start());
    std::vector<int> blues;
    // Five rounds over three frames, so the video has to start again after the third.
    for (int i = 0; i < 5; ++i) {
        const std::shared_ptr<Texture> frame = camera.LatestFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width, 64);
        blues.push_back(static_cast<int>(std::lround(frame->pixels[2] / 60.0)));
        camera.Update();
    }
    EXPECT_EQ(blues, (std::vector<int>{1, 2, 3, 1, 2}));
    camera.Stop();
    EXPECT_EQ(camera.LatestFrame(), nullptr);
}

TEST(VideoFileCameraTest, AFileThatIsNoVideoDoesNotStart) {
    testsupport::TempDirectory folder;
    folder.Write("video.avi", "not a video");
    testsupport::LogCapture log;
    for (const auto& path : {folder / "video.avi", folder / "missing.mp4"}) {
        VideoFileCamera camera(path);
        EXPECT_FALSE(camera.Start());
        EXPECT_EQ(camera.LatestFrame(), nullptr);
    }
    // Stops the test here when nothing was logged, since the next line reads the first entry.
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find("cannot open the video"), std::string::npos) << log.errors[0];
}

TEST(SyntheticCameraTest, DrawsTheChosenNoteWhereItIsMoved) {
    SyntheticCamera camera(artest::NoteFolder());
    ASSERT_TRUE(camera.Start());
    // Six notes come from twelve pictures, as each has a front and a back.
    EXPECT_EQ(camera.NoteCount(), 6);
    EXPECT_EQ(camera.FieldOfView(), defaultCameraFieldOfView);
    EXPECT_EQ(camera.VisibleTargets(), std::vector<std::string>{"20G_Anverso"});
    const Quad before = camera.VisibleCorners()[0];
    const std::shared_ptr<Texture> first = camera.LatestFrame();
    camera.Move(40, -20);
    camera.Update();
    const Quad moved = camera.VisibleCorners()[0];
    // Compares the projected centres, because tilt would make single corners move by different
    // amounts; a pixel of slack allows for rounding.
    const cv::Point2f shift = Middle(moved) - Middle(before);
    EXPECT_NEAR(shift.x, 40, 1);
    EXPECT_NEAR(shift.y, -20, 1);
    EXPECT_NE(camera.LatestFrame(), first);
    camera.Turn(90);
    camera.Tilt(30, 0); // top edge away: drawn shorter than the bottom one
    camera.Update();
    const Quad q = camera.VisibleCorners()[0];
    // Corners 0 and 1 end the note's top edge, 3 and 2 its bottom one. Lengths are compared, so
    // the quarter turn before the tilt does not matter.
    EXPECT_LT(cv::norm(q[1] - q[0]), cv::norm(q[2] - q[3]));
    camera.Zoom(100.0);
    // A hundredfold zoom is cut off at twice the 640-pixel frame width, that is 1280.
    EXPECT_LE(camera.Placement().width, 2.0 * 640);
    camera.SelectNote(8); // wraps around to the third note
    camera.FlipSide();
    camera.ToggleSecondNote();
    camera.Update();
    // Index 8 wraps to 8 - 6 = 2, the 100G note. The second note is the one after it in order, and
    // it shows the same side as the first.
    EXPECT_EQ(camera.VisibleTargets(), (std::vector<std::string>{"100G_Reverso", "200G_Reverso"}));
    EXPECT_EQ(camera.VisibleCorners().size(), 2u);
    camera.SelectNote(-1);
    // The index is absolute and wraps downwards as well: -1 becomes 5, the last note.
    EXPECT_EQ(camera.SelectedNote(), 5);
}

TEST(SyntheticCameraTest, TheTrackerRecognisesWhatItShows) {
    auto camera = std::make_shared<SyntheticCamera>(artest::NoteFolder());
    ASSERT_TRUE(camera->Start());
    camera->SelectNote(3); // 200G
    camera->FlipSide();
    camera->Tilt(20, -15);
    camera->Turn(-25);
    OpenCvTrackerSettings settings;
    // Without a thread of its own the tracker does its work inside Poll, so each result belongs to
    // a known frame.
    settings.ownThread = false;
    settings.featureCache = std::filesystem::path(FAJOVIA_BINARY_DIR) / "test-target-features";
    OpenCvTracker tracker(camera, settings);
    for (const std::string& name : artest::SideNames()) {
        tracker.AddTarget({name, artest::NotePath(name).string(), 1.0f});
    }
    std::vector<TrackerReport> reports;
    // A note is found when two frames agree: the first poll reports nothing, the second a find
    // with a pose, and the third a pose alone, hence one report at the end.
    for (int f = 0; f < 3; ++f) {
        // The tracker looks at a given picture once, so the camera has to draw a new one, with
        // Update after Move, before each poll.
        camera->Move(4, 2);
        camera->Update();
        reports = tracker.Poll();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].target, "200G_Reverso");
    const std::vector<TrackedOutline> outlines = tracker.Outlines();
    ASSERT_EQ(outlines.size(), 1u);
    // Measured against the corners the camera itself used for drawing, which are exact for the
    // latest frame.
    EXPECT_LT(CornerError(outlines[0].corners, camera->VisibleCorners()[0]), 2.0);
}

TEST(SyntheticCameraTest, AFolderWithoutNotePicturesDoesNotStart) {
    testsupport::TempDirectory folder;
    WritePng(folder / "20G_Anverso.png", Numbered(1)); // no back side
    testsupport::LogCapture log;
    SyntheticCamera camera(folder.Path());
    EXPECT_FALSE(camera.Start());
    EXPECT_EQ(camera.LatestFrame(), nullptr);
    EXPECT_TRUE(camera.VisibleTargets().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no note pictures"), std::string::npos);
}

} // namespace
} // namespace platform

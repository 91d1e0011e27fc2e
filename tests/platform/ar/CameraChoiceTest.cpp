/*
 * Covers the text that chooses a camera: ParseCameraChoice turns it into a kind with an index or a
 * path, or throws a TrackerError, and MakeCamera turns the result into the matching camera class.
 * Making a camera does not start it.
 */
#include "platform/ar/CameraChoice.h"

#include "platform/ar/PictureFolderCamera.h"
#include "platform/ar/SyntheticCamera.h"
#include "platform/ar/TrackerError.h"
#include "platform/ar/VideoFileCamera.h"
#include "platform/ar/WebcamCamera.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Kind = CameraChoice::Kind;

TEST(CameraChoiceTest, ReadsEveryForm) {
    struct Case {
        const char* value;
        CameraChoice choice;
    };
    // A webcam without a number means index 0. Just the first colon separates the kind from the
    // path, so "a:b.avi" keeps its own colon.
    const Case cases[] = {
        {"synthetic", {Kind::Synthetic, 0, {}}},
        {"webcam", {Kind::Webcam, 0, {}}},
        {"webcam:2", {Kind::Webcam, 2, {}}},
        {"file:videos/billete.mp4", {Kind::VideoFile, 0, "videos/billete.mp4"}},
        {"file:videos/a:b.avi", {Kind::VideoFile, 0, "videos/a:b.avi"}},
        {"dir:fotos", {Kind::PictureFolder, 0, "fotos"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCameraChoice(c.value), c.choice) << c.value;
    }
}

TEST(CameraChoiceTest, RefusesAnythingElseNamingTheForms) {
    // The number has to be the whole rest of the text, not negative and within a limit that 99
    // exceeds; a path may not be empty, and capitals count.
    for (const char* value : {"", "webcam:", "webcam:x", "webcam:-1", "webcam:1x", "webcam:99",
                              "file:", "dir:", "Synthetic", "camara", "webcam 1"}) {
        try {
            ParseCameraChoice(value);
            // Records a failure without throwing, so the remaining values are still tried.
            ADD_FAILURE() << '"' << value << "\" accepted";
        } catch (const TrackerError& error) {
            EXPECT_NE(std::string(error.what()).find("webcam:N, file:PATH, dir:PATH or synthetic"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(CameraChoiceTest, MakesTheCameraItNames) {
    // The temporary owner lives until the whole comparison is done, so the raw pointer is still
    // valid for the cast.
    EXPECT_NE(dynamic_cast<WebcamCamera*>(MakeCamera(ParseCameraChoice("webcam:1")).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<VideoFileCamera*>(MakeCamera(ParseCameraChoice("file:a.avi")).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<PictureFolderCamera*>(MakeCamera(ParseCameraChoice("dir:a")).get()),
              nullptr);
    const auto synthetic = MakeCamera(ParseCameraChoice("synthetic"));
    EXPECT_NE(dynamic_cast<SyntheticCamera*>(synthetic.get()), nullptr);
    // Nothing is opened before Start.
    EXPECT_FALSE(synthetic->IsRunning());
    EXPECT_EQ(synthetic->LatestFrame(), nullptr);
}

} // namespace
} // namespace platform

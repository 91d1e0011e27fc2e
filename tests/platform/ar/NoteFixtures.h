// The note sides the asset generator draws, for the tracker's tests: their pictures, the
// tracker's models of them (built once per test program), and camera frames made up of them
// with the exact corners of each note.
#pragma once

#include "platform/ar/CvImage.h"
#include "platform/ar/SyntheticScene.h"
#include "platform/ar/TargetModel.h"
#include "platform/ar/TargetModelCache.h"
#include "platform/ar/TrackingPipeline.h"

#include <filesystem>
#include <map>
#include <memory>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace artest {

inline const std::vector<std::string>& SideNames() {
    static const std::vector<std::string> names = {
        "20G_Anverso",  "20G_Reverso",  "50G_Anverso",   "50G_Reverso",
        "100G_Anverso", "100G_Reverso", "200G_Anverso",  "200G_Reverso",
        "500G_Anverso", "500G_Reverso", "1000G_Anverso", "1000G_Reverso"};
    return names;
}

inline std::filesystem::path NoteFolder() {
    return std::filesystem::path(FAJOVIA_TEST_RESOURCES_DIR) / "Textures" / "Bills";
}

inline std::filesystem::path NotePath(const std::string& name) {
    return NoteFolder() / (name + ".jpg");
}

inline const cv::Mat& NoteBgr(const std::string& name) {
    static std::map<std::string, cv::Mat> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        it = pictures.emplace(name, platform::ReadBgrPicture(NotePath(name))).first;
    }
    return it->second;
}

// Kept in the build's folder between test programs (each test runs in a program of its own),
// through the tracker's own feature cache.
inline std::shared_ptr<const platform::TargetModel> NoteModel(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const platform::TargetModel>> models;
    static const platform::TargetModelCache cache(std::filesystem::path(FAJOVIA_BINARY_DIR) /
                                                  "test-target-features");
    auto it = models.find(name);
    if (it == models.end()) {
        cv::Mat gray;
        cv::cvtColor(NoteBgr(name), gray, cv::COLOR_BGR2GRAY);
        it = models.emplace(name, std::make_shared<platform::TargetModel>(cache.Load(name, gray)))
                 .first;
    }
    return it->second;
}

// A pipeline knowing `names`, in that order.
inline std::unique_ptr<platform::TrackingPipeline>
PipelineOf(const std::vector<std::string>& names, platform::PipelineSettings settings = {}) {
    auto pipeline = std::make_unique<platform::TrackingPipeline>(settings);
    for (const std::string& name : names) {
        pipeline->AddTarget(NoteModel(name));
    }
    return pipeline;
}

struct PlacedNote {
    std::string name;
    platform::NotePlacement placement;
};

struct Frame {
    cv::Mat bgr;
    cv::Mat gray;
    // The corners of each note, in the order given.
    std::vector<platform::Quad> corners;
};

inline const cv::Size frameSize{640, 480};

inline Frame MakeFrame(const std::vector<PlacedNote>& notes, const platform::SceneLook& look,
                       std::uint64_t seed, bool clutter = false) {
    const platform::CameraIntrinsics intrinsics =
        platform::IntrinsicsFor(frameSize.width, frameSize.height);
    std::vector<platform::SceneNote> drawn;
    Frame frame;
    for (const PlacedNote& note : notes) {
        const cv::Mat& picture = NoteBgr(note.name);
        const cv::Matx33d homography =
            platform::PlacementHomography(note.placement, picture.size(), intrinsics);
        drawn.push_back({&picture, homography});
        frame.corners.push_back(platform::ProjectCorners(homography, picture.size()));
    }
    cv::RNG rng(seed);
    const cv::Mat background = clutter ? platform::ClutterBackground(frameSize, seed)
                                       : platform::TableTopBackground(frameSize, seed);
    frame.bgr = platform::RenderScene(background, drawn, look, rng);
    cv::cvtColor(frame.bgr, frame.gray, cv::COLOR_BGR2GRAY);
    return frame;
}

// A camera's usual faults, mild.
inline platform::SceneLook Ordinary() {
    platform::SceneLook look;
    look.noiseSigma = 3.0;
    look.blurSigma = 0.6;
    return look;
}

} // namespace artest

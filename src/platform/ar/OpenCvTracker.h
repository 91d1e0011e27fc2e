// The real image tracker: looks for its targets in the camera's pictures with OpenCV. The work
// runs on a thread of its own, so that a frame never waits for it; Poll, on the main thread,
// hands it the camera's newest picture and collects what it has found since, once per frame.
// Without the thread (for tests and tools) Poll does the work itself before it returns.
#pragma once

#include "platform/ar/Camera.h"
#include "platform/ar/ImageTracker.h"
#include "platform/ar/PlanarPose.h"
#include "platform/ar/TrackingPipeline.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

struct OpenCvTrackerSettings {
    bool ownThread = true;
    PipelineSettings pipeline;
    // Where the features of each target picture are kept between runs (keyed by the picture's
    // contents); empty keeps nothing.
    std::filesystem::path featureCache;
};

// Where a tracked target is in the latest picture looked at, for drawing its outline.
struct TrackedOutline {
    std::string target;
    Quad corners; // picture's top-left, top-right, bottom-right, bottom-left, frame pixels
    cv::Size frame;
};

class OpenCvTracker final : public ImageTracker {
public:
    explicit OpenCvTracker(std::shared_ptr<Camera> camera, OpenCvTrackerSettings settings = {});
    ~OpenCvTracker() override;
    OpenCvTracker(const OpenCvTracker&) = delete;
    OpenCvTracker& operator=(const OpenCvTracker&) = delete;

    // Reads the picture now; a relative path is looked for below the shipped content directory,
    // then below the built-in resources. Throws TrackerError naming the target and the file
    // when the picture cannot be read or is too small or plain to track.
    void AddTarget(const ImageTarget& target) override;
    void RemoveTarget(std::string_view name) override;
    const std::vector<ImageTarget>& Targets() const override { return targets; }
    std::vector<TrackerReport> Poll() override;

    // Blocks until the thread has done everything handed to it so far (tests).
    void WaitUntilIdle();
    std::vector<TrackedOutline> Outlines() const;

private:
    struct Shared;
    struct Job;

    void Work();
    // Targets added together are built at the same time, on every core.
    void Run(std::vector<Job>& jobs);
    void RunOne(Job& job, std::shared_ptr<TargetModel> model);
    void Hand(Job job);
    void HandNewestFrame();

    std::shared_ptr<Camera> camera;
    OpenCvTrackerSettings settings;
    std::vector<ImageTarget> targets;
    std::vector<std::uint64_t> generations; // index for index with `targets`
    std::uint64_t nextGeneration = 1;
    std::shared_ptr<Texture> lastHanded;
    // What Poll has told the app is tracked, with the latest pose of each.
    std::vector<std::pair<std::string, TargetPose>> reportedTracked;

    std::unique_ptr<Shared> shared;
    std::thread worker;
};

} // namespace platform

/*
 * Turns registrations and camera pictures into jobs, runs them through the tracking pipeline, and
 * turns the outcome into reports. With its own thread, Hand queues a job and Work runs it;
 * otherwise Hand runs it at once. Results wait in Shared, under its mutex, until Poll collects
 * them. The target list, its generations and `reportedTracked` belong to the calling side, while
 * the pipeline and its parallel lists belong to whichever thread runs the jobs. A generation
 * number ties each result to one registration, so late results about a removed or replaced target
 * can be dropped.
 */
#include "platform/ar/OpenCvTracker.h"

#include "platform/ar/CvImage.h"
#include "platform/ar/TargetModelCache.h"
#include "platform/ar/TrackerError.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <algorithm>
#include <deque>
#include <opencv2/features2d.hpp>
#include <optional>

namespace platform {
namespace {

// A picture with fewer corners than this cannot be told from the others nor followed.
constexpr int minPictureCorners = 40;

// A relative path is tried in the content directory first, then among the resources. When neither
// has the file the content path is returned, so that is the one a later error names.
std::filesystem::path Resolve(const std::string& picturePath) {
    const std::filesystem::path path(picturePath);
    if (path.is_absolute()) {
        return path;
    }
    const std::filesystem::path shipped = ContentDirectory() / path;
    if (FileExists(shipped)) {
        return shipped;
    }
    const std::filesystem::path builtIn = ResourcesDirectory() / path;
    return FileExists(builtIn) ? builtIn : shipped;
}

} // namespace

// Add uses the name, generation, width and picture; Remove uses only the name; Frame uses the
// texture and field of view. A frame's name stays empty, which the error text in RunOne allows
// for.
struct OpenCvTracker::Job {
    enum class Kind { Add, Remove, Frame };
    Kind kind = Kind::Frame;
    std::string name;
    std::uint64_t generation = 0;
    float physicalWidth = 1.0f;
    cv::Mat picture;
    std::shared_ptr<Texture> frame;
    float fieldOfView = defaultCameraFieldOfView;
};

// The mutex guards everything from `commands` to `lookedAt`. The pipeline and the lists after it
// are used without the lock, which holds only while a single thread runs jobs.
struct OpenCvTracker::Shared {
    struct Event {
        TrackerReport::Kind kind;
        std::string name;
        std::uint64_t generation;
    };
    struct Seen {
        std::string name;
        std::uint64_t generation;
        std::optional<TargetPose> pose;
        Quad corners;
        cv::Size frame;
    };

    explicit Shared(const PipelineSettings& settings) : pipeline(settings) {}

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> commands;
    // One slot rather than a queue, so a slow worker skips pictures instead of falling behind.
    std::optional<Job> frame;
    // Set while jobs already taken from the queue are running; without it WaitUntilIdle would
    // return in the middle of them.
    bool busy = false;
    bool stop = false;
    // Since the last Poll, oldest first.
    std::vector<Event> events;
    std::vector<std::string> errors;
    // Of the latest picture looked at.
    std::vector<Seen> seen;
    // Pictures the worker is done with, for Poll to let go of.
    std::vector<std::shared_ptr<Texture>> lookedAt;

    // The worker's own (or Poll's, without a thread); index for index with the pipeline.
    TrackingPipeline pipeline;
    std::vector<std::string> names;
    std::vector<std::uint64_t> generations;
    std::vector<float> widths;
};

OpenCvTracker::OpenCvTracker(std::shared_ptr<Camera> camera_, OpenCvTrackerSettings settings_)
    : camera(std::move(camera_)), settings(std::move(settings_)),
      shared(std::make_unique<Shared>(settings.pipeline)) {
    // Started in the body, when `shared`, which the thread uses from its first line, already
    // exists.
    if (settings.ownThread) {
        worker = std::thread([this] { Work(); });
    }
}

OpenCvTracker::~OpenCvTracker() {
    if (worker.joinable()) {
        {
            // The flag is set under the lock so that the worker cannot miss it between testing its
            // condition and going to sleep. Jobs still queued are dropped, but a running one is
            // finished before the join returns.
            std::lock_guard lock(shared->mutex);
            shared->stop = true;
        }
        shared->wake.notify_all();
        worker.join();
    }
}

// Everything that can reject the picture comes before the lists change, so a failed call leaves an
// earlier target of that name in place. The picture is read here, in the caller's thread; its
// features are built later, in Run.
void OpenCvTracker::AddTarget(const ImageTarget& target) {
    ValidateTarget(target);
    const std::filesystem::path path = Resolve(target.picturePath);
    cv::Mat picture;
    try {
        picture = ReadGrayPicture(path);
    } catch (const std::exception& error) {
        throw TrackerError("image target " + target.name + ": " + error.what());
    }
    std::vector<cv::KeyPoint> corners;
    cv::FAST(picture, corners, 20);
    if (picture.cols < 64 || picture.rows < 32 ||
        static_cast<int>(corners.size()) < minPictureCorners) {
        throw TrackerError("image target " + target.name + ": " + path.string() +
                           " is too small or too plain to be recognised");
    }
    const std::uint64_t generation = nextGeneration++;
    const auto same = std::find_if(targets.begin(), targets.end(),
                                   [&](const ImageTarget& t) { return t.name == target.name; });
    // A replaced target keeps its position, and so the order of first adding, but gets the new
    // generation.
    if (same != targets.end()) {
        *same = target;
        generations[static_cast<std::size_t>(same - targets.begin())] = generation;
    } else {
        targets.push_back(target);
        generations.push_back(generation);
    }
    // The new picture starts as not tracked. If the old entry stayed, Poll would take its first
    // Found for a repeat and swallow it.
    std::erase_if(reportedTracked, [&](const auto& t) { return t.first == target.name; });
    Job job;
    job.kind = Job::Kind::Add;
    job.name = target.name;
    job.generation = generation;
    job.physicalWidth = target.physicalWidth;
    job.picture = std::move(picture);
    Hand(std::move(job));
}

void OpenCvTracker::RemoveTarget(std::string_view name) {
    const auto same = std::find_if(targets.begin(), targets.end(),
                                   [&](const ImageTarget& t) { return t.name == name; });
    if (same == targets.end()) {
        return;
    }
    // The index comes from `same`, which the erase on `targets` invalidates, so the generation has
    // to go first.
    generations.erase(generations.begin() + (same - targets.begin()));
    targets.erase(same);
    std::erase_if(reportedTracked, [&](const auto& t) { return t.first == name; });
    Job job;
    job.kind = Job::Kind::Remove;
    job.name = std::string(name);
    Hand(std::move(job));
}

// Without a thread the job is finished when this returns. With one, additions and removals are
// queued in order and not dropped, while pictures share a single slot.
void OpenCvTracker::Hand(Job job) {
    if (!settings.ownThread) {
        std::vector<Job> one;
        one.push_back(std::move(job));
        Run(one);
        return;
    }
    {
        std::lock_guard lock(shared->mutex);
        if (job.kind == Job::Kind::Frame) {
            // A picture not yet looked at is replaced by the newer one.
            shared->frame = std::move(job);
        } else {
            shared->commands.push_back(std::move(job));
        }
    }
    shared->wake.notify_one();
}

void OpenCvTracker::Work() {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] {
            return shared->stop || !shared->commands.empty() || shared->frame.has_value();
        });
        // Tested before the queues, so closing does not wait for pending work.
        if (shared->stop) {
            return;
        }
        std::vector<Job> jobs;
        // Commands go before the picture, so it is looked at with the targets up to date.
        // Neighbouring additions are taken together, and a removal runs alone to keep the order:
        // Add A, Add B, Remove A, Add C run as A with B, then the removal, then C.
        if (!shared->commands.empty()) {
            do {
                jobs.push_back(std::move(shared->commands.front()));
                shared->commands.pop_front();
            } while (jobs.back().kind == Job::Kind::Add && !shared->commands.empty() &&
                     shared->commands.front().kind == Job::Kind::Add);
        } else {
            jobs.push_back(std::move(*shared->frame));
            shared->frame.reset();
        }
        shared->busy = true;
        // The lock is released during the slow work so that Hand and Poll are not held up.
        lock.unlock();
        Run(jobs);
        lock.lock();
        // The camera's pictures go back to the main thread to be let go of there: the last
        // holder of a texture frees its copy on the graphics card, which only that thread may.
        for (Job& job : jobs) {
            if (job.frame) {
                shared->lookedAt.push_back(std::move(job.frame));
            }
        }
        shared->busy = false;
        // Waiters are woken only when nothing is left, since more work may have arrived during the
        // run.
        if (shared->commands.empty() && !shared->frame) {
            shared->idle.notify_all();
        }
    }
}

void OpenCvTracker::WaitUntilIdle() {
    // Hand has already run every job by the time it returned, so there is nothing to wait for.
    if (!settings.ownThread) {
        return;
    }
    std::unique_lock lock(shared->mutex);
    shared->idle.wait(lock,
                      [&] { return shared->commands.empty() && !shared->frame && !shared->busy; });
}

// Works in two steps: models are built in parallel, each into its own slot and so without a lock,
// then the jobs are applied one by one in their order, because the pipeline and its lists are
// shared between them.
void OpenCvTracker::Run(std::vector<Job>& jobs) {
    Shared& s = *shared;
    // Building a target's features is the slow part: all those added together at once.
    std::vector<std::shared_ptr<TargetModel>> built(jobs.size());
    std::vector<std::string> failures(jobs.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(jobs.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const Job& job = jobs[static_cast<std::size_t>(i)];
            if (job.kind != Job::Kind::Add) {
                continue;
            }
            // Caught inside the parallel body, so one bad picture does not stop the others from
            // being built.
            try {
                built[static_cast<std::size_t>(i)] = std::make_shared<TargetModel>(
                    settings.featureCache.empty()
                        ? BuildTargetModel(job.name, job.picture)
                        : TargetModelCache(settings.featureCache).Load(job.name, job.picture));
            } catch (const std::exception& error) {
                failures[static_cast<std::size_t>(i)] = error.what();
            }
        }
    });
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        // The pipeline is left as it was. If it still holds an older target of this name, that
        // one's results carry the old generation and Poll ignores them.
        if (!failures[i].empty()) {
            std::lock_guard lock(s.mutex);
            s.errors.push_back("image tracker: " + job.name + ": " + failures[i]);
            continue;
        }
        RunOne(job, std::move(built[i]));
    }
}

// Applies one job to the pipeline. Each change to its targets is repeated at the same index in
// `names`, `generations` and `widths`; if they slipped out of step, results would be reported
// under another target's name.
void OpenCvTracker::RunOne(Job& job, std::shared_ptr<TargetModel> model) {
    Shared& s = *shared;
    const auto indexOf = [&](const std::string& name) -> int {
        const auto it = std::find(s.names.begin(), s.names.end(), name);
        return it == s.names.end() ? -1 : static_cast<int>(it - s.names.begin());
    };
    try {
        switch (job.kind) {
        case Job::Kind::Add: {
            const int index = indexOf(job.name);
            if (index >= 0) {
                s.pipeline.ReplaceTarget(index, std::move(model));
                s.generations[static_cast<std::size_t>(index)] = job.generation;
                s.widths[static_cast<std::size_t>(index)] = job.physicalWidth;
            } else {
                s.pipeline.AddTarget(std::move(model));
                s.names.push_back(job.name);
                s.generations.push_back(job.generation);
                s.widths.push_back(job.physicalWidth);
            }
            break;
        }
        case Job::Kind::Remove: {
            const int index = indexOf(job.name);
            if (index >= 0) {
                s.pipeline.RemoveTarget(index);
                s.names.erase(s.names.begin() + index);
                s.generations.erase(s.generations.begin() + index);
                s.widths.erase(s.widths.begin() + index);
            }
            break;
        }
        case Job::Kind::Frame: {
            const cv::Mat gray = GrayFromTexture(*job.frame);
            const FrameReport report = s.pipeline.Process(gray);
            const CameraIntrinsics intrinsics =
                IntrinsicsFor(gray.cols, gray.rows, job.fieldOfView);
            // Poses are worked out before the lock is taken, so Poll does not wait for them. A
            // pose may be missing, and the corners are kept even then.
            std::vector<Shared::Seen> seen;
            for (const TrackedNote& note : report.tracked) {
                const auto i = static_cast<std::size_t>(note.target);
                seen.push_back(
                    {s.names[i], s.generations[i],
                     PoseFromCorners(note.corners, s.pipeline.Target(note.target).pictureSize,
                                     s.widths[i], intrinsics),
                     note.corners, gray.size()});
            }
            std::lock_guard lock(s.mutex);
            // Indices become names and generations here, because a later removal can shift the
            // indices before Poll reads the events.
            for (const PipelineEvent& e : report.events) {
                const auto i = static_cast<std::size_t>(e.target);
                s.events.push_back({e.kind == PipelineEvent::Kind::Found
                                        ? TrackerReport::Kind::Found
                                        : TrackerReport::Kind::Lost,
                                    s.names[i], s.generations[i]});
            }
            // Events are appended but this is replaced: two pictures may finish between Polls, and
            // then each change counts but only the latest position does.
            s.seen = std::move(seen);
            break;
        }
        }
    } catch (const std::exception& error) {
        // Leaving the try block has already released the lock of the Frame case, so taking the
        // mutex again cannot deadlock.
        std::lock_guard lock(s.mutex);
        s.errors.push_back("image tracker: " + job.name + (job.name.empty() ? "" : ": ") +
                           error.what());
    }
}

void OpenCvTracker::HandNewestFrame() {
    if (!camera) {
        return;
    }
    std::shared_ptr<Texture> frame = camera->LatestFrame();
    // Pictures are told apart by pointer. Keeping the last one in `lastHanded` also keeps its
    // address from being reused by a new texture, which would then pass for the old one.
    if (frame && frame != lastHanded && frame->width > 0 && frame->height > 0) {
        lastHanded = frame;
        Job job;
        job.kind = Job::Kind::Frame;
        job.frame = std::move(frame);
        job.fieldOfView = camera->FieldOfView();
        Hand(std::move(job));
    }
}

// Collects what has finished, hands over the newest picture, and then builds the reports: found
// and lost first, poses after them. Only the collecting needs the lock.
std::vector<TrackerReport> OpenCvTracker::Poll() {
    if (!settings.ownThread) {
        HandNewestFrame(); // looked at here and now
    }
    std::vector<Shared::Event> events;
    std::vector<Shared::Seen> seen;
    std::vector<std::string> errors;
    std::vector<std::shared_ptr<Texture>> done;
    {
        std::lock_guard lock(shared->mutex);
        // Swapped out under the lock but released when Poll returns, so the textures are let go in
        // the calling thread and outside the lock.
        done.swap(shared->lookedAt);
        events.swap(shared->events);
        errors.swap(shared->errors);
        // Copied, not swapped: Outlines reads it between Polls, and a Poll without a new picture
        // needs it again.
        seen = shared->seen;
    }
    // The worker's reports of a picture always come in the Poll after the one that handed it,
    // however quick it is: it gets the newest picture once what it finished was collected.
    if (settings.ownThread) {
        HandNewestFrame();
    }
    for (const std::string& line : errors) {
        LogError(line);
    }
    const auto current = [&](const std::string& name, std::uint64_t generation) {
        const auto it = std::find_if(targets.begin(), targets.end(),
                                     [&](const ImageTarget& t) { return t.name == name; });
        return it != targets.end() &&
               generations[static_cast<std::size_t>(it - targets.begin())] == generation;
    };
    const auto reported = [&](const std::string& name) {
        return std::find_if(reportedTracked.begin(), reportedTracked.end(),
                            [&](const auto& t) { return t.first == name; });
    };
    std::vector<TrackerReport> reports;
    for (const Shared::Event& e : events) {
        if (!current(e.name, e.generation)) {
            continue; // about a target removed or registered again since
        }
        // Reports only real changes. Found followed by Lost in one Poll gives both reports and no
        // pose; a second Found for a tracked target gives nothing.
        const auto it = reported(e.name);
        if (e.kind == TrackerReport::Kind::Found && it == reportedTracked.end()) {
            // The starting pose stands in until one is computed, so a found target has something
            // to report at once.
            reportedTracked.emplace_back(e.name, TargetPose{Vec3(0, 0, 1), Quat()});
            reports.push_back(TrackerReport::Found(e.name));
        } else if (e.kind == TrackerReport::Kind::Lost && it != reportedTracked.end()) {
            reportedTracked.erase(it);
            reports.push_back(TrackerReport::Lost(e.name));
        }
    }
    for (const Shared::Seen& s : seen) {
        const auto it = reported(s.name);
        // Without a new pose the entry keeps its last one, which is then reported again.
        if (s.pose && it != reportedTracked.end() && current(s.name, s.generation)) {
            it->second = *s.pose;
        }
    }
    for (const ImageTarget& target : targets) {
        const auto it = reported(target.name);
        if (it != reportedTracked.end()) {
            reports.push_back(
                TrackerReport::Pose(target.name, it->second.position, it->second.rotation));
        }
    }
    return reports;
}

std::vector<TrackedOutline> OpenCvTracker::Outlines() const {
    // Copied under the lock, then filtered outside it, since `reportedTracked` is not shared with
    // the worker.
    std::vector<Shared::Seen> seen;
    {
        std::lock_guard lock(shared->mutex);
        seen = shared->seen;
    }
    std::vector<TrackedOutline> out;
    for (const Shared::Seen& s : seen) {
        // Outlines follow what Poll has reported: a target just seen but not yet reported as
        // found, or removed since, has none.
        const bool tracked = std::any_of(reportedTracked.begin(), reportedTracked.end(),
                                         [&](const auto& t) { return t.first == s.name; });
        if (tracked) {
            out.push_back({s.name, s.corners, s.frame});
        }
    }
    return out;
}

} // namespace platform

// The image tracker against the twelve note sides, beside the plain pipeline a user would write
// first (ORB, brute-force matching, ratio test and RANSAC on every frame). Frames are made up
// with a fixed seed: tilts of 0 to 60 degrees, any turn, 10 to 100 % of the frame's width,
// blur, noise, +-40 % light, glare, a finger over the note, tables and cluttered desks, frames
// without a note, still and moving sequences and four notes at once. TrackerQuality prints the
// table of figures (and keeps them as counters); the other benchmarks time one frame on one
// core and the start-up per target.
#include "platform/ar/NoteFixtures.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/TargetModelCache.h"
#include "platform/ar/TrackingPipeline.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <thread>

namespace {

using namespace platform;

// Every random choice for the frames comes from this one number, so both methods and every run
// meet the same cases. Changing it changes all the figures, and earlier results can no longer be
// compared with new ones.
constexpr std::uint64_t seed = 20240601;
// With twelve sides this gives 2400 frames showing a note, to which the 600 without one are added:
// 3000 single frames.
constexpr int framesPerSide = 200;
constexpr int framesWithoutNote = 600;
const cv::Size frameSize = artest::frameSize;

// --- The frames ------------------------------------------------------------------------------

struct ShownNote {
    // Index into Sides(). Targets are numbered in the same order, so a find is right when its
    // target equals this number. -1 means not set, and must be replaced before CornersOf or Render
    // uses it as an index.
    int side = -1;
    NotePlacement placement;
};

// The recipe for one frame, not its pixels. Render draws it when a thread comes to score it, so
// thousands of cases can be kept without holding thousands of pictures.
struct FrameCase {
    std::vector<ShownNote> notes;
    SceneLook look;
    bool clutter = false;
    std::uint64_t seed = 0;
};

// Frames to be shown to one method in order, as tracking carries over from each to the next. The
// kind decides which figures ScoreSequence fills.
struct Sequence {
    enum class Kind { Still, Moving, FourNotes };
    Kind kind = Kind::Still;
    std::vector<FrameCase> frames;
};

const std::vector<std::string>& Sides() {
    return artest::SideNames();
}

CameraIntrinsics Intrinsics() {
    return IntrinsicsFor(frameSize.width, frameSize.height);
}

// The true corners in the frame, from mapping the picture's own corners through the placement's
// homography. Finds are measured against such corners, and the random choices use them to keep
// notes in the frame.
Quad CornersOf(const ShownNote& note) {
    const cv::Size picture = artest::NoteBgr(Sides()[static_cast<std::size_t>(note.side)]).size();
    return ProjectCorners(PlacementHomography(note.placement, picture, Intrinsics()), picture);
}

// The upright box around the four corners. It starts from the first corner rather than from zero,
// so it is also right for a note partly or wholly at negative coordinates.
cv::Rect2f Bounds(const Quad& q) {
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const cv::Point2f& p : q) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// In view: at least nine tenths of the note inside the frame.
bool InView(const Quad& q) {
    const float w = static_cast<float>(frameSize.width - 1);
    const float h = static_cast<float>(frameSize.height - 1);
    return OverlapShare(q, Quad{cv::Point2f(0, 0), {w, 0}, {w, h}, {0, h}}) >= 0.9;
}

// A camera's faults, drawn at random for one frame of `corners`.
SceneLook RandomLook(cv::RNG& rng, const std::vector<Quad>& notes) {
    SceneLook look;
    // Each draw moves the shared generator on. Adding, removing or reordering one here changes
    // every case made after it, not just this look.
    look.brightness = rng.uniform(0.6, 1.4);
    // The whole-number form of uniform leaves out its upper bound, so this gives 0 or 1: about
    // half the frames have no blur.
    look.blurSigma = rng.uniform(0, 2) == 0 ? 0.0 : rng.uniform(0.3, 1.6);
    look.noiseSigma = rng.uniform(1.0, 6.0);
    for (const Quad& q : notes) {
        const double width = DrawnWidth(q);
        const cv::Point2f middle = (q[0] + q[2]) * 0.5f;
        if (rng.uniform(0.0, 1.0) < 0.3) {
            // Half of the note's edges, as seen from its middle. Factors of up to 0.8 either way
            // therefore keep the centre of the glare over the note and off its rim.
            const cv::Point2f across = (q[1] - q[0]) * (1.0f / 2.0f);
            const cv::Point2f down = (q[3] - q[0]) * (1.0f / 2.0f);
            look.glares.push_back(
                {middle + across * rng.uniform(-0.8f, 0.8f) + down * rng.uniform(-0.8f, 0.8f),
                 rng.uniform(0.06, 0.2) * width, rng.uniform(0.3, 0.9)});
        }
        if (rng.uniform(0.0, 1.0) < 0.3) {
            // A fingertip over the edge, reaching in by a tenth to a third of the note.
            const int edge = rng.uniform(0, 4);
            const cv::Point2f a = q[static_cast<std::size_t>(edge)];
            const cv::Point2f b = q[static_cast<std::size_t>((edge + 1) % 4)];
            const cv::Point2f at = a + (b - a) * rng.uniform(0.2f, 0.8f);
            cv::Point2f inwards = middle - at;
            const float reach = static_cast<float>(cv::norm(inwards));
            inwards *= 1.0f / reach;
            Finger finger;
            // The tip lies 0.2 to 0.6 of the way from the edge to the middle. The middle is itself
            // about half way across, hence the tenth to a third of the note.
            finger.tip = at + inwards * (reach * rng.uniform(0.2f, 0.6f));
            // The direction from the tip back out over the edge, in degrees: the inward vector is
            // negated before atan2.
            finger.angle = std::atan2(-inwards.y, -inwards.x) * 180.0 / CV_PI;
            // Grows with the note but never falls to nothing: a note 200 pixels wide gets a finger
            // 32 pixels wide, one of 64 pixels about 16.
            finger.width = 0.12 * width + 8;
            look.fingers.push_back(finger);
        }
    }
    return look;
}

// One side at random: size, turn and tilt, kept wholly inside the frame.
ShownNote RandomNote(cv::RNG& rng, int side) {
    ShownNote note;
    note.side = side;
    NotePlacement& p = note.placement;
    p.tilt = rng.uniform(0.0, 60.0);
    p.tiltDirection = rng.uniform(0.0, 360.0);
    p.rotation = rng.uniform(0.0, 360.0);
    p.width = rng.uniform(0.1, 1.0) * frameSize.width;
    // Placed in the middle for now, so that its size can be fitted to the frame before a position
    // is drawn.
    p.centre = {frameSize.width / 2.0, frameSize.height / 2.0};
    // A turned note can be taller or wider than the frame although its width alone fits. Each
    // round takes 4 % off, and forty rounds would leave about a fifth of the width.
    for (int shrink = 0; shrink < 40; ++shrink) {
        const cv::Rect2f b = Bounds(CornersOf(note));
        if (b.width <= frameSize.width - 8 && b.height <= frameSize.height - 8) {
            break;
        }
        p.width *= 0.96;
    }
    const cv::Rect2f b = Bounds(CornersOf(note));
    // The margin of 8 in the loop above leaves a range to draw from. In a frame 640 wide, a box of
    // 632 may have its middle between 319 and 321. The added thousandth keeps the upper bound from
    // meeting the lower by rounding.
    const double x = rng.uniform(b.width / 2 + 3.0, frameSize.width - b.width / 2 - 3 + 1e-3);
    const double y = rng.uniform(b.height / 2 + 3.0, frameSize.height - b.height / 2 - 3 + 1e-3);
    // Moves by the gap between the wanted and the present middle of the box. The position cannot
    // be assigned directly, because perspective can put the middle of a tilted note's box
    // somewhere other than the note's centre.
    p.centre += cv::Point2d(x - (b.x + b.width / 2), y - (b.y + b.height / 2));
    return note;
}

std::vector<FrameCase> SingleFrames() {
    cv::RNG rng(seed);
    std::vector<FrameCase> cases;
    const int sides = static_cast<int>(Sides().size());
    // The sides take turns, so each is shown in exactly framesPerSide frames whatever the random
    // draws give.
    for (int i = 0; i < framesPerSide * sides; ++i) {
        FrameCase c;
        c.notes.push_back(RandomNote(rng, i % sides));
        c.look = RandomLook(rng, {CornersOf(c.notes[0])});
        c.clutter = rng.uniform(0, 2) == 1;
        c.seed = rng.next();
        cases.push_back(c);
    }
    for (int i = 0; i < framesWithoutNote; ++i) {
        FrameCase c;
        // With no corners passed in, no glare or finger is drawn; only light, blur and noise vary.
        // Any find in these frames counts as spurious.
        c.look = RandomLook(rng, {});
        c.clutter = i % 2 == 1;
        c.seed = rng.next();
        cases.push_back(c);
    }
    return cases;
}

std::vector<Sequence> Sequences() {
    // A generator of its own, so that changing the number or the making of the single frames
    // leaves the sequences as they were.
    cv::RNG rng(seed + 1);
    std::vector<Sequence> all;
    const int sides = static_cast<int>(Sides().size());
    for (int s = 0; s < sides; ++s) {
        // Still: a note held on a table, the camera's noise changing every frame.
        Sequence still;
        still.kind = Sequence::Kind::Still;
        ShownNote note = RandomNote(rng, s);
        // Keeps the still notes within easier bounds than the single frames: tilted by at most 45
        // degrees and at least 200 pixels wide, since these sequences measure steadiness rather
        // than reach.
        note.placement.tilt = std::min(note.placement.tilt, 45.0);
        note.placement.width = std::max(note.placement.width, 200.0);
        const bool clutter = rng.uniform(0, 2) == 1;
        const std::uint64_t background = rng.next();
        SceneLook look;
        look.noiseSigma = rng.uniform(2.0, 5.0);
        look.blurSigma = rng.uniform(0.3, 1.0);
        look.brightness = rng.uniform(0.7, 1.3);
        for (int f = 0; f < 60; ++f) {
            // The note and look stay the same through all 60 frames and only the seed moves on.
            // Any movement of the tracked corners is therefore the method's own, which is what the
            // jitter figure needs.
            FrameCase c{{note}, look, clutter, background + static_cast<std::uint64_t>(f)};
            still.frames.push_back(c);
        }
        all.push_back(still);

        // Moving: the note comes in from one side, wanders, and leaves by the other.
        Sequence moving;
        moving.kind = Sequence::Kind::Moving;
        const double width = rng.uniform(200.0, 420.0);
        const double tilt = rng.uniform(0.0, 40.0);
        const double direction = rng.uniform(0.0, 360.0);
        const double turn = rng.uniform(0.0, 360.0);
        const double phase = rng.uniform(0.0, 6.28);
        const double from = rng.uniform(0, 2) == 0 ? -1.0 : 1.0;
        const std::uint64_t movingBackground = rng.next();
        const bool movingClutter = rng.uniform(0, 2) == 1;
        for (int f = 0; f < 90; ++f) {
            const double t = f / 30.0;
            ShownNote n;
            n.side = s;
            NotePlacement& p = n.placement;
            // Falls from 1 at frame 0 through 0.5 at frame 6 to 0 at frame 12. Its counterpart
            // below rises from 1/18 at frame 72 to 1 at frame 89, the last. Between them the note
            // only wanders.
            const double enter = f < 12 ? (12 - f) / 12.0 : 0.0;
            const double leave = f >= 72 ? (f - 71) / 18.0 : 0.0;
            // The two shifts have opposite signs, so the note crosses the view. With from = 1 it
            // starts 620 pixels to the left and ends 640 to the right; with -1 the other way
            // round.
            p.centre = {320 + 120 * std::sin(1.1 * t + phase) - from * 620 * enter +
                            from * 640 * leave,
                        240 + 70 * std::sin(0.8 * t + 2 * phase)};
            p.width = width * (1.0 + 0.2 * std::sin(0.6 * t));
            p.rotation = turn + 25 * std::sin(0.9 * t);
            // The swing of 12 degrees could take a small tilt below zero, so it is held at zero.
            p.tilt = std::max(0.0, tilt + 12 * std::sin(0.7 * t + phase));
            p.tiltDirection = direction;
            SceneLook l;
            l.noiseSigma = 3.0;
            l.blurSigma = 0.5;
            // Follows the speed of the sideways sway, whose sine has this cosine as its slope: 2
            // pixels where the note turns back and 4 where it sways fastest.
            l.motionBlurLength = 2.0 + 2.0 * std::abs(std::cos(1.1 * t + phase));
            l.motionBlurAngle = 0;
            moving.frames.push_back({{n}, l, movingClutter, movingBackground + f});
        }
        all.push_back(moving);
    }
    for (int s = 0; s < 6; ++s) {
        // Four notes on a table at once, the camera drifting a little.
        Sequence four;
        four.kind = Sequence::Kind::FourNotes;
        std::vector<ShownNote> notes;
        const cv::Point2d places[] = {{165, 125}, {475, 120}, {160, 360}, {480, 355}};
        for (int k = 0; k < 4; ++k) {
            ShownNote n;
            // Steps of five through twelve sides give four different ones each time: 0, 5, 10, 3
            // in the first sequence and 4, 9, 2, 7 in the second. They must differ, because
            // scoring tells the notes apart by their side.
            n.side = (s * 4 + k * 5) % sides;
            n.placement.centre = places[k];
            n.placement.width = rng.uniform(250.0, 290.0);
            // Nearly upright, or for about half the notes the same turned upside down.
            n.placement.rotation = rng.uniform(-15.0, 15.0) + (rng.uniform(0, 2) ? 180.0 : 0.0);
            n.placement.tilt = rng.uniform(0.0, 30.0);
            n.placement.tiltDirection = rng.uniform(0.0, 360.0);
            notes.push_back(n);
        }
        const std::uint64_t background = rng.next();
        for (int f = 0; f < 60; ++f) {
            // Each frame drifts from the starting places and not from the frame before, so the
            // offsets do not add up: at most 6 pixels across and 4 down, the same for all four
            // notes.
            std::vector<ShownNote> drifted = notes;
            for (ShownNote& n : drifted) {
                n.placement.centre += cv::Point2d(6 * std::sin(f / 15.0), 4 * std::cos(f / 20.0));
            }
            SceneLook l;
            l.noiseSigma = 3.0;
            l.blurSigma = 0.6;
            four.frames.push_back({drifted, l, false, background + f});
        }
        all.push_back(four);
    }
    return all;
}

// Draws the case and hands back the true corners through `corners`, in the order of c.notes.
// Scoring relies on that order when it uses one index for both.
cv::Mat Render(const FrameCase& c, std::vector<Quad>& corners) {
    std::vector<artest::PlacedNote> placed;
    for (const ShownNote& n : c.notes) {
        placed.push_back({Sides()[static_cast<std::size_t>(n.side)], n.placement});
    }
    artest::Frame frame = artest::MakeFrame(placed, c.look, c.seed, c.clutter);
    corners = frame.corners;
    return frame.gray;
}

// --- The two pipelines -----------------------------------------------------------------------

struct Seen {
    // The target's number, in the order of Sides(), so it can be compared directly with
    // ShownNote::side.
    int target = -1;
    Quad corners;
};

// What one frame of a sequence gave: `found` and `lost` hold only the changes since the frame
// before, `tracked` holds every note followed at this moment.
struct SequenceStep {
    std::vector<int> found;
    std::vector<int> lost;
    std::vector<Seen> tracked;
};

// What the scoring needs from a pipeline, so that both are judged by the same code. Single takes a
// frame by itself; Next depends on the frames before it, so StartSequence must come before the
// first frame of each sequence.
class Method {
public:
    virtual ~Method() = default;
    virtual std::vector<Seen> Single(const cv::Mat& gray) = 0;
    virtual void StartSequence() = 0;
    virtual SequenceStep Next(const cv::Mat& gray) = 0;
};

std::vector<std::shared_ptr<const TargetModel>>& Models() {
    // Built at the first call and kept for the whole run. Initialising a local static is
    // thread-safe, and the order of Sides() gives the targets their numbers.
    static std::vector<std::shared_ptr<const TargetModel>> models = [] {
        std::vector<std::shared_ptr<const TargetModel>> all;
        for (const std::string& name : Sides()) {
            all.push_back(artest::NoteModel(name));
        }
        return all;
    }();
    return models;
}

class Ours final : public Method {
public:
    // Makes the first pipeline, so that Single can be used on an object that has never been given
    // a sequence.
    Ours() { StartSequence(); }
    std::vector<Seen> Single(const cv::Mat& gray) override {
        std::vector<Seen> out;
        for (const Detection& d : pipeline->DetectOnce(gray)) {
            out.push_back({d.target, d.corners});
        }
        return out;
    }
    void StartSequence() override {
        // A new pipeline forgets every note followed so far, so one sequence cannot help or spoil
        // the next. This stays cheap in models, since the pipelines share those from Models()
        // instead of building them again.
        pipeline = std::make_unique<TrackingPipeline>();
        for (const auto& model : Models()) {
            pipeline->AddTarget(model);
        }
    }
    SequenceStep Next(const cv::Mat& gray) override {
        SequenceStep step;
        const FrameReport report = pipeline->Process(gray);
        for (const PipelineEvent& e : report.events) {
            (e.kind == PipelineEvent::Kind::Found ? step.found : step.lost).push_back(e.target);
        }
        for (const TrackedNote& n : report.tracked) {
            step.tracked.push_back({n.target, n.corners});
        }
        return step;
    }
    TrackingPipeline& Pipeline() { return *pipeline; }

private:
    std::unique_ptr<TrackingPipeline> pipeline;
};

// What a user writes first: ORB features of every picture, brute-force matching with Lowe's
// ratio test against each picture in turn, and a RANSAC homography, on every frame.
class Baseline final : public Method {
public:
    struct Target {
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        cv::Size size;
    };

    static const std::vector<Target>& Targets() {
        static const std::vector<Target> targets = [] {
            std::vector<Target> all;
            // Up to 1000 features for each picture, the same limit as for the frames.
            auto orb = cv::ORB::create(1000);
            for (const std::string& name : Sides()) {
                cv::Mat gray;
                cv::cvtColor(artest::NoteBgr(name), gray, cv::COLOR_BGR2GRAY);
                Target t;
                orb->detectAndCompute(gray, cv::noArray(), t.keypoints, t.descriptors);
                t.size = gray.size();
                all.push_back(std::move(t));
            }
            return all;
        }();
        return targets;
    }

    std::vector<Seen> Single(const cv::Mat& gray) override {
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        orb->detectAndCompute(gray, cv::noArray(), keypoints, descriptors);
        std::vector<Seen> out;
        // A frame without features, such as a very blurred one, has nothing to match and gives no
        // finds.
        if (descriptors.empty()) {
            return out;
        }
        for (std::size_t t = 0; t < Targets().size(); ++t) {
            const Target& target = Targets()[t];
            std::vector<std::vector<cv::DMatch>> pairs;
            // The frame's descriptors are the queries and the target's are the train set. That
            // decides the indices below: trainIdx picks a point in the picture and queryIdx one in
            // the frame.
            matcher.knnMatch(descriptors, target.descriptors, pairs, 2);
            std::vector<cv::Point2f> from;
            std::vector<cv::Point2f> to;
            for (const auto& p : pairs) {
                // Keeps a match only if it is clearly better than the runner-up: distances of 30
                // and 50 pass (30 < 37.5), 40 and 50 do not. The size is checked first, because
                // fewer than two neighbours may come back.
                if (p.size() == 2 && p[0].distance < 0.75f * p[1].distance) {
                    from.push_back(target.keypoints[static_cast<std::size_t>(p[0].trainIdx)].pt);
                    to.push_back(keypoints[static_cast<std::size_t>(p[0].queryIdx)].pt);
                }
            }
            if (from.size() < 10) {
                continue;
            }
            std::vector<uchar> inliers;
            // Maps the picture to the frame, so projecting the picture's corners gives the find.
            // Matches landing within 5 pixels count as inliers, and fewer than 15 of them reject
            // the target.
            const cv::Mat h = cv::findHomography(from, to, cv::RANSAC, 5.0, inliers);
            if (h.empty() || cv::countNonZero(inliers) < 15) {
                continue;
            }
            out.push_back({static_cast<int>(t), ProjectCorners(cv::Matx33d(h), target.size)});
        }
        return out;
    }
    void StartSequence() override { shown.clear(); }
    SequenceStep Next(const cv::Mat& gray) override {
        SequenceStep step;
        // No memory beyond the list of targets shown last time. A note missed in a single frame is
        // reported lost at once and found again in the next, which the flicker figure then counts.
        step.tracked = Single(gray);
        std::vector<int> now;
        for (const Seen& s : step.tracked) {
            now.push_back(s.target);
        }
        for (int t : now) {
            if (std::find(shown.begin(), shown.end(), t) == shown.end()) {
                step.found.push_back(t);
            }
        }
        for (int t : shown) {
            if (std::find(now.begin(), now.end(), t) == now.end()) {
                step.lost.push_back(t);
            }
        }
        shown = now;
        return step;
    }

private:
    // Held by the object and not shared: each scoring thread makes its own Baseline, so no two
    // threads use one detector.
    cv::Ptr<cv::ORB> orb = cv::ORB::create(1000);
    cv::BFMatcher matcher{cv::NORM_HAMMING};
    std::vector<int> shown;
};

// --- The figures -----------------------------------------------------------------------------

struct Figures {
    // Single frames.
    int bandFrames[4] = {};
    // Frames in which the side was found rightly, by tilt in bands of 15 degrees. The size arrays
    // do the same by tenths of the frame's width.
    int bandRight[4] = {};
    int sizeFrames[10] = {};
    int sizeRight[10] = {};
    std::vector<double> errors; // mean corner error of each right find
    int singleFrames = 0;
    int singleWrong = 0;
    // A find lying over no shown note. One lying over a note but naming another side counts as
    // wrong instead, so a find is never in both.
    int singleSpurious = 0;
    // Sequences.
    int sequenceFrames = 0;
    int sequenceWrong = 0;
    int sequenceSpurious = 0;
    // One value for each still sequence that was followed long enough; the mean comes from
    // dividing by jitterSequences.
    double jitterSum = 0;
    int jitterSequences = 0;
    std::vector<double> stillErrors;
    std::vector<double> movingErrors;
    std::vector<int> framesToFound; // 99: never found
    int lostWhileInView = 0;
    int extraFinds = 0;
    std::vector<int> lostAfterLeaving; // frames after leaving the view; 99: never
    int fourFrames = 0;
    int fourAllTracked = 0;
    double fourTrackedSum = 0;
    int fourWrong = 0;
};

// Which shown note a find is over, or -1.
int Over(const Quad& found, const std::vector<Quad>& notes) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Tested both ways round, since a small find inside a large note covers little of it yet
        // lies wholly within it. The first note that passes is returned, not the one with the
        // largest overlap.
        if (OverlapShare(found, notes[i]) > 0.2 || OverlapShare(notes[i], found) > 0.2) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ScoreSingle(Method& method, const FrameCase& c, Figures& f, std::mutex& lock) {
    std::vector<Quad> corners;
    const cv::Mat gray = Render(c, corners);
    const std::vector<Seen> seen = method.Single(gray);
    // Drawing and detecting are done by now, so the threads wait for each other only while adding
    // to the counters.
    std::lock_guard guard(lock);
    ++f.singleFrames;
    bool right = false;
    for (const Seen& s : seen) {
        const int over = Over(s.corners, corners);
        if (over < 0) {
            ++f.singleSpurious;
        } else if (s.target != c.notes[static_cast<std::size_t>(over)].side) {
            ++f.singleWrong;
        } else if (!right) {
            // Only the first right find of a frame is measured. A second one over the same note
            // adds neither an error nor a spurious find.
            right = true;
            f.errors.push_back(CornerError(s.corners, corners[static_cast<std::size_t>(over)]));
        }
    }
    if (!c.notes.empty()) {
        // A tilt of 37 degrees falls in band 2, and the limit keeps 60 itself in the last band.
        // The size goes by the width as drawn: 200 of 640 pixels gives 3, the row for 30-40 %.
        const int band = std::min(3, static_cast<int>(c.notes[0].placement.tilt / 15.0));
        const int size =
            std::clamp(static_cast<int>(DrawnWidth(corners[0]) / frameSize.width * 10), 0, 9);
        ++f.bandFrames[band];
        ++f.sizeFrames[size];
        if (right) {
            ++f.bandRight[band];
            ++f.sizeRight[size];
        }
    }
}

void ScoreSequence(Method& method, const Sequence& sequence, Figures& f, std::mutex& lock) {
    method.StartSequence();
    // Gathered here without the lock, because a sequence takes long to draw and follow; the totals
    // are added to the shared figures once at the end.
    Figures local;
    std::vector<Quad> stillCorners;
    // Frame numbers of four moments, each -1 until it happens and then kept, so that later repeats
    // do not overwrite the first.
    int inViewSince = -1;
    int foundAt = -1;
    int outOfViewSince = -1;
    int lostAt = -1;
    bool everFound = false;
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
        const FrameCase& c = sequence.frames[i];
        const int frame = static_cast<int>(i);
        std::vector<Quad> corners;
        const cv::Mat gray = Render(c, corners);
        const SequenceStep step = method.Next(gray);
        ++local.sequenceFrames;
        // Looks at the first note alone, so a sequence must show at least one in every frame.
        const bool inView = InView(corners[0]);
        // Only left and right are checked, as the moving note leaves sideways. It is gone once
        // none of its corners is between those two edges.
        const bool gone = std::all_of(corners[0].begin(), corners[0].end(), [](cv::Point2f p) {
            return p.x < 0 || p.x >= frameSize.width;
        });
        if (inView && inViewSince < 0) {
            inViewSince = frame;
        }
        // A moving note also starts outside the frame. Asking that it has been in view first keeps
        // that start from counting as its leaving.
        if (gone && inViewSince >= 0 && outOfViewSince < 0) {
            outOfViewSince = frame;
        }
        for (int t : step.found) {
            // The event carries only the target's number, so its place is looked up among the
            // notes tracked in the same frame. A find with no tracked note to go with it counts as
            // spurious.
            const auto it = std::find_if(step.tracked.begin(), step.tracked.end(),
                                         [&](const Seen& s) { return s.target == t; });
            const int over = it == step.tracked.end() ? -1 : Over(it->corners, corners);
            if (over < 0) {
                ++local.sequenceSpurious;
            } else if (t != c.notes[static_cast<std::size_t>(over)].side) {
                ++local.sequenceWrong;
            } else if (sequence.kind != Sequence::Kind::FourNotes) {
                // A find of the right note after an earlier one means it was dropped in between.
                // Only the first sets foundAt.
                if (everFound) {
                    ++local.extraFinds;
                }
                everFound = true;
                if (foundAt < 0) {
                    foundAt = frame;
                }
            }
        }
        for (int t : step.lost) {
            if (sequence.kind != Sequence::Kind::FourNotes && t == c.notes[0].side) {
                if (inView) {
                    ++local.lostWhileInView;
                }
                // Losses before the note has left do not set lostAt, so the delay is measured from
                // the moment it went out of the frame.
                if (outOfViewSince >= 0 && lostAt < 0) {
                    lostAt = frame;
                }
            }
        }
        if (sequence.kind == Sequence::Kind::FourNotes) {
            int tracked = 0;
            for (std::size_t n = 0; n < c.notes.size(); ++n) {
                tracked +=
                    std::any_of(step.tracked.begin(), step.tracked.end(), [&](const Seen& s) {
                        // The right side must also be in the right place. Over gets a list of just
                        // this note, so 0 means the find lies on it.
                        return s.target == c.notes[n].side && Over(s.corners, {corners[n]}) == 0;
                    });
            }
            // The first ten frames are left out of the figures for four notes, as time to find
            // them all.
            if (frame >= 10) {
                ++local.fourFrames;
                local.fourTrackedSum += tracked;
                local.fourAllTracked += tracked == 4;
            }
            continue;
        }
        for (const Seen& s : step.tracked) {
            if (s.target != c.notes[0].side) {
                continue;
            }
            const double error = CornerError(s.corners, corners[0]);
            if (sequence.kind == Sequence::Kind::Still) {
                // Still notes are measured in every tracked frame, moving ones only while in view.
                // The corners are kept as well, for the jitter below.
                local.stillErrors.push_back(error);
                stillCorners.push_back(s.corners);
            } else if (inView) {
                local.movingErrors.push_back(error);
            }
        }
    }
    // A sequence followed for fewer than ten frames gives no jitter value and is not counted in
    // the mean.
    if (sequence.kind == Sequence::Kind::Still && stillCorners.size() >= 10) {
        // Root mean square distance of each corner from where it is on average.
        double squares = 0;
        for (int k = 0; k < 4; ++k) {
            cv::Point2d mean(0, 0);
            for (const Quad& q : stillCorners) {
                mean += cv::Point2d(q[static_cast<std::size_t>(k)]);
            }
            mean *= 1.0 / static_cast<double>(stillCorners.size());
            for (const Quad& q : stillCorners) {
                const cv::Point2d d = cv::Point2d(q[static_cast<std::size_t>(k)]) - mean;
                squares += d.dot(d);
            }
        }
        // Each corner has its own mean, so a steady offset from the truth adds nothing here; it
        // shows in stillErrors instead. Corners that swing 0.1 pixel to either side of their mean
        // give 0.1.
        local.jitterSum = std::sqrt(squares / (4.0 * static_cast<double>(stillCorners.size())));
        local.jitterSequences = 1;
    }
    std::lock_guard guard(lock);
    f.sequenceFrames += local.sequenceFrames;
    f.sequenceWrong += local.sequenceWrong;
    f.sequenceSpurious += local.sequenceSpurious;
    f.jitterSum += local.jitterSum;
    f.jitterSequences += local.jitterSequences;
    f.stillErrors.insert(f.stillErrors.end(), local.stillErrors.begin(), local.stillErrors.end());
    f.movingErrors.insert(f.movingErrors.end(), local.movingErrors.begin(),
                          local.movingErrors.end());
    f.lostWhileInView += local.lostWhileInView;
    f.extraFinds += local.extraFinds;
    f.fourFrames += local.fourFrames;
    f.fourAllTracked += local.fourAllTracked;
    f.fourTrackedSum += local.fourTrackedSum;
    // Both delays count the first frame as one. In view from frame 8 and found at frame 9 gives 2;
    // out of view at 78 and lost at 80 gives 3. A value of 99 stands for never.
    if (sequence.kind == Sequence::Kind::Moving) {
        // Found at or before the first frame in view counts as found in one frame.
        f.framesToFound.push_back(foundAt < 0 ? 99 : std::max(1, foundAt - inViewSince + 1));
        f.lostAfterLeaving.push_back(
            lostAt < 0 || outOfViewSince < 0 ? 99 : lostAt - outOfViewSince + 1);
    }
}

template <class M> Figures Measure() {
    // Each method's instance of this template has its own copy of these lists, but the fixed seeds
    // make the copies equal, so both methods are scored on the same cases.
    static const std::vector<FrameCase> singles = SingleFrames();
    static const std::vector<Sequence> sequences = Sequences();
    Models(); // built before the threads start
    Baseline::Targets();
    Figures figures;
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    const std::size_t jobs = singles.size() + sequences.size();
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the number is not known; one thread is then started.
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back([&] {
            // One object for each thread, as following a sequence changes its state. The cases and
            // the reference features are shared and only read.
            M method;
            // The atomic counter gives each job to exactly one thread. It runs past `jobs` by one
            // for each thread, which is how they learn to stop.
            for (std::size_t job; (job = next++) < jobs;) {
                if (job < sequences.size()) {
                    // The long ones first, so that no thread is left with them at the end.
                    ScoreSequence(method, sequences[job], figures, lock);
                } else {
                    ScoreSingle(method, singles[job - sequences.size()], figures, lock);
                }
            }
        });
    }
    for (std::thread& t : threads) {
        // All threads must end before `figures` and `lock` go out of scope, since they use them by
        // reference. They finish in no fixed order, so the order within the error lists can differ
        // between runs.
        t.join();
    }
    return figures;
}

double Percent(int part, int whole) {
    // An empty group gives 0 rather than a division by zero; a row of 0 can therefore also mean
    // that there were no such frames.
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double Within(const std::vector<double>& values, double limit) {
    const auto n = std::count_if(values.begin(), values.end(), [&](double v) { return v < limit; });
    return values.empty() ? 0.0
                          : 100.0 * static_cast<double>(n) / static_cast<double>(values.size());
}

struct Row {
    std::string name;
    double ours;
    double baseline;
    std::string unit;
    std::string goal;
};

// Turns the counts of both methods into printable rows. The order of the first five matters:
// TrackerQuality reads row 3 (45-60 degrees) and row 4 (0-45 degrees) by position, so a row put
// before them would change those counters.
std::vector<Row> Rows(const Figures& a, const Figures& b) {
    std::vector<Row> rows;
    const char* bands[] = {"0-15", "15-30", "30-45", "45-60"};
    for (int i = 0; i < 4; ++i) {
        rows.push_back({std::string("right side, tilt ") + bands[i] + " deg",
                        Percent(a.bandRight[i], a.bandFrames[i]),
                        Percent(b.bandRight[i], b.bandFrames[i]), "%", i < 3 ? ">= 99" : ">= 95"});
    }
    // Adds up the counts before dividing, so that each frame weighs the same even if the bands
    // hold different numbers of frames.
    const auto upTo45 = [](const Figures& f) {
        return Percent(f.bandRight[0] + f.bandRight[1] + f.bandRight[2],
                       f.bandFrames[0] + f.bandFrames[1] + f.bandFrames[2]);
    };
    rows.push_back({"right side, tilt 0-45 deg", upTo45(a), upTo45(b), "%", ">= 99"});
    // Starts at 1: notes drawn narrower than a tenth of the frame get no row of their own, though
    // they still count in the rows by tilt.
    for (int i = 1; i < 10; ++i) {
        const int lo = i * 10;
        const int hi = i == 9 ? 100 : lo + 10;
        rows.push_back({"right side, width " + std::to_string(lo) + "-" + std::to_string(hi) + " %",
                        Percent(a.sizeRight[i], a.sizeFrames[i]),
                        Percent(b.sizeRight[i], b.sizeFrames[i]), "%", ""});
    }
    rows.push_back(
        {"right finds within 5 px", Within(a.errors, 5.0), Within(b.errors, 5.0), "%", ">= 97"});
    rows.push_back({"mean corner error, right finds", Mean(a.errors), Mean(b.errors), "px", "< 1"});
    rows.push_back({"static jitter of the corners", a.jitterSum / std::max(1, a.jitterSequences),
                    b.jitterSum / std::max(1, b.jitterSequences), "px", "< 0.15"});
    rows.push_back(
        {"mean corner error, still notes", Mean(a.stillErrors), Mean(b.stillErrors), "px", ""});
    rows.push_back(
        {"mean corner error, moving notes", Mean(a.movingErrors), Mean(b.movingErrors), "px", ""});
    // Two figures from one list. The mean takes a never-found 99 as 30, so that one miss does not
    // swamp it: eleven notes found in 1 frame and one never give 41 / 12, about 3.4. The other is
    // the share found within two frames.
    const auto toFound = [](const Figures& f, bool mean) {
        if (mean) {
            double sum = 0;
            for (int v : f.framesToFound) {
                sum += std::min(v, 30);
            }
            return f.framesToFound.empty() ? 0.0
                                           : sum / static_cast<double>(f.framesToFound.size());
        }
        const auto n = std::count_if(f.framesToFound.begin(), f.framesToFound.end(),
                                     [](int v) { return v <= 2; });
        return Percent(static_cast<int>(n), static_cast<int>(f.framesToFound.size()));
    };
    rows.push_back({"frames to found (mean, never = 30)", toFound(a, true), toFound(b, true),
                    "frames", "<= 2"});
    rows.push_back({"notes found within 2 frames", toFound(a, false), toFound(b, false), "%", ""});
    const auto slowest = [](const Figures& f) {
        // The check for an empty list is needed, as max_element would then return the end, which
        // must not be read.
        return f.framesToFound.empty() ? 0.0
                                       : static_cast<double>(*std::max_element(
                                             f.framesToFound.begin(), f.framesToFound.end()));
    };
    rows.push_back({"frames to found, slowest (never = 99)", slowest(a), slowest(b), "frames", ""});
    rows.push_back({"lost while in view", static_cast<double>(a.lostWhileInView),
                    static_cast<double>(b.lostWhileInView), "reports", "0"});
    rows.push_back({"found again (flicker)", static_cast<double>(a.extraFinds),
                    static_cast<double>(b.extraFinds), "reports", "0"});
    const auto perThousand = [](int n, int frames) {
        return frames > 0 ? 1000.0 * n / frames : 0.0;
    };
    rows.push_back({"wrong sides per 1000 frames (single)",
                    perThousand(a.singleWrong, a.singleFrames),
                    perThousand(b.singleWrong, b.singleFrames), "", "< 1 with spurious"});
    rows.push_back({"spurious finds per 1000 frames (single)",
                    perThousand(a.singleSpurious, a.singleFrames),
                    perThousand(b.singleSpurious, b.singleFrames), "", ""});
    rows.push_back({"wrong or spurious founds per 1000 frames (sequences)",
                    perThousand(a.sequenceWrong + a.sequenceSpurious, a.sequenceFrames),
                    perThousand(b.sequenceWrong + b.sequenceSpurious, b.sequenceFrames), "",
                    "< 1"});
    rows.push_back({"four notes: notes tracked (mean of 4)",
                    a.fourFrames ? a.fourTrackedSum / a.fourFrames : 0.0,
                    b.fourFrames ? b.fourTrackedSum / b.fourFrames : 0.0, "", "4"});
    rows.push_back({"four notes: frames with all four", Percent(a.fourAllTracked, a.fourFrames),
                    Percent(b.fourAllTracked, b.fourFrames), "%", ""});
    return rows;
}

void TrackerQuality(benchmark::State& state) {
    // Keeps OpenCV from starting threads of its own. Measure already runs one thread for each
    // core, and more would only compete with them.
    cv::setNumThreads(1);
    Figures ours;
    Figures baseline;
    for (auto _ : state) {
        ours = Measure<Ours>();
        baseline = Measure<Baseline>();
    }
    const std::vector<Row> rows = Rows(ours, baseline);
    std::printf("\n%-52s %10s %10s  %-8s %s\n", "figure", "ours", "baseline", "unit", "goal");
    for (const Row& r : rows) {
        std::printf("%-52s %10.2f %10.2f  %-8s %s\n", r.name.c_str(), r.ours, r.baseline,
                    r.unit.c_str(), r.goal.c_str());
    }
    std::printf("(%d single frames, %d of them without a note; %d sequence frames)\n\n",
                ours.singleFrames, framesWithoutNote, ours.sequenceFrames);
    state.counters["right_0_45"] = rows[4].ours;
    state.counters["right_45_60"] = rows[3].ours;
    state.counters["within_5px"] = Within(ours.errors, 5.0);
    state.counters["mean_error_px"] = Mean(ours.errors);
    state.counters["jitter_px"] = ours.jitterSum / std::max(1, ours.jitterSequences);
    std::size_t memory = 0;
    for (const auto& model : Models()) {
        memory += model->MemoryBytes();
    }
    // A fresh pipeline with every target added and no frame processed; its memory is shared out
    // evenly over the targets.
    Ours probe;
    state.counters["memory_per_target_kB"] =
        static_cast<double>(probe.Pipeline().MemoryBytes()) / Models().size() / 1024.0;
}
// One iteration is the whole experiment, and repeating it would give the same cases again, so the
// library is told not to choose the number itself.
BENCHMARK(TrackerQuality)->Iterations(1)->Unit(benchmark::kSecond);

// --- Time on one core ------------------------------------------------------------------------

std::vector<cv::Mat> TimingFrames() {
    // Drawn once and kept, so both methods are timed on the same pictures and drawing is not part
    // of the timing.
    static const std::vector<cv::Mat> frames = [] {
        std::vector<cv::Mat> all;
        const std::vector<FrameCase> singles = SingleFrames();
        for (std::size_t i = 0; i < 48; ++i) {
            std::vector<Quad> corners;
            // The stride of 53 spreads the 48 frames over the 3000 cases. As 53 leaves 5 when
            // divided by 12, all twelve sides come up, and the last two picks (2438 and 2491) are
            // frames without a note.
            all.push_back(Render(singles[i * 53 % singles.size()], corners));
        }
        return all;
    }();
    return frames;
}

template <class M> void DetectFrame(benchmark::State& state) {
    cv::setNumThreads(1);
    Models();
    M method;
    const std::vector<cv::Mat> frames = TimingFrames();
    std::size_t i = 0;
    for (auto _ : state) {
        // Goes round the frames again when there are more iterations than pictures, so the time is
        // a mean over easy and hard ones.
        benchmark::DoNotOptimize(method.Single(frames[i++ % frames.size()]));
    }
}
BENCHMARK(DetectFrame<Ours>)->Name("DetectFrame/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectFrame<Baseline>)->Name("DetectFrame/baseline")->Unit(benchmark::kMillisecond);

// Following notes already found, frame after frame (detection put off for the measurement).
void TrackFrame(benchmark::State& state) {
    cv::setNumThreads(1);
    const int notes = static_cast<int>(state.range(0));
    const std::vector<Sequence> sequences = Sequences();
    const Sequence* source = nullptr;
    for (const Sequence& s : sequences) {
        // Takes the first sequence of the fitting kind. Only 1 and 4 are valid arguments: any
        // other would leave `source` null, and it is used below without a check.
        if ((notes == 1 && s.kind == Sequence::Kind::Moving) ||
            (notes == 4 && s.kind == Sequence::Kind::FourNotes)) {
            source = &s;
            break;
        }
    }
    std::vector<cv::Mat> frames;
    // In a moving sequence the note has come in by frame 12 and starts to leave at 72, so these
    // frames show it wandering only. That gives 55 frames, or 45 from a four-note sequence, which
    // ends at 60.
    for (std::size_t f = 15; f < 70 && f < source->frames.size(); ++f) {
        std::vector<Quad> corners;
        frames.push_back(Render(source->frames[f], corners));
    }
    PipelineSettings settings;
    // An interval no run reaches, so regular detection does not mix with the time for following.
    settings.detectEvery = 1 << 30;
    TrackingPipeline pipeline(settings);
    for (const auto& model : Models()) {
        pipeline.AddTarget(model);
    }
    // Find them first, going back and forth so the motion stays smooth.
    for (int warm = 0; warm < 8; ++warm) {
        pipeline.Process(frames[static_cast<std::size_t>(warm)]);
    }
    // Carries on from the last warm-up frame, so the first timed frame is the next step of the
    // same motion.
    std::size_t i = 8;
    int step = 1;
    std::size_t tracked = 0;
    for (auto _ : state) {
        const FrameReport report = pipeline.Process(frames[i]);
        tracked += report.tracked.size();
        // A frame that ran a detection would spoil the mean, so the benchmark ends with an error
        // instead of reporting a mixed time.
        if (report.detectionRan) {
            state.SkipWithError("a note was lost: the frame timed a detection");
            break;
        }
        // Turns round at both ends instead of jumping back to the start, where the sudden move
        // could lose the note. With 55 frames the order is 53, 54, 53 at one end and 1, 0, 1 at
        // the other.
        if (i + 1 >= frames.size() || (i == 0 && step < 0)) {
            step = -step;
        }
        // Worked out as a signed number, because step can be -1 and the index is unsigned.
        i = static_cast<std::size_t>(static_cast<long>(i) + step);
    }
    // The library divides the sum by the iterations, which gives the mean number of notes followed
    // in a frame. A value below the argument shows that the time covers fewer notes than asked
    // for.
    state.counters["notes"] =
        benchmark::Counter(static_cast<double>(tracked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TrackFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Start-up: what adding one target costs, from its picture, and from the feature cache.
void AddTarget(benchmark::State& state) {
    cv::setNumThreads(1);
    const bool cached = state.range(0) == 1;
    testsupport::TempDirectory folder;
    std::vector<cv::Mat> pictures;
    for (const std::string& name : Sides()) {
        cv::Mat gray;
        cv::cvtColor(artest::NoteBgr(name), gray, cv::COLOR_BGR2GRAY);
        // The grey pictures are made before the timing, so decoding and colour conversion are not
        // part of the cost of a target.
        pictures.push_back(gray);
    }
    TargetModelCache cache(folder.Path());
    if (cached) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Loads every picture once before the timing, so that the timed loads are repeats of
            // pictures the cache has already met.
            cache.Load(Sides()[i], pictures[i]);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the sides in turn, so the time for one target is a mean over the pictures, whose
        // cost can differ.
        const std::size_t k = i++ % pictures.size();
        if (cached) {
            benchmark::DoNotOptimize(cache.Load(Sides()[k], pictures[k]));
        } else {
            benchmark::DoNotOptimize(BuildTargetModel(Sides()[k], pictures[k]));
        }
    }
}
BENCHMARK(AddTarget)->Arg(0)->Arg(1)->ArgNames({"cached"})->Unit(benchmark::kMillisecond);

} // namespace

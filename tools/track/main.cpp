// fajovia-track --targets DIR [--sequence] [--draw DIR] [--cache DIR] FRAME...
//
// Runs the image tracker over picture files. Every JPEG or PNG picture in the targets folder is
// a target, named after its file without the extension. One line per frame: the frame as
// given, then for each target seen its name and its four corners in frame pixels (the target
// picture's top-left, top-right, bottom-right and bottom-left), or the word "none". Without
// --sequence each frame is looked at afresh; with it the frames are one video (notes are found
// after agreeing frames, followed, and their corners smoothed). --draw writes each frame with
// the outlines into a folder, for a person to look at; --cache keeps the targets' features in a
// folder between runs, which makes the start much quicker. Exit status 2, with a message, for a
// targets folder without pictures, a picture that cannot be read or a wrong command line.
#include "platform/ar/CvImage.h"
#include "platform/ar/PictureFolderCamera.h"
#include "platform/ar/TargetModelCache.h"
#include "platform/ar/TrackingPipeline.h"
#include "platform/media/ImageDecoding.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Quad;

constexpr const char* usage =
    "usage: fajovia-track --targets DIR [--sequence] [--draw DIR] [--cache DIR] FRAME...\n";

struct Failure {
    std::string message;
    bool wrongCommandLine = false;
};

struct Options {
    fs::path targets;
    bool sequence = false;
    std::optional<fs::path> draw;
    std::optional<fs::path> cache;
    std::vector<std::string> frames;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    bool haveTargets = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            std::exit(0);
        } else if (arg == "--targets" || arg == "--draw" || arg == "--cache") {
            if (i + 1 >= argc) {
                throw Failure{arg + " needs a folder", true};
            }
            const fs::path folder = argv[++i];
            if (arg == "--targets") {
                options.targets = folder;
                haveTargets = true;
            } else if (arg == "--draw") {
                options.draw = folder;
            } else {
                options.cache = folder;
            }
        } else if (arg == "--sequence") {
            options.sequence = true;
        } else if (arg.starts_with("--")) {
            throw Failure{"unknown option " + arg, true};
        } else {
            options.frames.push_back(arg);
        }
    }
    if (!haveTargets) {
        throw Failure{"--targets DIR is required", true};
    }
    if (options.frames.empty()) {
        throw Failure{"no frames given", true};
    }
    return options;
}

std::string Line(const std::string& frame, const platform::TrackingPipeline& pipeline,
                 const std::vector<std::pair<int, Quad>>& seen) {
    std::ostringstream out;
    out << frame;
    if (seen.empty()) {
        out << " none";
    }
    char number[32];
    for (const auto& [target, corners] : seen) {
        out << ' ' << pipeline.Target(target).name;
        for (const cv::Point2f& c : corners) {
            std::snprintf(number, sizeof(number), " %.2f %.2f", c.x, c.y);
            out << number;
        }
    }
    return out.str();
}

void Draw(const fs::path& folder, const std::string& frame, const cv::Mat& gray,
          const platform::TrackingPipeline& pipeline,
          const std::vector<std::pair<int, Quad>>& seen) {
    cv::Mat picture;
    cv::cvtColor(gray, picture, cv::COLOR_GRAY2BGR);
    for (const auto& [target, corners] : seen) {
        std::vector<cv::Point> outline;
        for (const cv::Point2f& c : corners) {
            outline.emplace_back(cvRound(c.x), cvRound(c.y));
        }
        cv::polylines(picture, outline, true, cv::Scalar(40, 220, 40), 2, cv::LINE_AA);
        cv::circle(picture, outline[0], 5, cv::Scalar(40, 40, 230), cv::FILLED, cv::LINE_AA);
        cv::putText(picture, pipeline.Target(target).name, outline[0] + cv::Point(6, -6),
                    cv::FONT_HERSHEY_SIMPLEX, 0.6, cv::Scalar(40, 220, 40), 2, cv::LINE_AA);
    }
    fs::create_directories(folder);
    platform::WritePng(folder / (fs::path(frame).stem().string() + ".png"),
                       platform::TextureFromMat(picture));
}

int Run(const Options& options) {
    const std::vector<fs::path> pictures = platform::PicturesIn(options.targets);
    if (pictures.empty()) {
        throw Failure{"no JPEG or PNG pictures in the targets folder " + options.targets.string()};
    }
    std::vector<cv::Mat> grays;
    for (const fs::path& path : pictures) {
        try {
            grays.push_back(platform::ReadGrayPicture(path));
        } catch (const std::exception& error) {
            throw Failure{std::string("unusable target picture ") + error.what()};
        }
    }
    // Finding a target's features is the slow part of the start: all targets at once.
    std::vector<std::shared_ptr<platform::TargetModel>> models(pictures.size());
    std::vector<std::string> failures(pictures.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(pictures.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const std::string name = pictures[k].stem().string();
            try {
                models[k] = std::make_shared<platform::TargetModel>(
                    options.cache ? platform::TargetModelCache(*options.cache).Load(name, grays[k])
                                  : platform::BuildTargetModel(name, grays[k]));
            } catch (const std::exception& error) {
                failures[k] = error.what();
            }
        }
    });
    platform::TrackingPipeline pipeline;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        if (!failures[k].empty()) {
            throw Failure{"unusable target picture " + pictures[k].string() + ": " + failures[k]};
        }
        pipeline.AddTarget(models[k]);
    }
    for (const std::string& frame : options.frames) {
        cv::Mat gray;
        try {
            gray = platform::ReadGrayPicture(frame);
        } catch (const std::exception& error) {
            throw Failure{std::string("unreadable frame: ") + error.what()};
        }
        std::vector<std::pair<int, Quad>> seen;
        if (options.sequence) {
            for (const platform::TrackedNote& note : pipeline.Process(gray).tracked) {
                seen.emplace_back(note.target, note.corners);
            }
        } else {
            for (const platform::Detection& d : pipeline.DetectOnce(gray)) {
                seen.emplace_back(d.target, d.corners);
            }
            std::sort(seen.begin(), seen.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        std::cout << Line(frame, pipeline, seen) << '\n' << std::flush;
        if (options.draw) {
            Draw(*options.draw, frame, gray, pipeline, seen);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const Failure& failure) {
        std::cerr << "fajovia-track: " << failure.message << '\n';
        if (failure.wrongCommandLine) {
            std::cerr << usage;
        }
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "fajovia-track: " << error.what() << '\n';
        return 2;
    }
}

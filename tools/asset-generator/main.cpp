// fajovia-assets OUT_RESOURCES OUT_CONTENT SOURCE_ASSETS
// Draws every built-in picture, frame, icon and sound into OUT_RESOURCES and the shipped
// pictures (animated elements) into OUT_CONTENT, from the catalogue SOURCE_ASSETS/bills.json.
// The output depends only on the catalogue and the font files: every random choice is seeded
// by a fixed name.

#include "arscenes/SceneArtJobs.h"
#include "interface/Interface.h"
#include "interface/StartupFrames.h"
#include "io/ImageFiles.h"
#include "io/ShippedCatalogue.h"
#include "notes/ContactSheet.h"
#include "notes/NotePictures.h"
#include "sounds/Sounds.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Job = std::function<void()>;

// Runs independent jobs on all cores; returns the error texts of the jobs that failed.
std::vector<std::string> RunJobs(const std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard lock(errorsMutex);
                errors.push_back(e.what());
            }
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < n; ++i) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return errors;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: fajovia-assets OUT_RESOURCES OUT_CONTENT SOURCE_ASSETS\n";
        return 2;
    }
    using namespace assetgen;
    const OutputDirs out{argv[1], argv[2]};
    const std::filesystem::path source = argv[3];
    std::vector<NoteSpec> notes;
    try {
        notes = ReadShippedCatalogue(source / "bills.json");
    } catch (const std::exception& e) {
        std::cerr << "fajovia-assets: " << e.what() << "\n";
        return 1;
    }
    std::vector<NoteViews> views(notes.size());
    std::vector<Job> jobs;
    // The heaviest jobs first, so that the cores finish together.
    for (size_t i = 0; i < notes.size(); ++i) {
        for (Job& job : NotePictureJobs(notes[i], out, views[i])) {
            jobs.push_back(std::move(job));
        }
    }
    SceneArtStore sceneArt;
    for (Job& job : SceneArtJobs(out, sceneArt)) {
        jobs.push_back(std::move(job));
    }
    for (auto* more : {&InterfaceJobs, &StartupFrameJobs, &SoundJobs}) {
        for (Job& job : (*more)(out)) {
            jobs.push_back(std::move(job));
        }
    }
    std::vector<std::string> errors = RunJobs(jobs);
    if (errors.empty()) {
        try {
            WritePng(out.resources / "Textures/Bills/contact-sheet.png",
                     MakeContactSheet(notes, views).ToPixels());
            WritePng(out.resources / "Textures/ARScenes/art-sheet.png",
                     MakeSceneArtSheet(sceneArt).ToPixels());
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& e : errors) {
        std::cerr << "fajovia-assets: " << e << "\n";
    }
    return errors.empty() ? 0 : 1;
}

// fajovia-assets OUT_RESOURCES OUT_CONTENT SOURCE_ASSETS
// Draws every built-in picture, frame, icon and sound into OUT_RESOURCES and the shipped
// pictures (animated elements, AR targets) into OUT_CONTENT, from the catalogue
// SOURCE_ASSETS/bills.json. The output depends only on the catalogue: every random choice is
// seeded by a fixed name.

#include "ContactSheet.h"
#include "ImageFiles.h"
#include "Interface.h"
#include "NotePictures.h"
#include "ShippedCatalogue.h"
#include "Sounds.h"
#include "StartupFrames.h"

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
    for (size_t i = 0; i < notes.size(); ++i) {
        jobs.push_back([&, i] { views[i] = MakeNotePictures(notes[i], out); });
    }
    for (Job& job : InterfaceJobs(out)) {
        jobs.push_back(std::move(job));
    }
    for (Job& job : StartupFrameJobs(out)) {
        jobs.push_back(std::move(job));
    }
    for (Job& job : SoundJobs(out)) {
        jobs.push_back(std::move(job));
    }
    std::vector<std::string> errors = RunJobs(jobs);
    if (errors.empty()) {
        try {
            WritePng(out.resources / "Textures/Bills/contact-sheet.png",
                     MakeContactSheet(notes, views));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& e : errors) {
        std::cerr << "fajovia-assets: " << e << "\n";
    }
    return errors.empty() ? 0 : 1;
}

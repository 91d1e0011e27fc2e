/*
 * Plays a folder back as a camera: Start lists the pictures and shows the first, each Update
 * decodes the one at `next` and moves on, wrapping at the end. Decoding happens inside Update, on
 * the calling thread, and Stop drops the current frame.
 */
#include "platform/ar/PictureFolderCamera.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code a missing folder yields an empty list instead of an exception, which
    // Start then reports.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) {
            continue;
        }
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".jpg" || extension == ".jpeg" || extension == ".png") {
            found.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting makes playback repeatable. Names compare as text:
    // "10.png" comes before "2.png".
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return found;
}

bool PictureFolderCamera::Start() {
    pictures = PicturesIn(folder);
    if (pictures.empty()) {
        LogError("camera: no JPEG or PNG pictures in " + folder.string());
        return false;
    }
    next = 0;
    running = true;
    Update();
    return true;
}

void PictureFolderCamera::Stop() {
    running = false;
    frame.reset();
}

void PictureFolderCamera::Update() {
    if (!running) {
        return;
    }
    // At most one pass over the folder, so that a folder of broken files cannot stall a frame.
    for (std::size_t tries = 0; tries < pictures.size(); ++tries) {
        const std::filesystem::path& path = pictures[next];
        // Advancing before the decode means that a file that throws is already passed; if all of
        // them throw, the previous frame stays.
        next = (next + 1) % pictures.size();
        try {
            auto picture = CameraPicture(DecodeImage(ReadFile(path)));
            picture->name = path.filename().string();
            frame = std::move(picture);
            return;
        } catch (const std::exception& error) {
            LogError("camera: skipping " + path.string() + ": " + error.what());
        }
    }
}

} // namespace platform

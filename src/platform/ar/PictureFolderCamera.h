// A camera that shows the pictures of a folder (JPEG and PNG, in name order), one per frame
// and then again from the first: a recorded sequence played back as if it were live.
#pragma once

#include "platform/ar/Camera.h"

#include <filesystem>
#include <vector>

namespace platform {

class PictureFolderCamera final : public Camera {
public:
    explicit PictureFolderCamera(std::filesystem::path folder) : folder(std::move(folder)) {}

    // False, with an error line, for a folder that is missing or holds no pictures.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return running; }
    // Shows the next picture; one that cannot be read is skipped with an error line.
    void Update() override;
    std::shared_ptr<Texture> LatestFrame() const override { return running ? frame : nullptr; }

    const std::vector<std::filesystem::path>& Pictures() const { return pictures; }

private:
    std::filesystem::path folder;
    std::vector<std::filesystem::path> pictures;
    std::size_t next = 0;
    bool running = false;
    std::shared_ptr<Texture> frame;
};

// The JPEG and PNG files directly in `folder`, in name order; empty when there is none or the
// folder cannot be read.
std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder);

} // namespace platform

/*
 * Holds steps shared by backends: the default font's path, PNG screenshots, and input, where
 * events and the script go before the frame is built.
 */
#include "platform/backend/Backend.h"

#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

namespace platform {

std::filesystem::path DefaultFontPath() {
    return ResourcesDirectory() / "Fonts" / "DejaVuSans.ttf";
}

void Backend::InputStep(float deltaTime, double realTime) {
    PollEvents();
    script.Step(deltaTime);
    collector.BuildFrame(realTime);
}

void Backend::SaveScreenshot(const std::filesystem::path& path) {
    WritePng(path, GetRenderer().ReadPixels());
}

} // namespace platform

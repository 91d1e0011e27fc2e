#include "platform/compose/Backend.h"

#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

namespace platform {

std::filesystem::path DefaultFontPath() {
    return ResourcesDirectory() / "Fonts" / "DejaVuSans.ttf";
}

void Backend::InputStep(float frameTime, double realTime) {
    PollEvents();
    script.Step(frameTime);
    collector.BuildFrame(realTime);
}

void Backend::SaveScreenshot(const std::filesystem::path& path) {
    WritePng(path, GetRenderer().ReadPixels());
}

} // namespace platform

// Jobs that draw and write every AR scene picture, and the sheet that shows them all together
// for people checking the art ("Textures/ARScenes/art-sheet.png"; no screen uses it).
#pragma once

#include "draw/Canvas.h"
#include "io/OutputDirs.h"

#include <functional>
#include <optional>
#include <vector>

namespace assetgen {

struct SceneArtStore {
    // One per picture, in the order of AllSceneArt(); filled by the jobs.
    std::vector<std::optional<Canvas>> pictures;
};

// `store` must outlive the jobs.
std::vector<std::function<void()>> SceneArtJobs(const OutputDirs& out, SceneArtStore& store);
// Every picture, scene by scene, labelled, on a grey card.
Canvas MakeSceneArtSheet(const SceneArtStore& store);

} // namespace assetgen

#include "scenes/AppScenes.h"

#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "scenes/PlaceholderScene.h"

#include <string>

void RegisterAppScenes(platform::Engine& engine) {
    for (std::string_view name : scenenames::all) {
        engine.RegisterScene(std::string(name), BuildPlaceholderScene);
    }
}

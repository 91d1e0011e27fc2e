#include "app/SceneManagerClass.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/core/Engine.h"

void SceneManagerClass::OpenScene(const std::string& scene) {
    platform::Engine& engine = platform::Engine::Current();
    const std::string active = engine.ActiveSceneName();
    if (active == scene) {
        return;
    }
    // Load first: an unknown name throws and must not leave a history entry behind.
    engine.LoadScene(scene);
    DataValuesBetweenScenes::instance().stackScenes.push_back(active);
}

void BackStep() {
    auto& history = DataValuesBetweenScenes::instance().stackScenes;
    if (history.empty()) {
        return;
    }
    std::string previous = history.back();
    platform::Engine::Current().LoadScene(previous);
    history.pop_back();
}

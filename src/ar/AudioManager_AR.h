// The sounds of one AR scene and the volumes they were given, so that the AR screen can silence
// the scene while the screen reader describes it and give the sounds back afterwards. Placed so
// that the first child of its object is active exactly while its scene is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <vector>

namespace platform {
class AudioSource;
}

class AudioManager_AR : public platform::Component {
public:
    // Editor-set: the objects whose audio sources belong to this scene.
    std::vector<platform::Ref<platform::SceneObject>> goAudios;
    // Every audio source of goAudios, in order, and the volume each had when this started.
    std::vector<platform::Ref<platform::AudioSource>> audios;
    std::vector<float> volumes;

    // Collects the sources and their volumes.
    void OnStarted() override;

    void SilenceAllAudios();
    void NormalVolumeToAllAudios();

    // The scene is shown: the first child of this object is active.
    bool IsSceneShown() const;
};

#include "ar/AudioManager_AR.h"

#include "platform/media/AudioSource.h"

#include <algorithm>

void AudioManager_AR::OnStarted() {
    for (const auto& object : goAudios) {
        if (!object) {
            continue;
        }
        for (platform::AudioSource* source : object->FindComponents<platform::AudioSource>()) {
            const platform::Ref<platform::AudioSource> ref(source);
            if (std::find(audios.begin(), audios.end(), ref) == audios.end()) {
                audios.push_back(ref);
            }
        }
    }
    for (const auto& source : audios) {
        volumes.push_back(source->Volume());
    }
}

void AudioManager_AR::SilenceAllAudios() {
    // Muted as well: a scene that sets its own sounds' volumes as it plays (the butterflies'
    // sound does) must not make itself heard over the description.
    for (const auto& source : audios) {
        if (source) {
            source->SetVolume(0.0f);
            source->SetMuted(true);
        }
    }
}

void AudioManager_AR::NormalVolumeToAllAudios() {
    for (std::size_t i = 0; i < audios.size() && i < volumes.size(); ++i) {
        if (audios[i]) {
            audios[i]->SetVolume(volumes[i]);
            audios[i]->SetMuted(false);
        }
    }
}

bool AudioManager_AR::IsSceneShown() const {
    return Object().ChildCount() > 0 && Object().Child(0).IsActiveInTree();
}

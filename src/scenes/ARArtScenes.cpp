#include "scenes/ARArtScenes.h"

#include "ar/AudioManager_AR.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioError.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ResourceClip.h"

#include <array>
#include <string>

namespace {

// Until the animated scenes are drawn, a scene is its sound alone: it plays, looped, while the
// scene is shown, and is what the screen silences while the reader speaks.
void SoundOnly(ArtSceneSlot& slot, std::string_view clipName) {
    platform::SceneObject& object = slot.root.OwnerScene().CreateObject("SceneSound", &slot.root);
    auto& sound = object.Attach<platform::AudioSource>();
    try {
        sound.clip = platform::LoadResourceClip(clipName);
    } catch (const platform::AudioError& error) {
        platform::LogError(std::string("AR scene ") + std::string(slot.targetName) + ": " +
                           error.what());
        return;
    }
    sound.loop = true;
    sound.playWhenEnabled = true;
    slot.audio.goAudios.emplace_back(object);
}

template <const char* clip> void Sounding(ArtSceneSlot& slot) {
    SoundOnly(slot, clip);
}

constexpr char crowd[] = "Crowd";
constexpr char seaWhale[] = "SeaWhale";
constexpr char bell[] = "Bell";
constexpr char eagleCall[] = "EagleCall";
constexpr char jaguarRest[] = "JaguarRest";
constexpr char canals[] = "Canals";
constexpr char periodMusic[] = "PeriodMusic";
constexpr char butterflies[] = "Butterflies";

struct Entry {
    std::string_view targetName;
    ArtSceneBuilder build;
};

constexpr std::array<Entry, 9> builders{{
    {"500G_Anverso", Sounding<crowd>},
    {"500G_Reverso", Sounding<seaWhale>},
    {"200G_Anverso", Sounding<bell>},
    {"200G_Reverso", Sounding<eagleCall>},
    {"1000G_Reverso", Sounding<jaguarRest>},
    {"20G_Anverso", Sounding<crowd>},
    {"50G_Reverso", Sounding<canals>},
    {"100G_Anverso", Sounding<periodMusic>},
    {"100G_Reverso", Sounding<butterflies>},
}};

} // namespace

ArtSceneBuilder FindArtSceneBuilder(std::string_view targetName) {
    for (const Entry& entry : builders) {
        if (entry.targetName == targetName) {
            return entry.build;
        }
    }
    return nullptr;
}

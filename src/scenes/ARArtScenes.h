// The animated scenes of the AR screen, one per image target. The screen gives each target an
// empty slot (child 0 of the target object) and, when a builder is known for the target's name,
// lets it build the scene there.
//
// What a builder may rely on: the slot is active exactly while its scene is shown (its target
// tracked, in art mode), so the components below it are enabled when the scene is to start over
// and disabled when it goes; the target's space is the note's: 1 wide along x (to the note's
// right), the note's height / width along z (to its top), y out of its printed face, the note
// lying at y = 0 and drawn at render queue 1900, so a scene's geometry (queue 2000) draws over it.
// Objects carrying audio sources the screen reader should silence while it describes the scene
// are listed in the audio manager's goAudios.
#pragma once

#include "catalogue/Bill.h"

#include <memory>
#include <string_view>

class AudioManager_AR;
namespace platform {
class SceneObject;
}

struct ArtSceneSlot {
    // Child 0 of the target object, empty.
    platform::SceneObject& root;
    platform::SceneObject& target;
    std::string_view targetName;
    // The note of the catalogue (none when the catalogue lacks it).
    std::shared_ptr<Bill> bill;
    AudioManager_AR& audio;
};

using ArtSceneBuilder = void (*)(ArtSceneSlot& slot);

// The builder of the target's scene, or null when there is none.
ArtSceneBuilder FindArtSceneBuilder(std::string_view targetName);

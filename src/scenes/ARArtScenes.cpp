#include "scenes/ARArtScenes.h"

#include "ar/AudioManager_AR.h"
#include "scenes/ar/ArtScenes.h"

namespace {

// Builds the target's scene with its own builder (scenes/ar/) and lists the objects with its
// sounds for the audio manager, which silences them while the reader speaks.
void BuildListed(ArtSceneSlot& slot) {
    if (const ArtSceneFunction build = FindArtScene(slot.targetName)) {
        const artscene::BuiltScene built = build(slot.root);
        slot.audio.goAudios.insert(slot.audio.goAudios.end(), built.sounds.begin(),
                                   built.sounds.end());
    }
}

} // namespace

ArtSceneBuilder FindArtSceneBuilder(std::string_view targetName) {
    return FindArtScene(targetName) != nullptr ? BuildListed : nullptr;
}

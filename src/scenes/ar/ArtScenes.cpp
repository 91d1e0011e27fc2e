/*
 * Picks the builder of a scene by its target name, from a fixed table searched front to back; the
 * match is exact, case included.
 */
#include "scenes/ar/ArtScenes.h"

#include <array>

namespace {

struct Entry {
    std::string_view targetName;
    ArtSceneFunction build;
};

// The size is spelled out: a row too many fails to compile, one too few leaves an empty entry with
// a null builder.
constexpr std::array<Entry, 12> scenes{{
    {"500G_Anverso", BuildEntradaScene},
    {"500G_Reverso", BuildBallenaScene},
    {"200G_Anverso", BuildCampanaScene},
    {"200G_Reverso", BuildAguilaScene},
    {"1000G_Anverso", BuildTrenScene},
    {"1000G_Reverso", BuildJaguarScene},
    {"20G_Anverso", BuildTrigaranteScene},
    {"20G_Reverso", BuildManglarScene},
    {"50G_Anverso", BuildCiudadScene},
    {"50G_Reverso", BuildXochimilcoScene},
    {"100G_Anverso", BuildPatioScene},
    {"100G_Reverso", BuildMonarcaScene},
}};

} // namespace

ArtSceneFunction FindArtScene(std::string_view targetName) {
    for (const Entry& entry : scenes) {
        if (entry.targetName == targetName) {
            return entry.build;
        }
    }
    return nullptr;
}

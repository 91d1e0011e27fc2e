// The animated scene of each banknote side, built under the side's slot on the AR screen (the
// slot is shown exactly while the scene plays: its components start the scene over each time it
// is shown and put it back when it is hidden).
#pragma once

#include "scenes/ar/ArtSceneKit.h"

#include <string_view>

using ArtSceneFunction = artscene::BuiltScene (*)(platform::SceneObject& slot);

// The builder of the target's scene; null for a name that is not one of the twelve.
ArtSceneFunction FindArtScene(std::string_view targetName);

artscene::BuiltScene BuildEntradaScene(platform::SceneObject& slot);    // 500G_Anverso
artscene::BuiltScene BuildBallenaScene(platform::SceneObject& slot);    // 500G_Reverso
artscene::BuiltScene BuildCampanaScene(platform::SceneObject& slot);    // 200G_Anverso
artscene::BuiltScene BuildAguilaScene(platform::SceneObject& slot);     // 200G_Reverso
artscene::BuiltScene BuildTrigaranteScene(platform::SceneObject& slot); // 20G_Anverso
artscene::BuiltScene BuildManglarScene(platform::SceneObject& slot);    // 20G_Reverso
artscene::BuiltScene BuildCiudadScene(platform::SceneObject& slot);     // 50G_Anverso
artscene::BuiltScene BuildXochimilcoScene(platform::SceneObject& slot); // 50G_Reverso
artscene::BuiltScene BuildPatioScene(platform::SceneObject& slot);      // 100G_Anverso
artscene::BuiltScene BuildMonarcaScene(platform::SceneObject& slot);    // 100G_Reverso
artscene::BuiltScene BuildTrenScene(platform::SceneObject& slot);       // 1000G_Anverso
artscene::BuiltScene BuildJaguarScene(platform::SceneObject& slot);     // 1000G_Reverso

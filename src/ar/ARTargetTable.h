// The AR screen's twelve image targets: the front ("Anverso") and back ("Reverso") of each
// note of the "G" family, in the order the screen fills its table, with the texts the screen
// reader speaks when a side is recognised.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

struct ARTargetRow {
    std::string_view targetName;
    int denomination = 0;
    bool isFront = true;
};

inline constexpr std::string_view arTargetFamily = "G";

inline constexpr std::array<ARTargetRow, 12> arTargetRows = {{
    {"500G_Anverso", 500, true},
    {"500G_Reverso", 500, false},
    {"200G_Anverso", 200, true},
    {"200G_Reverso", 200, false},
    {"1000G_Anverso", 1000, true},
    {"1000G_Reverso", 1000, false},
    {"20G_Anverso", 20, true},
    {"20G_Reverso", 20, false},
    {"50G_Anverso", 50, true},
    {"50G_Reverso", 50, false},
    {"100G_Anverso", 100, true},
    {"100G_Reverso", 100, false},
}};

// The built-in text holding the ten scene descriptions, by target name.
inline constexpr std::string_view sceneDescriptionsResource = "Texts/DescripcionesRA";

// The spoken text of each of the twelve targets: the 1000-peso sides' fixed test messages and
// the others' descriptions from the built-in text. A description the text lacks (or a text that
// is missing or unreadable) reads as empty, with one error line.
std::map<std::string, std::string, std::less<>> LoadSceneDescriptions();

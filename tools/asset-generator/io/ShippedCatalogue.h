// The parts of the shipped catalogue (bills.json) that the pictures are drawn from: each note's
// size and picture names, and each element's region, kind and picture name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct FeatureSpec {
    int idElement = 0;
    // Region in the note's layout units, origin at the note's lower-left corner, y upward.
    double coordX = 0, coordY = 0, width = 0, height = 0;
    bool isFront = true;
    bool isDesign = false;
    bool isRightLock = true;
    bool isGif = false;
    int idElementType = 0;
    std::string nameElementType;
    std::string urlMultimedia;

    // The picture name without extension ("20G_manglar").
    std::string Stem() const;
};

struct NoteSpec {
    int idBill = 0;
    int denomination = 0;
    std::string urlImgFront, urlImgBack, urlImgUv;
    int width = 0, height = 0;
    std::vector<FeatureSpec> elements;

    // Target names of the AR mode ("20G_Anverso", "20G_Reverso").
    std::string FrontTarget() const { return std::to_string(denomination) + "G_Anverso"; }
    std::string BackTarget() const { return std::to_string(denomination) + "G_Reverso"; }
};

// Reads and checks the catalogue. Throws std::runtime_error naming the bill or element when a
// picture name is not a plain file name (letters, digits, '_' and '-', then ".jpg", ".png" or
// ".gif"), when an element lies outside its note, or when the document is not a catalogue.
std::vector<NoteSpec> ReadShippedCatalogue(const std::filesystem::path& billsJson);

// Whether a picture name from the catalogue can be used as a file name below an output folder.
bool IsPlainPictureName(const std::string& name);

} // namespace assetgen

/*
 * Turns the catalogue's JSON text into NoteSpec values, each holding its FeatureSpec list, and
 * checks them on the way. Parsing comes first, then the shape of the document, then each note,
 * then each of its elements, whose region is measured against the note size just read. The first
 * broken rule ends the run with an exception, so a caller gets the whole catalogue or nothing.
 */
#include "io/ShippedCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

// Cuts at the first dot; a name that passed IsPlainPictureName has exactly one, so
// "20G_manglar.gif" gives "20G_manglar".
std::string FeatureSpec::Stem() const {
    return urlMultimedia.substr(0, urlMultimedia.find('.'));
}

bool IsPlainPictureName(const std::string& name) {
    size_t dot = name.find('.');
    if (dot == 0 || dot == std::string::npos) {
        return false;
    }
    for (size_t i = 0; i < dot; ++i) {
        char c = name[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    // The extension runs from the first dot, so "a.b.png" yields ".b.png" and is refused, as is an
    // upper-case ".PNG".
    std::string ext = name.substr(dot);
    return ext == ".jpg" || ext == ".png" || ext == ".gif";
}

namespace {

std::string PictureName(const nlohmann::json& j, const char* key, const std::string& owner) {
    // A missing key reads as an empty name, which has no dot and so fails the check below.
    std::string name = j.value(key, std::string());
    if (!IsPlainPictureName(name)) {
        throw std::runtime_error(owner + ": picture name \"" + name + "\" in " + key +
                                 " is not a plain file name");
    }
    return name;
}

} // namespace

std::vector<NoteSpec> ReadShippedCatalogue(const std::filesystem::path& billsJson) {
    std::ifstream in(billsJson, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + billsJson.string());
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(billsJson.string() + " is not valid JSON: " + e.what());
    }
    // The order matters: the later tests may index the document only once it is known to be an
    // object that has the key.
    if (!doc.is_object() || !doc.contains("bills") || !doc["bills"].is_array()) {
        throw std::runtime_error(billsJson.string() + " is not a catalogue document");
    }
    std::vector<NoteSpec> notes;
    for (const auto& b : doc["bills"]) {
        NoteSpec n;
        n.idBill = b.value("idBill", 0);
        n.denomination = b.value("denomination", 0);
        std::string owner = "bill " + std::to_string(n.idBill);
        n.urlImgFront = PictureName(b, "urlImgFront", owner);
        n.urlImgBack = PictureName(b, "urlImgBack", owner);
        n.urlImgUv = PictureName(b, "urlImgUv", owner);
        n.width = b.value("width", 0);
        n.height = b.value("height", 0);
        if (n.width <= 0 || n.height <= 0 || n.width > 4096 || n.height > 4096) {
            throw std::runtime_error(owner + ": note size out of range");
        }
        for (const auto& e : b.value("elements", nlohmann::json::array())) {
            FeatureSpec f;
            f.idElement = e.value("idElement", 0);
            std::string elOwner = owner + ", element " + std::to_string(f.idElement);
            f.coordX = e.value("coordX", 0.0);
            f.coordY = e.value("coordY", 0.0);
            f.width = e.value("width", 0.0);
            f.height = e.value("height", 0.0);
            // A flag left out reads as false here, even where FeatureSpec itself starts with true.
            f.isFront = e.value("isFront", false);
            f.isDesign = e.value("isDesign", false);
            f.isRightLock = e.value("isRightLock", false);
            f.isGif = e.value("isGif", false);
            // Without an element type the id becomes 0, which DrawFeature answers with a bare
            // outline.
            const auto type = e.value("elementType", nlohmann::json::object());
            f.idElementType = type.value("idElementType", 0);
            f.nameElementType = type.value("nameElementType", std::string());
            f.urlMultimedia = PictureName(e, "urlMultimedia", elOwner);
            bool gifName = f.urlMultimedia.ends_with(".gif");
            // isGif later picks the writer and the output folder, so it has to agree with the
            // file's extension.
            if (f.isGif != gifName) {
                throw std::runtime_error(elOwner + ": isGif does not match the picture name");
            }
            // Touching the edge is allowed: on a note 1000 wide, coordX 900 with width 100 passes
            // and width 101 fails.
            if (f.width <= 0 || f.height <= 0 || f.coordX < 0 || f.coordY < 0 ||
                f.coordX + f.width > n.width || f.coordY + f.height > n.height) {
                throw std::runtime_error(elOwner + ": region lies outside the note");
            }
            n.elements.push_back(std::move(f));
        }
        notes.push_back(std::move(n));
    }
    return notes;
}

} // namespace assetgen

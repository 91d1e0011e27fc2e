#include "catalogue/CatalogueReader.h"

#include "catalogue/CatalogueError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Numbers with a fraction are parsed straight to float, so that the shortest text written for a
// float reads back to exactly that float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

std::string Kind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::null:
        return "null";
    default:
        return "a number";
    }
}

[[noreturn]] void WrongType(const Json& value, const char* expected) {
    throw CatalogueError(std::string("must be ") + expected + ", not " + Kind(value));
}

void Convert(const Json& value, std::string& field) {
    if (!value.is_string()) {
        WrongType(value, "a string");
    }
    field = value.get_ref<const std::string&>();
}

void Convert(const Json& value, bool& field) {
    if (!value.is_boolean()) {
        WrongType(value, "true or false");
    }
    field = value.get<bool>();
}

void Convert(const Json& value, std::int32_t& field) {
    if (!value.is_number_integer()) {
        WrongType(value, "an integer");
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
            : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!fits) {
        throw CatalogueError("is out of range for a 32-bit integer: " + value.dump());
    }
    field = static_cast<std::int32_t>(value.get<std::int64_t>());
}

void Convert(const Json& value, float& field) {
    if (!value.is_number()) {
        WrongType(value, "a number");
    }
    const float number = value.get<float>();
    if (!std::isfinite(number)) {
        throw CatalogueError("is out of range for a float: " + value.dump());
    }
    field = number;
}

// Reads one key into its field; the error message then starts with the key.
template <class Field> void ReadField(const Json& object, const char* key, Field& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return;
    }
    try {
        Convert(*found, field);
    } catch (const CatalogueError& error) {
        throw CatalogueError(std::string(key) + " " + error.what());
    }
}

// Sizes and coordinates the screens draw with. A value far beyond any banknote picture makes the
// renderer's work explode (or overflow), and a stored one would do so on every start: a record
// holding one is refused like a malformed one.
constexpr int largestDrawnValue = 10000;

template <class Number> std::string NumberText(Number value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

template <class Number> void ReadDrawnField(const Json& object, const char* key, Number& field) {
    ReadField(object, key, field);
    if (!(field >= 0 && field <= largestDrawnValue)) {
        throw CatalogueError(std::string(key) + " is out of range 0 to " +
                             std::to_string(largestDrawnValue) + ": " + NumberText(field));
    }
}

// Reads each object of an array with `read`, naming the failing entry in the error.
template <class Record, class ReadObject>
void ReadList(const Json& object, const char* key, std::vector<std::shared_ptr<Record>>& list,
              ReadObject read) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return;
    }
    if (!found->is_array()) {
        throw CatalogueError(std::string(key) + " must be an array, not " + Kind(*found));
    }
    list.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        const Json& entry = (*found)[i];
        if (!entry.is_object()) {
            throw CatalogueError(where + " must be an object, not " + Kind(entry));
        }
        auto record = std::make_shared<Record>();
        try {
            read(entry, *record);
        } catch (const CatalogueError& error) {
            throw CatalogueError(where + "." + error.what());
        }
        list.push_back(std::move(record));
    }
}

void ReadElementType(const Json& object, ElementType& type) {
    ReadField(object, "idElementType", type.idElementType);
    ReadField(object, "nameElementType", type.nameElementType);
}

void ReadElement(const Json& object, Element& element) {
    ReadField(object, "idElement", element.idElement);
    ReadDrawnField(object, "coordX", element.coordX);
    ReadDrawnField(object, "coordY", element.coordY);
    ReadDrawnField(object, "height", element.height);
    ReadDrawnField(object, "width", element.width);
    ReadField(object, "descriptionElement", element.descriptionElement);
    ReadField(object, "urlMultimedia", element.urlMultimedia);
    ReadField(object, "idBill", element.idBill);
    ReadField(object, "isFront", element.isFront);
    ReadField(object, "isDesign", element.isDesign);
    ReadField(object, "isRightLock", element.isRightLock);
    ReadField(object, "isGif", element.isGif);
    ReadField(object, "isActive", element.isActive);
    ReadField(object, "updateDate", element.updateDate);
    if (const auto type = object.find("elementType"); type != object.end() && !type->is_null()) {
        if (!type->is_object()) {
            throw CatalogueError("elementType must be an object, not " + Kind(*type));
        }
        try {
            ReadElementType(*type, element.elementType);
        } catch (const CatalogueError& error) {
            throw CatalogueError(std::string("elementType.") + error.what());
        }
    }
    ReadField(object, "textureName", element.textureName);
    ReadField(object, "gifPath", element.gifPath);
    ReadField(object, "index", element.index);
}

// "frontTexture" is never read: a picture has no stored form.
void ReadBillObject(const Json& object, Bill& bill) {
    ReadField(object, "idBill", bill.idBill);
    ReadField(object, "nameBill", bill.nameBill);
    ReadField(object, "denomination", bill.denomination);
    ReadField(object, "releaseDate", bill.releaseDate);
    ReadField(object, "family", bill.family);
    ReadField(object, "material", bill.material);
    ReadField(object, "urlImgFront", bill.urlImgFront);
    ReadField(object, "urlImgBack", bill.urlImgBack);
    ReadField(object, "urlImgUv", bill.urlImgUv);
    ReadDrawnField(object, "width", bill.width);
    ReadDrawnField(object, "height", bill.height);
    ReadField(object, "infoFront", bill.infoFront);
    ReadField(object, "infoBack", bill.infoBack);
    ReadField(object, "infoUV", bill.infoUV);
    ReadField(object, "hasRA", bill.hasRA);
    ReadField(object, "isActive", bill.isActive);
    ReadField(object, "isLocal", bill.isLocal);
    ReadField(object, "updateDate", bill.updateDate);
    ReadList(object, "elements", bill.elements, ReadElement);
    ReadField(object, "backTextureName", bill.backTextureName);
    ReadField(object, "uvTextureName", bill.uvTextureName);
    ReadField(object, "index", bill.index);
}

// The library's messages start with a tag such as "[json.exception.parse_error.101] ".
std::string WithoutTag(const char* message) {
    const std::string text = message;
    const std::size_t tagEnd = text.find("] ");
    return text.starts_with("[json.exception.") && tagEnd != std::string::npos
               ? text.substr(tagEnd + 2)
               : text;
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        throw CatalogueError("invalid JSON: " + WithoutTag(error.what()));
    }
}

Json ParseObject(std::string_view text, const char* what) {
    Json value = Parse(text);
    if (!value.is_object()) {
        throw CatalogueError(std::string(what) + " must be a JSON object, not " + Kind(value));
    }
    return value;
}

} // namespace

Save ReadSave(std::string_view text) {
    const Json document = ParseObject(text, "a catalogue document");
    Save save;
    ReadField(document, "update_date", save.update_date);
    ReadList(document, "bills", save.bills, ReadBillObject);
    return save;
}

Bill ReadBill(std::string_view text) {
    const Json object = ParseObject(text, "a bill");
    Bill bill;
    ReadBillObject(object, bill);
    return bill;
}

Save ReadBillArray(std::string_view text) {
    Json bills = Parse(text);
    if (!bills.is_array()) {
        throw CatalogueError("a catalogue answer must be a JSON array, not " + Kind(bills));
    }
    // Moved under the key a document has, so that messages name entries as in a document.
    Json document = Json::object();
    document["bills"] = std::move(bills);
    Save save;
    ReadList(document, "bills", save.bills, ReadBillObject);
    return save;
}

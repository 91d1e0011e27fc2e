/*
 * Turns a catalogue, or one bill, into compact JSON under the key names CatalogueReader matches.
 * Every level appends to a single string owned by WriteSave or WriteBill, so text must be produced
 * strictly in document order and an inner object ended before its outer one continues. A value
 * JSON cannot hold throws CatalogueError, and each level on the way out puts its place in front,
 * giving for example "bills[2].elements[0].elementType.nameElementType is not valid UTF-8 text".
 */
#include "catalogue/CatalogueWriter.h"

#include "catalogue/CatalogueError.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// Builds one JSON object: each Field call writes a comma when needed, the key and the value;
// End closes the object.
class ObjectText {
public:
    // The brace goes out on construction, so create the object only where its text belongs. No
    // destructor closes it: a missed End leaves the JSON open.
    explicit ObjectText(std::string& out) : out(out) { out += '{'; }
    // Two copies would share the string but not `first`, and a comma could go missing.
    ObjectText(const ObjectText&) = delete;
    ObjectText& operator=(const ObjectText&) = delete;

    void End() { out += '}'; }

    // The comma precedes each key but the first, so none trails. The key is not escaped and must
    // be plain text; the caller appends the value to the returned string at once.
    std::string& Key(std::string_view key) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '"';
        out += key;
        out += "\":";
        return out;
    }

    void Field(std::string_view key, std::int32_t value) {
        // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
        // room.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        Key(key).append(digits, written.ptr);
    }

    // A bare char pointer as value would land here, since pointer to bool beats the conversion to
    // std::string.
    void Field(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }

    // The shortest text that reads back to the same float.
    void Field(std::string_view key, float value) {
        // std::to_chars would write "inf" or "nan", which JSON does not have.
        if (!std::isfinite(value)) {
            throw CatalogueError(std::string(key) + " is not a finite number");
        }
        // A whole number gets no fraction: 250 is written as "250", which the reader accepts for a
        // float field.
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        Key(key).append(digits, written.ptr);
    }

    void Field(std::string_view key, const std::string& value) {
        if (IsPlain(value)) {
            Key(key).append(1, '"').append(value).append(1, '"');
            return;
        }
        std::string quoted;
        try {
            // dump adds the quotes and escapes, and throws on malformed UTF-8.
            quoted = nlohmann::json(value).dump();
        } catch (const nlohmann::json::exception&) {
            throw CatalogueError(std::string(key) + " is not valid UTF-8 text");
        }
        Key(key) += quoted;
    }

private:
    // Printable ASCII without quotes or backslashes needs no escaping and no UTF-8 check.
    static bool IsPlain(const std::string& value) {
        for (unsigned char c : value) {
            if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
                return false;
            }
        }
        return true;
    }

    std::string& out;
    bool first = true;
};

// Writes every record of a list, naming the failing entry in the error.
template <class Record, class WriteObject>
void WriteList(ObjectText& object, std::string_view key,
               const std::vector<std::shared_ptr<Record>>& list, WriteObject write) {
    std::string& out = object.Key(key);
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        // A null written here would make the reader refuse the whole document.
        if (!list[i]) {
            throw CatalogueError(where + " is an empty entry");
        }
        if (i > 0) {
            out += ',';
        }
        try {
            write(out, *list[i]);
        } catch (const CatalogueError& error) {
            throw CatalogueError(where + "." + error.what());
        }
    }
    out += ']';
}

void WriteElement(std::string& out, const Element& element) {
    ObjectText object(out);
    object.Field("idElement", element.idElement);
    object.Field("coordX", element.coordX);
    object.Field("coordY", element.coordY);
    object.Field("height", element.height);
    object.Field("width", element.width);
    object.Field("descriptionElement", element.descriptionElement);
    object.Field("urlMultimedia", element.urlMultimedia);
    object.Field("idBill", element.idBill);
    object.Field("isFront", element.isFront);
    object.Field("isDesign", element.isDesign);
    object.Field("isRightLock", element.isRightLock);
    object.Field("isGif", element.isGif);
    object.Field("isActive", element.isActive);
    object.Field("updateDate", element.updateDate);
    // Key has just written "elementType": and the nested brace follows it; `object` must wait
    // until type.End().
    ObjectText type(object.Key("elementType"));
    type.Field("idElementType", element.elementType.idElementType);
    // This object does not pass through WriteList, so its part of the path is added here.
    try {
        type.Field("nameElementType", element.elementType.nameElementType);
    } catch (const CatalogueError& error) {
        throw CatalogueError(std::string("elementType.") + error.what());
    }
    type.End();
    object.Field("textureName", element.textureName);
    object.Field("gifPath", element.gifPath);
    object.Field("index", element.index);
    object.End();
}

// A new stored field needs a line here and in ReadBillObject, or it is lost on reloading.
void WriteBillObject(std::string& out, const Bill& bill) {
    ObjectText object(out);
    object.Field("idBill", bill.idBill);
    object.Field("nameBill", bill.nameBill);
    object.Field("denomination", bill.denomination);
    object.Field("releaseDate", bill.releaseDate);
    object.Field("family", bill.family);
    object.Field("material", bill.material);
    object.Field("urlImgFront", bill.urlImgFront);
    object.Field("urlImgBack", bill.urlImgBack);
    object.Field("urlImgUv", bill.urlImgUv);
    object.Field("width", bill.width);
    object.Field("height", bill.height);
    object.Field("infoFront", bill.infoFront);
    object.Field("infoBack", bill.infoBack);
    object.Field("infoUV", bill.infoUV);
    object.Field("hasRA", bill.hasRA);
    object.Field("isActive", bill.isActive);
    object.Field("isLocal", bill.isLocal);
    object.Field("updateDate", bill.updateDate);
    WriteList(object, "elements", bill.elements, WriteElement);
    object.Field("backTextureName", bill.backTextureName);
    object.Field("uvTextureName", bill.uvTextureName);
    object.Field("index", bill.index);
    object.End();
}

} // namespace

std::string WriteSave(const Save& save) {
    std::string out;
    ObjectText object(out);
    object.Field("update_date", save.update_date);
    WriteList(object, "bills", save.bills, WriteBillObject);
    object.End();
    return out;
}

// Gives the same text the bill has inside WriteSave, but errors lack the "bills[i]." prefix.
std::string WriteBill(const Bill& bill) {
    std::string out;
    WriteBillObject(out, bill);
    return out;
}

#include "catalogue/CatalogueReader.h"

#include "catalogue/CatalogueError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Far deeper than any catalogue (a document is five levels deep), shallow enough that no nesting
// can exhaust anything.
constexpr std::size_t maxDepth = 64;

// Sizes and coordinates the screens draw with. A value far beyond any banknote picture makes the
// renderer's work explode (or overflow), and a stored one would do so on every start: a record
// holding one is refused like a malformed one.
constexpr int largestDrawnValue = 10000;

// Thrown while filling records when only the text itself can say what is wrong (a number beyond
// a float): the reader then parses again to name the place.
struct NeedsSecondParse {};

// Thrown while filling records for a number whose double lies exactly halfway between two floats:
// narrowing the double may round the other way than the text would (of the texts written for
// floats, those of +-7.038531e-26 do), so the text decides.
struct NeedsExactFloats {};

// The floats such texts stand for, by their double; set while records are filled again.
thread_local const std::map<double, float>* exactFloats = nullptr;

bool HalfwayBetweenFloats(double number, float narrowed) {
    if (static_cast<double>(narrowed) == number) {
        return false;
    }
    const float other = std::nextafter(narrowed, number > static_cast<double>(narrowed)
                                                     ? std::numeric_limits<float>::infinity()
                                                     : -std::numeric_limits<float>::infinity());
    // Both sums are exact in a double.
    return static_cast<double>(narrowed) + static_cast<double>(other) == 2.0 * number;
}

template <class Number> std::string NumberText(Number value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

std::string Kind(element value) {
    switch (value.type()) {
    case element_type::OBJECT:
        return "an object";
    case element_type::ARRAY:
        return "an array";
    case element_type::STRING:
        return "a string";
    case element_type::BOOL:
        return "a boolean";
    case element_type::NULL_VALUE:
        return "null";
    default:
        return "a number";
    }
}

[[noreturn]] void WrongType(element value, const char* expected) {
    throw CatalogueError(std::string("must be ") + expected + ", not " + Kind(value));
}

void Convert(element value, std::string& field) {
    if (value.type() != element_type::STRING) {
        WrongType(value, "a string");
    }
    field = std::string_view(value.get_string().value_unsafe());
}

void Convert(element value, bool& field) {
    if (value.type() != element_type::BOOL) {
        WrongType(value, "true or false");
    }
    field = value.get_bool().value_unsafe();
}

void Convert(element value, std::int32_t& field) {
    switch (value.type()) {
    case element_type::INT64: {
        const std::int64_t number = value.get_int64().value_unsafe();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            throw CatalogueError("is out of range for a 32-bit integer: " + NumberText(number));
        }
        field = static_cast<std::int32_t>(number);
        return;
    }
    case element_type::UINT64:
        throw CatalogueError("is out of range for a 32-bit integer: " +
                             NumberText(value.get_uint64().value_unsafe()));
    default:
        WrongType(value, "an integer");
    }
}

// Through a double: the shortest text written for a float reads back to exactly that float (every
// finite float was checked so), and any other text to the float nearest the double nearest it.
void Convert(element value, float& field) {
    double number = 0;
    switch (value.type()) {
    case element_type::INT64:
        number = static_cast<double>(value.get_int64().value_unsafe());
        break;
    case element_type::UINT64:
        number = static_cast<double>(value.get_uint64().value_unsafe());
        break;
    case element_type::DOUBLE:
        number = value.get_double().value_unsafe();
        break;
    default:
        WrongType(value, "a number");
    }
    float narrowed = static_cast<float>(number);
    if (!std::isfinite(narrowed)) {
        throw NeedsSecondParse{};
    }
    if (HalfwayBetweenFloats(number, narrowed)) {
        if (!exactFloats) {
            throw NeedsExactFloats{};
        }
        if (const auto found = exactFloats->find(number); found != exactFloats->end()) {
            narrowed = found->second;
        }
    }
    field = narrowed;
}

// Reads one value into its field (null leaves it); the error message then starts with the key.
template <class Field> void ReadField(std::string_view key, element value, Field& field) {
    if (value.is_null()) {
        return;
    }
    try {
        Convert(value, field);
    } catch (const CatalogueError& error) {
        throw CatalogueError(std::string(key) + " " + error.what());
    }
}

template <class Number> void ReadDrawnField(std::string_view key, element value, Number& field) {
    ReadField(key, value, field);
    if (!(field >= 0 && field <= largestDrawnValue)) {
        throw CatalogueError(std::string(key) + " is out of range 0 to " +
                             std::to_string(largestDrawnValue) + ": " + NumberText(field));
    }
}

// Reads each object of an array with `read`, naming the failing entry in the error.
template <class Record, class ReadObject>
void ReadList(std::string_view key, element value, std::vector<std::shared_ptr<Record>>& list,
              ReadObject read) {
    if (value.is_null()) {
        return;
    }
    if (value.type() != element_type::ARRAY) {
        throw CatalogueError(std::string(key) + " must be an array, not " + Kind(value));
    }
    const simdjson::dom::array entries = value.get_array().value_unsafe();
    list.clear();
    list.reserve(entries.size());
    std::size_t i = 0;
    for (element entry : entries) {
        const auto where = [&] { return std::string(key) + "[" + std::to_string(i) + "]"; };
        if (entry.type() != element_type::OBJECT) {
            throw CatalogueError(where() + " must be an object, not " + Kind(entry));
        }
        auto record = std::make_shared<Record>();
        try {
            read(entry.get_object().value_unsafe(), *record);
        } catch (const CatalogueError& error) {
            throw CatalogueError(where() + "." + error.what());
        }
        list.push_back(std::move(record));
        ++i;
    }
}

void ReadElementType(object fields, ElementType& type) {
    for (const auto [key, value] : fields) {
        if (key == "idElementType") {
            ReadField(key, value, type.idElementType);
        } else if (key == "nameElementType") {
            ReadField(key, value, type.nameElementType);
        }
    }
}

// Keys are matched exactly; a key that matches no field is ignored; a later repeat of a key wins.
void ReadElement(object fields, Element& element) {
    for (const auto [key, value] : fields) {
        if (key == "idElement") {
            ReadField(key, value, element.idElement);
        } else if (key == "coordX") {
            ReadDrawnField(key, value, element.coordX);
        } else if (key == "coordY") {
            ReadDrawnField(key, value, element.coordY);
        } else if (key == "height") {
            ReadDrawnField(key, value, element.height);
        } else if (key == "width") {
            ReadDrawnField(key, value, element.width);
        } else if (key == "descriptionElement") {
            ReadField(key, value, element.descriptionElement);
        } else if (key == "urlMultimedia") {
            ReadField(key, value, element.urlMultimedia);
        } else if (key == "idBill") {
            ReadField(key, value, element.idBill);
        } else if (key == "isFront") {
            ReadField(key, value, element.isFront);
        } else if (key == "isDesign") {
            ReadField(key, value, element.isDesign);
        } else if (key == "isRightLock") {
            ReadField(key, value, element.isRightLock);
        } else if (key == "isGif") {
            ReadField(key, value, element.isGif);
        } else if (key == "isActive") {
            ReadField(key, value, element.isActive);
        } else if (key == "updateDate") {
            ReadField(key, value, element.updateDate);
        } else if (key == "elementType") {
            if (value.is_null()) {
                continue;
            }
            if (value.type() != element_type::OBJECT) {
                throw CatalogueError("elementType must be an object, not " + Kind(value));
            }
            try {
                element.elementType = {};
                ReadElementType(value.get_object().value_unsafe(), element.elementType);
            } catch (const CatalogueError& error) {
                throw CatalogueError(std::string("elementType.") + error.what());
            }
        } else if (key == "textureName") {
            ReadField(key, value, element.textureName);
        } else if (key == "gifPath") {
            ReadField(key, value, element.gifPath);
        } else if (key == "index") {
            ReadField(key, value, element.index);
        }
    }
}

// "frontTexture" is never read: a picture has no stored form.
void ReadBillObject(object fields, Bill& bill) {
    for (const auto [key, value] : fields) {
        if (key == "idBill") {
            ReadField(key, value, bill.idBill);
        } else if (key == "nameBill") {
            ReadField(key, value, bill.nameBill);
        } else if (key == "denomination") {
            ReadField(key, value, bill.denomination);
        } else if (key == "releaseDate") {
            ReadField(key, value, bill.releaseDate);
        } else if (key == "family") {
            ReadField(key, value, bill.family);
        } else if (key == "material") {
            ReadField(key, value, bill.material);
        } else if (key == "urlImgFront") {
            ReadField(key, value, bill.urlImgFront);
        } else if (key == "urlImgBack") {
            ReadField(key, value, bill.urlImgBack);
        } else if (key == "urlImgUv") {
            ReadField(key, value, bill.urlImgUv);
        } else if (key == "width") {
            ReadDrawnField(key, value, bill.width);
        } else if (key == "height") {
            ReadDrawnField(key, value, bill.height);
        } else if (key == "infoFront") {
            ReadField(key, value, bill.infoFront);
        } else if (key == "infoBack") {
            ReadField(key, value, bill.infoBack);
        } else if (key == "infoUV") {
            ReadField(key, value, bill.infoUV);
        } else if (key == "hasRA") {
            ReadField(key, value, bill.hasRA);
        } else if (key == "isActive") {
            ReadField(key, value, bill.isActive);
        } else if (key == "isLocal") {
            ReadField(key, value, bill.isLocal);
        } else if (key == "updateDate") {
            ReadField(key, value, bill.updateDate);
        } else if (key == "elements") {
            ReadList(key, value, bill.elements, ReadElement);
        } else if (key == "backTextureName") {
            ReadField(key, value, bill.backTextureName);
        } else if (key == "uvTextureName") {
            ReadField(key, value, bill.uvTextureName);
        } else if (key == "index") {
            ReadField(key, value, bill.index);
        }
    }
}

// --- Naming what is wrong with a text that does not parse ---------------------------------------

// Numbers with a fraction parse straight to float, so that one beyond a float is an error there.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

// Takes every event and keeps the first error's message: a parse that builds nothing.
class ErrorFinder final : public nlohmann::json_sax<FloatJson> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        message = error.what();
        return false;
    }

    std::string message;
};

// Collects, for each number text whose double lies halfway between two floats, the float the text
// itself rounds to.
class HalfwayFloats final : public nlohmann::json_sax<FloatJson> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t value, const string_t& text) override {
        const double number = std::strtod(text.c_str(), nullptr);
        if (HalfwayBetweenFloats(number, static_cast<float>(number))) {
            found.emplace(number, value);
        }
        return true;
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    std::map<double, float> found;
};

// The library's messages start with a tag such as "[json.exception.parse_error.101] ".
std::string WithoutTag(const std::string& text) {
    const std::size_t tagEnd = text.find("] ");
    return text.starts_with("[json.exception.") && tagEnd != std::string::npos
               ? text.substr(tagEnd + 2)
               : text;
}

// The error of a text the fast parser refused, with its line and column where there is one.
[[noreturn]] void FailParse(std::string_view text, simdjson::error_code code) {
    ErrorFinder finder;
    FloatJson::sax_parse(text.begin(), text.end(), &finder);
    if (!finder.message.empty()) {
        throw CatalogueError("invalid JSON: " + WithoutTag(finder.message));
    }
    if (code == simdjson::DEPTH_ERROR) {
        throw CatalogueError("invalid JSON: nested deeper than " + std::to_string(maxDepth) +
                             " levels");
    }
    throw CatalogueError(std::string("invalid JSON: ") + simdjson::error_message(code));
}

// --- Parsing ------------------------------------------------------------------------------------

// The parser keeps its buffers for documents up to this size (the shipped one is far smaller).
constexpr std::size_t keptCapacity = std::size_t{4} << 20;

// One parser per thread and nesting limit, its buffers kept for the next document.
template <std::size_t depth> simdjson::dom::parser& Parser() {
    thread_local simdjson::dom::parser parser;
    if (parser.max_depth() != depth &&
        parser.allocate(std::size_t{1} << 16, depth) != simdjson::SUCCESS) {
        throw CatalogueError("cannot set up the JSON parser");
    }
    return parser;
}

// A large document's buffers go with it rather than stay with the parser.
template <class AnyParser> struct ReleaseLarge {
    AnyParser& parser;
    ~ReleaseLarge() {
        if (parser.capacity() > keptCapacity) {
            parser = AnyParser();
        }
    }
};

// Parses `text` and gives what `fill` makes of its top level, parsing again where a number needs
// its text.
template <class Fill> auto ParseAndFill(std::string_view text, Fill fill, bool padded = false) {
    simdjson::dom::parser& parser = Parser<maxDepth>();
    const ReleaseLarge<simdjson::dom::parser> release{parser};
    element root;
    if (const auto code = parser.parse(text.data(), text.size(), !padded).get(root);
        code != simdjson::SUCCESS) {
        FailParse(text, code);
    }
    try {
        try {
            return fill(root);
        } catch (const NeedsExactFloats&) {
            HalfwayFloats texts;
            FloatJson::sax_parse(text.begin(), text.end(), &texts);
            exactFloats = &texts.found;
            struct Reset {
                ~Reset() { exactFloats = nullptr; }
            } reset;
            return fill(root);
        }
    } catch (const NeedsSecondParse&) {
        FailParse(text, simdjson::NUMBER_ERROR);
    }
}

object TopObject(element root, const char* what) {
    if (root.type() != element_type::OBJECT) {
        throw CatalogueError(std::string(what) + " must be a JSON object, not " + Kind(root));
    }
    return root.get_object().value_unsafe();
}

Save FillSave(element root) {
    Save save;
    for (const auto [key, value] : TopObject(root, "a catalogue document")) {
        if (key == "update_date") {
            ReadField(key, value, save.update_date);
        } else if (key == "bills") {
            ReadList(key, value, save.bills, ReadBillObject);
        }
    }
    return save;
}

// --- Reading a document a value at a time -------------------------------------------------------

// Parsed whole, a document needs about three times its size besides its text (the structural
// index, the tape and a copy of every string). Walking its top level with the on-demand parser and
// parsing each bill, and each other top-level value, on its own holds one bill's parse at a time.
// The walk takes only documents without a fault: at anything else, even a number that needs its
// text, it gives up and the whole document is parsed, which reads it or names the fault as ever.
struct NeedsWholeParse {};

void Require(simdjson::error_code code) {
    if (code != simdjson::SUCCESS) {
        throw NeedsWholeParse{};
    }
}

// The text of a value in the document, with the blanks after it. The walk moves past the value:
// one left behind would be skipped over with the rest of its object, unchecked.
std::string_view ValueText(simdjson::ondemand::value value) {
    simdjson::ondemand::json_type type;
    Require(value.type().get(type));
    std::string_view text;
    if (type == simdjson::ondemand::json_type::object) {
        simdjson::ondemand::object fields;
        Require(value.get_object().get(fields));
        Require(fields.raw_json().get(text));
    } else if (type == simdjson::ondemand::json_type::array) {
        simdjson::ondemand::array entries;
        Require(value.get_array().get(entries));
        Require(entries.raw_json().get(text));
    } else {
        text = value.raw_json_token();
        bool isNull = false;
        switch (type) {
        case simdjson::ondemand::json_type::string:
            Require(value.get_raw_json_string().error());
            break;
        case simdjson::ondemand::json_type::number:
            Require(value.get_number().error());
            break;
        case simdjson::ondemand::json_type::boolean:
            Require(value.get_bool().error());
            break;
        default:
            Require(value.is_null().get(isNull));
            if (!isNull) {
                throw NeedsWholeParse{};
            }
        }
    }
    return text;
}

// Parses the text of one value of a padded document: what follows it in the document pads it.
element ParsePiece(simdjson::dom::parser& parser, std::string_view piece) {
    element root;
    Require(parser.parse(piece.data(), piece.size(), false).get(root));
    return root;
}

Save WalkSave(simdjson::padded_string_view text) {
    thread_local simdjson::ondemand::parser walker;
    const ReleaseLarge<simdjson::ondemand::parser> releaseWalker{walker};
    // Bills lie two levels down and the other values one: with a limit two levels lower than the
    // document's, no piece passes that would make the document too deep.
    simdjson::dom::parser& pieces = Parser<maxDepth - 2>();
    const ReleaseLarge<simdjson::dom::parser> releasePieces{pieces};

    simdjson::ondemand::document document;
    Require(walker.iterate(text).get(document));
    simdjson::ondemand::object top;
    Require(document.get_object().get(top));
    Save save;
    for (auto found : top) {
        simdjson::ondemand::field field;
        Require(std::move(found).get(field));
        std::string_view key;
        Require(field.unescaped_key().get(key));
        simdjson::ondemand::value value = field.value();
        simdjson::ondemand::json_type type;
        Require(value.type().get(type));
        if (key == "bills" && type == simdjson::ondemand::json_type::array) {
            simdjson::ondemand::array entries;
            Require(value.get_array().get(entries));
            save.bills.clear();
            for (auto entry : entries) {
                simdjson::ondemand::object fields;
                Require(entry.get_object().get(fields));
                std::string_view billText;
                Require(fields.raw_json().get(billText));
                auto bill = std::make_shared<Bill>();
                ReadBillObject(TopObject(ParsePiece(pieces, billText), "a bill"), *bill);
                save.bills.push_back(std::move(bill));
            }
        } else {
            // Parsed even when unknown: every value must be valid JSON.
            const element parsed = ParsePiece(pieces, ValueText(value));
            if (key == "update_date") {
                ReadField(key, parsed, save.update_date);
            } else if (key == "bills") {
                ReadList(key, parsed, save.bills, ReadBillObject);
            }
        }
    }
    // Nothing but blanks may follow the top level.
    const char* after = nullptr;
    if (document.current_location().get(after) != simdjson::OUT_OF_BOUNDS) {
        throw NeedsWholeParse{};
    }
    return save;
}

// A document walked value by value, or parsed whole where the walk gives up.
Save ReadPaddedSave(simdjson::padded_string_view text) {
    try {
        return WalkSave(text);
    } catch (const NeedsWholeParse&) {
    } catch (const NeedsSecondParse&) {
    } catch (const NeedsExactFloats&) {
    } catch (const CatalogueError&) {
    }
    return ParseAndFill(std::string_view(text), FillSave, true);
}

} // namespace

Save ReadSave(std::string_view text) {
    return ReadPaddedSave(simdjson::padded_string(text));
}

Save ReadSaveFile(const std::filesystem::path& path) {
    simdjson::padded_string text;
    if (const auto code = simdjson::padded_string::load(path.string()).get(text);
        code != simdjson::SUCCESS) {
        throw std::runtime_error("cannot read " + path.string() + ": " +
                                 simdjson::error_message(code));
    }
    return ReadPaddedSave(text);
}

Bill ReadBill(std::string_view text) {
    return ParseAndFill(text, [](element root) {
        Bill bill;
        ReadBillObject(TopObject(root, "a bill"), bill);
        return bill;
    });
}

Save ReadBillArray(std::string_view text) {
    return ParseAndFill(text, [](element root) {
        if (root.type() != element_type::ARRAY) {
            throw CatalogueError("a catalogue answer must be a JSON array, not " + Kind(root));
        }
        // Named as the entries of a document's "bills" are.
        Save save;
        ReadList("bills", root, save.bills, ReadBillObject);
        return save;
    });
}

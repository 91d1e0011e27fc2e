// The bills the service answers from, read from a catalogue file: either a catalogue document
// (an object with "bills") or a bare array of bill objects, as the service itself sends them.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace catalogue_service {

struct CatalogueBill {
    nlohmann::ordered_json json; // the bill object exactly as the file has it, keys in file order
    bool isActive = false;       // a missing "isActive" reads as false
    std::int64_t updateDate = 0;
};

struct Catalogue {
    std::vector<CatalogueBill> bills; // in file order
};

// Throws std::runtime_error saying what is wrong when the text is not JSON, has no list of bills,
// or has a bill that is not an object, whose "isActive" is not a flag or whose "updateDate" is
// not a date text.
Catalogue ParseCatalogue(std::string_view text);

} // namespace catalogue_service

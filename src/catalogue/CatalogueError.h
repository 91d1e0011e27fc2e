// The error every catalogue operation raises for bad input: malformed documents, wrong value
// types, bad dates and duplicate keys. The message says what and where, in one line.
#pragma once

#include <stdexcept>
#include <string>

struct CatalogueError : std::runtime_error {
    explicit CatalogueError(const std::string& message) : std::runtime_error(message) {}
};

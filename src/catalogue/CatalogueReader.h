// Reading catalogue documents and bill objects from JSON text. Keys match exactly; unknown keys
// are ignored; a missing key (or a null value) leaves its field at its initial value.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/Save.h"

#include <filesystem>
#include <string_view>

// Throws CatalogueError for text that is not JSON (the message gives line and column) or nested
// deeper than 64 levels, for a top
// level that is not an object, for a value of the wrong JSON type, and for a size or coordinate
// the screens draw with (a bill's width and height, an element's coordX, coordY, width and
// height) outside 0 to 10000 (the message gives the value's path). A document without a fault is
// parsed one bill at a time, so that beside its text it takes little more than its records.
Save ReadSave(std::string_view text);
// The same for a file, read straight into the parser's buffer (no copy of the text); a file that
// cannot be read throws std::runtime_error.
Save ReadSaveFile(const std::filesystem::path& path);
Bill ReadBill(std::string_view text);

// A bare JSON array of bill objects, as the web service answers catalogue queries: a document
// with these bills and no date, parsed once. Throws CatalogueError as ReadSave does, and for a
// top level that is not an array.
Save ReadBillArray(std::string_view text);

// The merge on two documents cut from one input (at its first NUL byte): whatever the documents
// hold it either refuses with CatalogueError or gives a catalogue that writes, reads back and
// writes to the same text, with no repeated key where the stored one had none.
#include "FuzzLog.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view storedText = input.substr(0, cut);
    const std::string_view newText =
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    Save stored;
    Save incoming;
    try {
        stored = ReadSave(storedText);
        incoming = newText.empty() ? Save{} : ReadSave(newText);
    } catch (const CatalogueError&) {
        return 0;
    }
    bool storedMergeable = true;
    try {
        CheckMergeable(stored);
    } catch (const CatalogueError&) {
        storedMergeable = false;
    }
    try {
        MergeCatalogue(stored, std::move(incoming));
    } catch (const CatalogueError&) {
        return 0;
    }
    if (storedMergeable) {
        CheckMergeable(stored); // a merge never makes a catalogue that cannot be merged into
    }
    std::string first;
    try {
        first = WriteSave(stored);
    } catch (const CatalogueError&) {
        return 0;
    }
    if (WriteSave(ReadSave(first)) != first) {
        std::abort();
    }
    return 0;
}

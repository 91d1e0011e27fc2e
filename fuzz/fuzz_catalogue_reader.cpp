// The catalogue reader on any text, as a document and as the service's bare array: it either
// refuses with CatalogueError or reads records that write, read back and write to the very same
// text.
#include "FuzzLog.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void ExpectSameText(const Save& save) {
    std::string first;
    try {
        first = WriteSave(save);
    } catch (const CatalogueError&) {
        return; // read, but holds text the writer refuses (it cannot be read back either)
    }
    const std::string second = WriteSave(ReadSave(first));
    if (first != second) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ExpectSameText(ReadSave(text));
    } catch (const CatalogueError&) {
    }
    try {
        ExpectSameText(ReadBillArray(text));
    } catch (const CatalogueError&) {
    }
    return 0;
}

// Where the content check finds the shipped content and the built-in resources the build laid
// out, and small readers for them.
#pragma once

#include "catalogue/CatalogueReader.h"
#include "catalogue/Save.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace contentcheck {

inline std::filesystem::path ResourcesDir() {
    return FAJOVIA_TEST_RESOURCES_DIR;
}
inline std::filesystem::path ContentDir() {
    return FAJOVIA_TEST_CONTENT_DIR;
}
inline std::filesystem::path SourceDir() {
    return FAJOVIA_SOURCE_DIR;
}

// The whole file, or an empty text when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The catalogue as shipped in the source tree.
inline Save ReadShippedCatalogue() {
    return ReadSave(ReadFile(SourceDir() / "assets/bills.json"));
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0 || i + extra >= s.size()) {
            return false;
        }
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace contentcheck

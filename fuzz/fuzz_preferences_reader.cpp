// The preferences reader on any text: refused with std::runtime_error, or values that store and
// read back the same.
#include "FuzzLog.h"
#include "platform/io/FilePreferences.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    platform::PreferenceValues values;
    try {
        values = platform::PreferencesFromJson(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::string text;
    try {
        text = platform::PreferencesToJson(values);
    } catch (const std::runtime_error&) {
        return 0; // a text value that is not UTF-8 is kept in memory only
    }
    if (platform::PreferencesFromJson(text) != values) {
        std::abort();
    }
    return 0;
}

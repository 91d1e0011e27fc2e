// The headless script parser on any text: ScriptError naming a line, or commands.
#include "FuzzLog.h"
#include "platform/script/ScriptCommand.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::SilenceLog();
    try {
        platform::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::ScriptError&) {
    }
    return 0;
}

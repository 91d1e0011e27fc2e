// Keeps the harnesses quiet: the code under test logs every refusal, and a fuzzer makes millions.
#pragma once

#include "platform/core/Log.h"

namespace fuzzing {

inline void SilenceLog() {
    static const bool silenced = [] {
        platform::SetLogSink([](platform::LogKind, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

} // namespace fuzzing

// The failure of reading or loading a sound: the message says what is wrong with which clip.
#pragma once

#include <stdexcept>

namespace platform {

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform

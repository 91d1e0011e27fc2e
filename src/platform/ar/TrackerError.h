// A wrong use of the image tracker: an unknown or invalid target, or a malformed script line.
#pragma once

#include <stdexcept>

namespace platform {

class TrackerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform

/*
 * Checks an address in three steps: the scheme, the first character after it, then every byte of
 * the whole text. It does not parse the host any further.
 */
#include "platform/device/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false; // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Compared unsigned, so bytes from 0x80 up (UTF-8 text) pass instead of looking like
        // negative control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

} // namespace platform

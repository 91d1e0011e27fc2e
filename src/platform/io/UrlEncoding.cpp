/*
 * Encodes text byte by byte for use in URLs, through one shared loop that differs between callers
 * only in whether "/" is kept.
 */
#include "platform/io/UrlEncoding.h"

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string PercentEncode(std::string_view text, bool keepSlashes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char byte : text) {
        // Where char is signed, a byte above 127 would be negative and index outside `hex`. Byte
        // 0xC3 gives digits 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c) || (keepSlashes && c == '/')) {
            encoded += byte;
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

} // namespace

std::string PercentEncodePathSegment(std::string_view text) {
    return PercentEncode(text, false);
}

std::string PercentEncodePath(std::string_view text) {
    return PercentEncode(text, true);
}

std::string FileUrl(const std::filesystem::path& file) {
    return "file://" + PercentEncodePath(file.generic_string());
}

} // namespace platform

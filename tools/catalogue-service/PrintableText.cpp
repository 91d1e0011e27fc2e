/*
 * Copies text byte by byte for a log line, writing control bytes and backslashes as hexadecimal
 * escapes and marking a cut.
 */
#include "catalogue-service/PrintableText.h"

#include <cstdio>

namespace catalogue_service {

std::string PrintableText(std::string_view text, std::size_t longest) {
    const bool cut = text.size() > longest;
    std::string printable;
    printable.reserve(std::min(text.size(), longest) + 8);
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash too keeps a literal \x0a in the input distinct from an escaped
        // newline.
        if (byte < 0x20 || byte == 0x7f || c == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            printable += escape;
        } else {
            printable += c;
        }
    }
    if (cut) {
        printable += "...";
    }
    return printable;
}

} // namespace catalogue_service

/*
 * Turns catalogue date text into a 64-bit number, strictly: blanks around it are trimmed, one sign
 * is accepted, and everything left must be digits. Failures go through one helper that quotes the
 * original, untrimmed text in a CatalogueError.
 */
#include "catalogue/CatalogueDate.h"

#include "catalogue/CatalogueError.h"

#include <charconv>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Quotes the text on one line and at a readable length.
[[noreturn]] void Fail(std::string_view text, const char* reason) {
    constexpr std::size_t shown = 40;
    std::string quoted;
    for (char c : text.substr(0, shown)) {
        // The cast keeps bytes of accented characters, negative where char is signed, from being
        // taken for control characters.
        quoted += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    if (text.size() > shown) {
        quoted += "...";
    }
    throw CatalogueError("the date \"" + quoted + "\" " + reason);
}

} // namespace

std::int64_t ParseDate(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && IsBlank(digits.front())) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && IsBlank(digits.back())) {
        digits.remove_suffix(1);
    }
    if (digits.empty()) {
        Fail(text, "holds no number");
    }
    // from_chars takes a leading minus but no plus.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this check "+-5" would be read as -5 once the plus is gone. A lone "+" leaves
        // nothing and fails in from_chars.
        if (!digits.empty() && digits.front() == '-') {
            Fail(text, "is not a decimal integer");
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        Fail(text, "is out of range for a 64-bit number");
    }
    // from_chars stops quietly at the first character it cannot use, so "12a" is caught only by
    // comparing the end.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        Fail(text, "is not a decimal integer");
    }
    return value;
}

// Only a truly empty text gives 0; one made of blanks still throws.
std::int64_t ParseDateOrZero(std::string_view text) {
    return text.empty() ? 0 : ParseDate(text);
}

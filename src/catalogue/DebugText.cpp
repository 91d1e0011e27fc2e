/*
 * Produces the flag and number texts used in debug listings. DebugFloat has the library find the
 * shortest digits and the power of ten, then places the point itself, so the switch between plain
 * and exponent form is decided here.
 */
#include "catalogue/DebugText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

std::string DebugFlag(bool value) {
    return value ? "True" : "False";
}

std::string DebugFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest round-trip digits, taken from the exponent form "d.ddde+XX".
    char buffer[32];
    // The result needs no check: a float takes at most nine digits here, so the longest text, such
    // as "-1.17549435e-38", has 15 characters.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, written.ptr);
    const bool negative = text.front() == '-';
    const std::size_t exponentAt = text.find('e');
    std::string digits;
    for (char c : text.substr(0, exponentAt)) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars accepts a minus sign but not a plus.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // General format: plain digits unless the point lies past the ninth digit (or past the last
    // digit, when there are more) or more than three zeros follow it.
    const int digitCount = static_cast<int>(digits.size());
    // The number of digits before the decimal point; zero or less means zeros follow the point
    // first. 0.00012 has digits "12" and exponent -4, so pointAt is -3 and the result "0.00012".
    // 0.000012 gives -4 and becomes "1.2E-05". 1e8 gives 9 and stays "100000000", while 1e9 gives
    // 10 and becomes "1E+09".
    const int pointAt = exponent + 1;
    std::string result = negative ? "-" : "";
    if (pointAt > std::max(digitCount, 9) || pointAt < -3) {
        result += digits[0];
        if (digitCount > 1) {
            result += '.';
            result.append(digits, 1);
        }
        const int magnitude = std::abs(exponent);
        result += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            result += '0';
        }
        result += std::to_string(magnitude);
    } else if (pointAt <= 0) {
        result += "0.";
        result.append(static_cast<std::size_t>(-pointAt), '0');
        result += digits;
    } else if (pointAt >= digitCount) {
        // Zeros fill up to the point: 1200 has digits "12" and pointAt 4, so two are added. Zero
        // itself also ends here, as "0" or "-0".
        result += digits;
        result.append(static_cast<std::size_t>(pointAt - digitCount), '0');
    } else {
        result.append(digits, 0, static_cast<std::size_t>(pointAt));
        result += '.';
        result.append(digits, static_cast<std::size_t>(pointAt));
    }
    return result;
}

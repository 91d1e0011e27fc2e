/*
 * Parses fault rules of the form PATH=KIND[:ARG] and looks them up by path. ParseFaultRule splits
 * off and checks the path, then ParseFault reads the kind and its argument; both report bad input
 * by throwing std::invalid_argument. ParseFaultFile runs the same parser on each line but collects
 * the errors, so one bad line does not discard the rest. FaultTable holds one fault per path, with
 * anyPath as the fallback.
 */
#include "catalogue-service/Fault.h"

#include "catalogue-service/DecimalText.h"

#include <algorithm>
#include <stdexcept>

namespace catalogue_service {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsKnownPath(std::string_view path) {
    return path == anyPath ||
           std::find(std::begin(faultPaths), std::end(faultPaths), path) != std::end(faultPaths);
}

std::int64_t NumberArgument(std::string_view kind, std::string_view argument, std::int64_t lowest,
                            std::int64_t highest) {
    // Reuses the digits-only parser, so a sign or a blank is refused: "delay:500" works, while
    // "delay: 500" does not. A missing argument arrives as empty text and fails here too.
    const auto value = ParseVersionNumber(argument);
    if (!value || *value < lowest || *value > highest) {
        throw std::invalid_argument(std::string(kind) + " needs a number from " +
                                    std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return *value;
}

// Kinds that take no argument, used both to parse a name and to turn a kind back into its name.
constexpr std::pair<std::string_view, FaultKind> plainKinds[] = {
    {"none", FaultKind::None},
    {"malformed", FaultKind::Malformed},
    {"close", FaultKind::Close},
    {"hang", FaultKind::Hang}};

Fault ParseFault(std::string_view text) {
    // Only the first colon separates, so a file name after "body:" may contain colons. Without a
    // colon, substr takes the whole text as the kind.
    const auto colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const bool hasArgument = colon != std::string_view::npos;
    const std::string_view argument = hasArgument ? text.substr(colon + 1) : std::string_view{};
    Fault fault;
    if (kind == "status") {
        fault.kind = FaultKind::Status;
        fault.status = static_cast<int>(NumberArgument(kind, argument, 200, 599));
        return fault;
    }
    if (kind == "delay") {
        fault.kind = FaultKind::Delay;
        fault.delay =
            std::chrono::milliseconds(NumberArgument(kind, argument, 0, longestDelay.count()));
        return fault;
    }
    if (kind == "body") {
        if (argument.empty()) {
            throw std::invalid_argument("body needs a file");
        }
        fault.kind = FaultKind::Body;
        fault.bodyFile = std::string(argument);
        return fault;
    }
    for (const auto& [name, plainKind] : plainKinds) {
        if (kind == name) {
            if (hasArgument) {
                throw std::invalid_argument(std::string(kind) + " takes no argument");
            }
            fault.kind = plainKind;
            return fault;
        }
    }
    throw std::invalid_argument(
        "unknown fault kind (expected status:CODE, delay:MS, malformed, close, hang, body:FILE or "
        "none)");
}

} // namespace

std::string_view FaultKindName(FaultKind kind) {
    switch (kind) {
    case FaultKind::Status:
        return "status";
    case FaultKind::Delay:
        return "delay";
    case FaultKind::Body:
        return "body";
    default:
        // A new kind that takes an argument needs its own case above; otherwise it falls through
        // this search and is reported as "none".
        for (const auto& [name, plainKind] : plainKinds) {
            if (plainKind == kind) {
                return name;
            }
        }
        return "none";
    }
}

FaultRule ParseFaultRule(std::string_view rule) {
    const std::string_view text = Trim(rule);
    // Splits at the first "=", leaving later ones to the argument, as in "*=body:a=b.txt". Blanks
    // around the path and around the fault are trimmed.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        throw std::invalid_argument("a fault is PATH=KIND[:ARG]");
    }
    const std::string_view path = Trim(text.substr(0, equals));
    if (!IsKnownPath(path)) {
        throw std::invalid_argument("unknown fault path (expected isCompatibleVersion, areNewData, "
                                    "getActiveBills, getBillsByUpdateDateGreaterThanEqual or *)");
    }
    return FaultRule{std::string(path), ParseFault(Trim(text.substr(equals + 1)))};
}

void FaultTable::Set(const FaultRule& rule) {
    byPath[rule.path] = rule.fault;
}

Fault FaultTable::Find(std::string_view path) const {
    // The exact path goes first, so "getActiveBills=none" exempts that path from a "*" rule.
    if (auto found = byPath.find(path); found != byPath.end()) {
        return found->second;
    }
    if (auto found = byPath.find(anyPath); found != byPath.end()) {
        return found->second;
    }
    return Fault{};
}

FaultFileRules ParseFaultFile(std::string_view text) {
    FaultFileRules result;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Moves past the line before it is parsed, so that `continue` and a caught error both
        // still make progress. A last line without a newline is handled as well.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counts blank and comment lines too, so the reported numbers match the file.
        ++lineNumber;
        // "#" starts a comment only at the front of a line; after a rule it would be read as part
        // of the fault.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        try {
            result.rules.push_back(ParseFaultRule(line));
        } catch (const std::invalid_argument& error) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return result;
}

} // namespace catalogue_service

// Misbehaviour the service can be told to show on a path, so that clients can be tested against
// failing servers: "PATH=KIND[:ARG]" rules, from the command line or from a control file.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_service {

enum class FaultKind {
    None,      // answer normally (lets a control file switch off a command-line fault)
    Status,    // answer with the status in `status` and a short body
    Delay,     // wait `delay`, then answer normally
    Malformed, // answer 200 with a body that is not valid for the path
    Close,     // announce the whole body, send half of it and drop the connection
    Hang,      // never answer within any sensible client time-out (bounded by `hangLimit`)
    Body,      // answer 200 with the bytes of the file `bodyFile`, whatever they are
};

struct Fault {
    FaultKind kind = FaultKind::None;
    int status = 0;
    std::chrono::milliseconds delay{0};
    std::string bodyFile;
};

// The kind's name as rules spell it: "status", "delay", "malformed", ...
std::string_view FaultKindName(FaultKind kind);

// The paths a fault can name; "*" names all of them.
inline constexpr std::string_view faultPaths[] = {
    "isCompatibleVersion", "areNewData", "getActiveBills", "getBillsByUpdateDateGreaterThanEqual"};
inline constexpr std::string_view anyPath = "*";

// How long a hanging answer holds its connection at most.
inline constexpr std::chrono::seconds hangLimit{120};
// The longest delay a rule may ask for.
inline constexpr std::chrono::milliseconds longestDelay{120000};

struct FaultRule {
    std::string path;
    Fault fault;
};

// Reads "PATH=KIND[:ARG]"; throws std::invalid_argument with a message naming what is wrong.
FaultRule ParseFaultRule(std::string_view rule);

// The faults in force: a rule for a path wins over a rule for "*"; a later rule for the same path
// replaces an earlier one.
class FaultTable {
public:
    void Set(const FaultRule& rule);
    Fault Find(std::string_view path) const;

private:
    std::map<std::string, Fault, std::less<>> byPath;
};

struct FaultFileRules {
    std::vector<FaultRule> rules;
    std::vector<std::string> errors; // one line per rule that could not be read
};

// Reads a control file's text: one rule per line; blank lines and lines starting with "#" are
// skipped; a bad line is reported and skipped, the others still count.
FaultFileRules ParseFaultFile(std::string_view text);

} // namespace catalogue_service

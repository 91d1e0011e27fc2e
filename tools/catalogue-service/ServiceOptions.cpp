/*
 * Turns the argument list into a ServiceOptions in one pass from left to right, then checks that
 * the required files were named. Each option other than help takes the argument after it as its
 * value, and numbers go through one range check. Every problem leaves as std::invalid_argument,
 * whose text the program's main prints above the usage.
 */
#include "catalogue-service/ServiceOptions.h"

#include "catalogue-service/DecimalText.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace catalogue_service {
namespace {

// Both bounds are inclusive. Text that does not parse and a number out of range give the same
// message, which names the option and the range.
std::int64_t Number(const std::string& option, const std::string& value, std::int64_t lowest,
                    std::int64_t highest) {
    const auto number = ParseVersionNumber(value);
    if (!number || *number < lowest || *number > highest) {
        throw std::invalid_argument(option + " needs a number from " + std::to_string(lowest) +
                                    " to " + std::to_string(highest));
    }
    return *number;
}

// The parser tests an option against this list before it takes a value. An option needs an entry
// here and a branch in ParseServiceOptions: without the entry it is rejected as unknown, without
// the branch its value is silently swallowed.
constexpr std::string_view valueOptions[] = {"--catalogue",
                                             "--cert",
                                             "--key",
                                             "--host",
                                             "--port",
                                             "--min-version-android",
                                             "--min-version-ios",
                                             "--fault",
                                             "--fault-file",
                                             "--max-seconds"};

} // namespace

std::string_view ServiceUsage() {
    return "usage: fajovia-catalogue-service --catalogue FILE --cert CERT --key KEY\n"
           "         [--host 127.0.0.1] [--port 8443 (0: any free port)]\n"
           "         [--min-version-android N] [--min-version-ios N]\n"
           "         [--fault PATH=KIND[:ARG]]... [--fault-file FILE] [--max-seconds S]\n"
           "  PATH: isCompatibleVersion, areNewData, getActiveBills,\n"
           "        getBillsByUpdateDateGreaterThanEqual or *\n"
           "  KIND: status:CODE, delay:MS, malformed, close, hang or none\n";
}

ServiceOptions ParseServiceOptions(const std::vector<std::string>& arguments) {
    ServiceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Returns before the check for required options, so help works without any files named.
        // Arguments before it have already been checked and can still throw.
        if (option == "--help" || option == "-h") {
            options.helpAsked = true;
            return options;
        }
        if (std::find(std::begin(valueOptions), std::end(valueOptions), option) ==
            std::end(valueOptions)) {
            throw std::invalid_argument(option.starts_with("-") ? "unknown option " + option
                                                                : "unexpected argument " + option);
        }
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(option + " needs a value");
        }
        // Steps over the value so that the loop does not read it as an option; even a value that
        // starts with a dash is taken as it is.
        const std::string& value = arguments[++i];
        if (option == "--catalogue") {
            options.catalogue = value;
        } else if (option == "--cert") {
            options.certificate = value;
        } else if (option == "--key") {
            options.key = value;
        } else if (option == "--host") {
            if (value.empty()) {
                throw std::invalid_argument("--host needs a value");
            }
            options.host = value;
        } else if (option == "--port") {
            options.port = static_cast<int>(Number(option, value, 0, 65535));
        } else if (option == "--min-version-android") {
            options.minimumVersions.android = Number(option, value, 0, INT32_MAX);
        } else if (option == "--min-version-ios") {
            options.minimumVersions.iOS = Number(option, value, 0, INT32_MAX);
        } else if (option == "--fault") {
            try {
                // Rules pile up in command-line order, which matters because a later rule for the
                // same path replaces an earlier one in FaultTable. Other repeated options simply
                // keep their last value.
                options.faults.push_back(ParseFaultRule(value));
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument("--fault: " + std::string(error.what()));
            }
        } else if (option == "--fault-file") {
            options.faultFile = value;
        } else if (option == "--max-seconds") {
            options.maxRunTime = std::chrono::seconds(Number(option, value, 1, 86400));
        }
    }
    // Tests for an empty path rather than a missing option, so an empty value given to "--cert" is
    // also reported as required.
    for (const auto& [path, option] :
         {std::pair{&options.catalogue, "--catalogue"}, std::pair{&options.certificate, "--cert"},
          std::pair{&options.key, "--key"}}) {
        if (path->empty()) {
            throw std::invalid_argument(std::string(option) + " is required");
        }
    }
    return options;
}

} // namespace catalogue_service

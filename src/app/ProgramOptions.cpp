/*
 * Turns the command line into a ProgramOptions, or throws OptionError at the first argument it
 * cannot use. Two tables drive the parsing: one maps options that take a value to setters, the
 * other maps plain flags to actions, and both write into the same result. Rules that involve
 * several options are checked after the loop, so the order of the arguments does not matter to
 * them.
 */
#include "app/ProgramOptions.h"

#include "platform/ar/TrackerError.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/RuntimePlatform.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

// Accepts a minus sign, so callers that need a non-negative number check for that themselves.
int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: for "12a" the conversion succeeds with 12 but stops at
    // the "a". Empty text and numbers too large for an int set the failure code.
    if (failure != std::errc{} || end != text.data() + text.size()) {
        throw OptionError(option + ": not a whole number: " + text);
    }
    return value;
}

// "W" + separator + "H" ... as whole non-negative numbers.
std::vector<int> ParseNumbers(const std::string& option, const std::string& text, char separator,
                              std::size_t count) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With "1080x1920" the first round takes "1080" and start becomes 5. In the second round
        // end is npos, and substr cuts the oversized length down to the rest, "1920".
        numbers.push_back(ParseInt(option, text.substr(start, end - start)));
        if (end == std::string::npos) {
            break;
        }
        // After a trailing separator, as in "1080x", start equals the text's size. substr then
        // gives an empty string, which ParseInt refuses.
        start = end + 1;
    }
    // Checked only after all pieces have been parsed, so "1080xabc" is reported as not a whole
    // number and "1080" as the wrong count.
    if (numbers.size() != count) {
        throw OptionError(option + ": expected " + std::to_string(count) + " numbers: " + text);
    }
    for (int n : numbers) {
        if (n < 0) {
            throw OptionError(option + ": negative number: " + text);
        }
    }
    return numbers;
}

} // namespace

// Expects the arguments without the program's name, which would be refused as an unknown option.
// An option given twice keeps its last value.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    using Setter = std::function<void(const std::string&)>;
    // The setters capture the local result by reference, so these tables must not outlive this
    // call. An option that is not given leaves its field at the default from ProgramOptions,
    // including the build's values in settings.
    const std::map<std::string, Setter> withValue = {
        {"--frames",
         [&](const std::string& v) {
             options.frames = ParseInt("--frames", v);
             if (*options.frames < 0) {
                 throw OptionError("--frames: negative number: " + v);
             }
         }},
        {"--script", [&](const std::string& v) { options.script = v; }},
        {"--start-scene", [&](const std::string& v) { options.startScene = v; }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; }},
        {"--content-dir", [&](const std::string& v) { options.contentDir = v; }},
        {"--resources-dir", [&](const std::string& v) { options.resourcesDir = v; }},
        {"--screen",
         [&](const std::string& v) {
             const auto n = ParseNumbers("--screen", v, 'x', 2);
             // ParseNumbers lets zero through, so an empty screen has to be refused here.
             if (n[0] == 0 || n[1] == 0) {
                 throw OptionError("--screen: empty size: " + v);
             }
             options.device.screenSize = {n[0], n[1]};
         }},
        {"--safe-area",
         [&](const std::string& v) {
             // Taken in the order x, y, width, height. Zeros are allowed, and the area is not
             // compared with the screen size, since --screen may come later.
             const auto n = ParseNumbers("--safe-area", v, ',', 4);
             options.device.safeArea = platform::PixelRect{n[0], n[1], n[2], n[3]};
         }},
        {"--platform",
         [&](const std::string& v) {
             const auto platform = platform::ParseRuntimePlatform(v);
             if (!platform) {
                 throw OptionError("--platform: expected android, ios or desktop: " + v);
             }
             options.device.platform = *platform;
         }},
        {"--device-model", [&](const std::string& v) { options.device.model = v; }},
        {"--network",
         [&](const std::string& v) {
             const auto reachability = platform::ParseReachability(v);
             if (!reachability) {
                 throw OptionError("--network: unknown reachability: " + v);
             }
             options.device.reachability = *reachability;
         }},
        {"--camera",
         [&](const std::string& v) {
             try {
                 // A bad camera text arrives as a TrackerError; it is rethrown as OptionError so
                 // that callers handle it like the other bad values.
                 options.camera = platform::ParseCameraChoice(v);
             } catch (const platform::TrackerError& error) {
                 throw OptionError(error.what());
             }
         }},
        {"--host", [&](const std::string& v) { options.settings.hostUrl = v; }},
        {"--ca-file", [&](const std::string& v) { options.settings.caFile = v; }},
        {"--store-package-id", [&](const std::string& v) { options.settings.storePackageId = v; }},
        {"--store-app-id", [&](const std::string& v) { options.settings.storeAppId = v; }},
        {"--store-ios-prefix", [&](const std::string& v) { options.settings.storeIosPrefix = v; }},
        {"--store-web-prefix",
         [&](const std::string& v) { options.settings.storeWebUrlPrefix = v; }},
        {"--previous-families-url",
         [&](const std::string& v) { options.settings.previousFamiliesPageUrl = v; }},
        {"--withdrawn-banknotes-url",
         [&](const std::string& v) { options.settings.withdrawnBanknotesPageUrl = v; }},
    };
    // These take no value. --offline writes the same field as --network, so whichever comes last
    // decides.
    const std::map<std::string, std::function<void()>> flags = {
        {"--headless", [&] { options.headless = true; }},
        {"--fast", [&] { options.fast = true; }},
        {"--screen-reader", [&] { options.screenReader = true; }},
        {"--offline",
         [&] { options.device.reachability = platform::NetworkReachability::NotReachable; }},
        {"--verbose", [&] { options.verbose = true; }},
        {"--help", [&] { options.help = true; }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto flag = flags.find(argument); flag != flags.end()) {
            flag->second();
        } else if (auto option = withValue.find(argument); option != withValue.end()) {
            if (i + 1 >= arguments.size()) {
                throw OptionError(argument + ": missing value");
            }
            // Steps over the value so the loop does not read it as an option. The value is taken
            // as it stands, even if it looks like an option: "--script --fast" makes "--fast" the
            // script's name.
            option->second(arguments[++i]);
        } else {
            // Also reached by stray words and by "--frames=5", because names have to match a table
            // entry exactly.
            throw OptionError("unknown option: " + argument);
        }
    }
    // Tests whether frames was given, not its value, so "--frames 0" needs --headless too.
    // Checking here lets --headless come after the options that depend on it.
    if (!options.headless && (options.frames || !options.script.empty())) {
        throw OptionError("--frames and --script need --headless");
    }
    // Each of the two decides how long a headless run lasts. An empty script name counts as no
    // script.
    if (options.frames && !options.script.empty()) {
        throw OptionError("--frames and --script: give one of them");
    }
    // --help only sets a flag; the other arguments have been checked like any others, so "--help
    // --bogus" throws instead of getting here.
    return options;
}

// Written by hand, apart from the tables in ParseProgramOptions: an option added, renamed or
// removed there needs the same change here.
std::string ProgramUsage() {
    return "usage: fajovia [options]\n"
           "  --headless               run without a window\n"
           "  --frames N               (headless) run N frames from \"SplashScreen\"\n"
           "  --script FILE            (headless) run a script of taps, swipes and checks\n"
           "  --fast                   (headless) run the clock as fast as it can, 1/60 s a frame\n"
           "  --start-scene NAME       start in another scene than \"SplashScreen\"\n"
           "  --data-dir DIR           where the app keeps its files and its log, fajovia.log\n"
           "  --verbose                print the debug lines here too (they always go to the log)\n"
           "  --content-dir DIR        the shipped content (default: assets beside the program)\n"
           "  --resources-dir DIR      the built-in resources (default: resources beside it)\n"
           "  --screen WxH             screen size in pixels\n"
           "  --safe-area X,Y,W,H      safe area in pixels\n"
           "  --platform P             android, ios or desktop\n"
           "  --device-model M         the device model to report\n"
           "  --network R              NotReachable, ReachableViaCarrierDataNetwork or\n"
           "                           ReachableViaLocalAreaNetwork (default: the machine's)\n"
           "  --offline                the same as --network NotReachable\n"
           "  --screen-reader          start with the screen reader on\n"
           "  --camera C               what the AR screen looks through: webcam[:N], file:VIDEO,\n"
           "                           dir:FOLDER (pictures in name order) or synthetic (a note\n"
           "                           moved by mouse and keys; the window's default)\n"
           "  --host URL               the catalogue web service\n"
           "  --ca-file FILE           CA bundle that validates the web service\n"
           "  --store-package-id ID, --store-app-id ID, --store-ios-prefix P,\n"
           "  --store-web-prefix P, --previous-families-url URL, --withdrawn-banknotes-url URL\n";
}

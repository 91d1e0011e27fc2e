/*
 * Passes argument lists to ParseServiceOptions and checks the options it returns or the
 * std::invalid_argument it throws. Required() holds the smallest command line that is accepted and
 * With() extends it, so that a test can vary one thing at a time.
 */
#include "catalogue-service/ServiceOptions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue_service {
namespace {

using Arguments = std::vector<std::string>;

Arguments Required() {
    return {"--catalogue", "c.json", "--cert", "s.crt", "--key", "s.key"};
}

// A refused row built with this fails because of its added arguments alone, as the required ones
// are all present.
Arguments With(Arguments more) {
    Arguments arguments = Required();
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(ServiceOptionsTest, DefaultsAreLoopbackPort8443AndVersion40) {
    const ServiceOptions options = ParseServiceOptions(Required());
    EXPECT_EQ(options.catalogue, "c.json");
    EXPECT_EQ(options.certificate, "s.crt");
    EXPECT_EQ(options.key, "s.key");
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8443);
    EXPECT_EQ(options.minimumVersions.android, 40);
    EXPECT_EQ(options.minimumVersions.iOS, 40);
    EXPECT_TRUE(options.faults.empty());
    // Unset and not empty: without these options there is no fault file to read and no limit to
    // the run time.
    EXPECT_FALSE(options.faultFile);
    EXPECT_FALSE(options.maxRunTime);
}

// Port 0 must be accepted, since it asks the system for any free port. "--fault" may be repeated,
// and its rules are kept in the order given.
TEST(ServiceOptionsTest, ReadsEveryOption) {
    const ServiceOptions options = ParseServiceOptions(
        With({"--host", "::1", "--port", "0", "--min-version-android", "45", "--min-version-ios",
              "30", "--fault", "areNewData=hang", "--fault", "*=status:500", "--fault-file",
              "f.txt", "--max-seconds", "60"}));
    EXPECT_EQ(options.host, "::1");
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.minimumVersions.android, 45);
    EXPECT_EQ(options.minimumVersions.iOS, 30);
    ASSERT_EQ(options.faults.size(), 2u);
    EXPECT_EQ(options.faults[0].fault.kind, FaultKind::Hang);
    EXPECT_EQ(options.faults[1].path, "*");
    EXPECT_EQ(options.faultFile, "f.txt");
    EXPECT_EQ(options.maxRunTime, std::chrono::seconds(60));
}

TEST(ServiceOptionsTest, RefusesBadCommandLines) {
    // The first two rows lack required options. The others add an option without its value, a port
    // one above the 16-bit limit, values that cannot be used, an unknown option, and an argument
    // that is no option.
    const Arguments bad[] = {
        {},
        {"--catalogue", "c.json", "--cert", "s.crt"},
        With({"--port"}),
        With({"--port", "65536"}),
        With({"--port", "http"}),
        With({"--min-version-ios", "-3"}),
        With({"--fault", "areNewData=explode"}),
        With({"--max-seconds", "0"}),
        With({"--verbose", "yes"}),
        With({"stray"}),
        With({"--host", ""}),
    };
    for (const Arguments& arguments : bad) {
        EXPECT_THROW(ParseServiceOptions(arguments), std::invalid_argument)
            << testing::PrintToString(arguments);
    }
}

// Help must win over the check for required options, or someone asking how to call the program
// would only get an error.
TEST(ServiceOptionsTest, HelpNeedsNothingElse) {
    EXPECT_TRUE(ParseServiceOptions({"--help"}).helpAsked);
}

} // namespace
} // namespace catalogue_service

/*
 * Checks which addresses a device agrees to open and what it does with the rest. IsWebAddress
 * holds the rule on its own, and the fake and desktop devices are tested for refusing what is not
 * a web address. A desktop device then prints an accepted address when headless or hands it to
 * xdg-open otherwise. Refused and failed requests on the desktop each leave one error line in the
 * log.
 */
#include "platform/device/DesktopDevice.h"
#include "platform/device/FakeDevice.h"
#include "platform/device/WebAddress.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace platform {
namespace {

TEST(WebAddressTest, AcceptsOnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is compared without regard to case and must be followed by two slashes and a
    // non-empty host. Spaces and control characters, including 0x7f, reject the address wherever
    // they stand, and so does text that looks like a command-line option.
    const Case cases[] = {
        {"https://example.org/billetes", true},
        {"http://127.0.0.1:8443/familias-anteriores", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://example.org/a?b=c#d", true},
        {"", false},
        {"example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"itms-apps://itunes.apple.com/app/id1", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"http:/example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--version", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebAddress(c.url), c.accepted) << c.url;
    }
}

TEST(FakeDeviceTest, RecordsOpenedAndRefusedAddresses) {
    FakeDevice device;
    EXPECT_EQ(device.OpenUrl("https://example.org"), OpenUrlStatus::Opened);
    EXPECT_EQ(device.OpenUrl("file:///etc/passwd"), OpenUrlStatus::Refused);
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.org"});
    EXPECT_EQ(device.refusedUrls, std::vector<std::string>{"file:///etc/passwd"});
}

// Gives each test its own log capture and output stream; devices built with out print there
// instead of on the console.
class DesktopDeviceUrlTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    std::ostringstream out;
};

TEST_F(DesktopDeviceUrlTest, RefusesAnythingButAWebAddressWithOneErrorLine) {
    for (bool headless : {true, false}) {
        DesktopDevice device({}, headless, out);
        // Both passes share one capture, so the first refusal is cleared before the second is
        // counted.
        log.errors.clear();
        EXPECT_EQ(device.OpenUrl("file:///etc/passwd"), OpenUrlStatus::Refused);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("file:///etc/passwd"), std::string::npos);
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(DesktopDeviceUrlTest, RefusalLogLineStaysOneLine) {
    DesktopDevice device({}, true, out);
    // The refused text is quoted in the log, so its line break must not survive there, or one
    // refusal would read as two entries.
    EXPECT_EQ(device.OpenUrl("x\nerror: forged"), OpenUrlStatus::Refused);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].find('\n'), std::string::npos);
}

TEST_F(DesktopDeviceUrlTest, HeadlessPrintsTheAddressInsteadOfOpeningIt) {
    DesktopDevice device({}, true, out);
    // Headless mode reports Opened although no browser starts, so callers take the same path as on
    // a desktop.
    EXPECT_EQ(device.OpenUrl("https://example.org/billetes-retirados"), OpenUrlStatus::Opened);
    EXPECT_EQ(out.str(), "open: https://example.org/billetes-retirados\n");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DesktopDeviceUrlTest, MissingOpenerFailsWithAnErrorLine) {
    // An empty PATH folder: xdg-open cannot be found, so nothing is opened on this machine.
    testsupport::TempDirectory emptyPath;
    const char* saved = std::getenv("PATH");
    // The text is copied because setenv may invalidate the pointer getenv returned. The optional
    // keeps an unset PATH apart from an empty one.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("PATH", emptyPath.Path().c_str(), 1);
    DesktopDevice device({}, false, out);
    const OpenUrlStatus status = device.OpenUrl("https://example.org");
    // PATH is restored before the checks, because a failing ASSERT leaves the test at once and
    // later tests would inherit the changed value.
    if (previous) {
        setenv("PATH", previous->c_str(), 1);
    } else {
        unsetenv("PATH");
    }
    EXPECT_EQ(status, OpenUrlStatus::Failed);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("xdg-open"), std::string::npos);
}

} // namespace
} // namespace platform

/*
 * Answers device queries from the settings and carries out requests on the desktop. Vibration and
 * keep-awake requests are recorded first, then passed to a callback if one is set. OpenUrl checks
 * the address, then prints it or starts xdg-open, keeping the process in a list so that a later
 * call can collect it.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/core/Log.h"
#include "platform/device/WebAddress.h"

#include <cstring>
#include <iostream>

namespace platform {
namespace {

// A refused address is outside input: keep the log line one line and of a sane length.
std::string Printable(std::string_view text) {
    constexpr std::size_t limit = 200;
    std::string shown;
    for (char c : text.substr(0, limit)) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control
        // character; the cast keeps UTF-8 text readable.
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text.size() > limit ? shown + "..." : shown;
}

} // namespace

DesktopDevice::DesktopDevice(DeviceSettings settings, bool headless)
    : DesktopDevice(std::move(settings), headless, std::cout) {}

// The stream is kept by reference and must outlive the device.
DesktopDevice::DesktopDevice(DeviceSettings settings, bool headless, std::ostream& out)
    : settings(std::move(settings)), headless(headless), out(out) {}

NetworkReachability DesktopDevice::InternetReachability() const {
    return settings.reachability ? *settings.reachability : SystemReachability();
}

void DesktopDevice::Vibrate() {
    ++vibrations;
    if (onVibrate) {
        onVibrate();
    }
}

OpenUrlStatus DesktopDevice::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        LogError("OpenUrl: refused, not an http(s) address: " + Printable(url));
        return OpenUrlStatus::Refused;
    }
    if (headless) {
        out << "open: " << url << std::endl;
        return OpenUrlStatus::Opened;
    }
    // Collects the openers that have ended since the last call, so neither the list nor zombies
    // pile up.
    std::erase_if(openers, [](ChildProcess& opener) { return !opener.Running(); });
    ChildProcess opener = ChildProcess::Start({"xdg-open", std::string(url)});
    if (!opener.Started()) {
        LogError("OpenUrl: could not start xdg-open: " +
                 std::string(std::strerror(opener.StartError())));
        return OpenUrlStatus::Failed;
    }
    openers.push_back(std::move(opener));
    return OpenUrlStatus::Opened;
}

void DesktopDevice::SetKeepScreenAwake(bool awake) {
    keepScreenAwake = awake;
    if (onKeepScreenAwake) {
        onKeepScreenAwake(awake);
    }
}

} // namespace platform

// What the catalogue needs to talk to its web service: the service's address, how long the
// whole catalogue may take on a first start, and the version numbers it reports. The app
// hands them to the catalogue store when it starts (DataManager::service).
#pragma once

#include <chrono>
#include <string>

struct ServiceSettings {
    std::string hostUrl;
    // The whole catalogue on a first start gives up after this long (a time-out is a network
    // failure) and the shipped one is used; a later start asks for what it missed. Every other
    // question waits as long as the web client lets it: the start-up screen's own 8-second wait
    // already keeps the user from waiting on it.
    std::chrono::milliseconds catalogueRequestTimeout{1500};
    int versionNumberAndroid = 0;
    int versionNumberiOS = 0;
};

// What the catalogue needs to talk to its web service: the service's address, how long the
// version question and the whole catalogue may take, and the version numbers it reports. The app
// hands them to the catalogue store when it starts (DataManager::service).
#pragma once

#include <chrono>
#include <string>

struct ServiceSettings {
    std::string hostUrl;
    // The version question gives up after this long (a time-out is a network failure), so a
    // service that never answers cannot hold the start-up screen past its own 8-second wait.
    std::chrono::milliseconds versionQuestionTimeout{6000};
    // The same for the whole catalogue on a first start, which then goes on with the shipped
    // one (a later start asks for what it missed): after a version question that used up its
    // own limit, the start-up screen's 8-second wait must still see the catalogue loaded.
    std::chrono::milliseconds catalogueRequestTimeout{1500};
    int versionNumberAndroid = 0;
    int versionNumberiOS = 0;
};

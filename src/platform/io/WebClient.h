// Asynchronous HTTP(S) GET requests, also used to read shipped files through file:// URLs.
// Requests finish only inside Poll(), which the frame loop calls once per frame on the main
// thread, so whoever waits for one sees it finish between two frame steps.
#pragma once

#include "platform/io/WebRequest.h"

#include <memory>
#include <string>

namespace platform {

class WebClient {
public:
    virtual ~WebClient() = default;

    // Starts a GET and returns at once. Failures of any kind, a malformed URL included, are
    // reported through the request, never thrown.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;

    // Advances running requests and finishes those that completed.
    virtual void Poll() = 0;
};

} // namespace platform

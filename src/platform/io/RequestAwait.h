// Lets a timed sequence wait for a web request: `co_await request(r);` resumes in the first
// frame in which r is done (at the earliest the next frame), after the client's Poll() has
// finished it. A missing request counts as done.
#pragma once

#include "platform/core/Sequence.h"
#include "platform/io/WebRequest.h"

#include <memory>

namespace platform {

struct RequestWait {
    // A constructor, so that `co_await RequestWait{r}` is safe too: GCC 12 destroys an aggregate
    // temporary in a co_await operand twice (see until() in Sequence.h).
    explicit RequestWait(std::shared_ptr<WebRequest> r) : webRequest(std::move(r)) {}

    // Held, so the request stays alive (and running) while the sequence waits for it.
    std::shared_ptr<WebRequest> webRequest;

    bool IsReady() const { return !webRequest || webRequest->IsDone(); }
};

inline RequestWait request(std::shared_ptr<WebRequest> webRequest) {
    return RequestWait(std::move(webRequest));
}

static_assert(ReadyAwaitable<RequestWait>, "sequences can co_await a request");

} // namespace platform

/*
 * Plays the part of the network for code that waits on web requests. Get() picks the answer at
 * once and queues a copy of it with a weak handle to the request; Poll() counts the delays down
 * and finishes what is due. An answer must therefore be set before the Get() it is meant for, as
 * later changes to the tables do not reach queued requests.
 */
#include "platform/io/ScriptedWebClient.h"

#include <algorithm>

namespace platform {

void ScriptedWebClient::Answer(std::string url, ScriptedAnswer answer) {
    exact_.insert_or_assign(std::move(url), std::move(answer));
}

void ScriptedWebClient::AnswerPrefix(std::string prefix, ScriptedAnswer answer) {
    prefixes_.insert_or_assign(std::move(prefix), std::move(answer));
}

ScriptedAnswer ScriptedWebClient::Lookup(const std::string& url) const {
    if (const auto found = exact_.find(url); found != exact_.end()) {
        return found->second;
    }
    const ScriptedAnswer* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, answer] : prefixes_) {
        // The null test lets an empty prefix match, as its length 0 never exceeds the starting
        // bestLength. With "a/" and "a/b/" set, "a/b/c" gets the answer of "a/b/".
        if (url.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &answer;
            bestLength = prefix.size();
        }
    }
    return best != nullptr ? *best
                           : ScriptedAnswer::NetworkFailure("no scripted answer for " + url);
}

std::shared_ptr<WebRequest> ScriptedWebClient::Get(const std::string& url) {
    requested_.push_back(url);
    auto request = std::make_shared<WebRequest>(url);
    pending_.push_back({request, Lookup(url)});
    // An abandoned request is dropped from pending_ at the next Poll(), as its weak handle
    // expires; a cancelled one is done already.
    return request;
}

void ScriptedWebClient::Poll() {
    std::vector<Pending> waiting;
    for (Pending& entry : pending_) {
        const std::shared_ptr<WebRequest> request = entry.request.lock();
        if (!request || request->IsDone()) {
            continue;
        }
        // A delay of 2 drops to 1 and then 0 in two polls, and the third one answers. Only the
        // queued copy is counted down, so the next Get() of the same URL waits the full delay
        // again.
        if (entry.answer.never || entry.answer.delayFrames > 0) {
            if (!entry.answer.never) {
                --entry.answer.delayFrames;
            }
            waiting.push_back(std::move(entry));
            continue;
        }
        if (entry.answer.networkError) {
            request->FinishWithNetworkError(entry.answer.error);
        } else {
            request->FinishWithAnswer(entry.answer.status, entry.answer.body);
        }
    }
    pending_ = std::move(waiting);
}

// Checks the handles itself, because dropped and cancelled requests stay in the list until the
// next Poll().
std::size_t ScriptedWebClient::PendingCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(pending_, [](const Pending& entry) {
        const std::shared_ptr<WebRequest> request = entry.request.lock();
        return request && !request->IsDone();
    }));
}

} // namespace platform

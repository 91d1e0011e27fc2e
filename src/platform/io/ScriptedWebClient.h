// The test web client: answers from a table instead of the network, after a chosen number of
// frames or never, and records every URL asked for.
#pragma once

#include "platform/io/WebClient.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct ScriptedAnswer {
    bool networkError = false;
    int status = 200;
    std::string body;
    std::string error; // the message of a network error
    // Poll() calls that pass without an answer; the next one answers.
    int delayFrames = 0;
    bool never = false;

    static ScriptedAnswer Ok(std::string body) { return Http(200, std::move(body)); }
    static ScriptedAnswer Http(int status, std::string body = {}) {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }
    static ScriptedAnswer NetworkFailure(std::string message = "scripted network failure") {
        ScriptedAnswer answer;
        answer.networkError = true;
        answer.status = 0;
        answer.error = std::move(message);
        return answer;
    }
    static ScriptedAnswer Never() {
        ScriptedAnswer answer;
        answer.never = true;
        return answer;
    }
    ScriptedAnswer After(int frames) && {
        delayFrames = frames;
        return std::move(*this);
    }
};

class ScriptedWebClient final : public WebClient {
public:
    // Answers `url` exactly; replaces an earlier answer for it.
    void Answer(std::string url, ScriptedAnswer answer);
    // Answers every URL that starts with `prefix`; an exact answer wins, then the longest prefix.
    void AnswerPrefix(std::string prefix, ScriptedAnswer answer);

    // A URL without an answer fails with a network error that names it.
    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    void Poll() override;

    const std::vector<std::string>& RequestedUrls() const { return requested_; }
    // Requests asked for and not yet answered, abandoned ones left out.
    std::size_t PendingCount() const;

private:
    struct Pending {
        std::weak_ptr<WebRequest> request;
        ScriptedAnswer answer;
    };

    ScriptedAnswer Lookup(const std::string& url) const;

    std::map<std::string, ScriptedAnswer> exact_;
    std::map<std::string, ScriptedAnswer> prefixes_;
    std::vector<std::string> requested_;
    std::vector<Pending> pending_;
};

} // namespace platform

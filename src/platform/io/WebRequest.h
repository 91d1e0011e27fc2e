// One asynchronous GET: made by a WebClient, finished by it on the main thread during Poll(),
// and read by whoever waits for it.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class WebResult {
    Success,      // an answer with status below 400 (or a file read)
    NetworkError, // no answer: connection, name, TLS, time-out, transport or size failure
    HttpError,    // an answer with status 400 or above; its body is still in Text()
};

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    // Dropping a request that is still running abandons it.
    ~WebRequest();

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // The fields below are meaningful once IsDone().
    WebResult Result() const { return result_; }
    // The HTTP status, 0 when there was no HTTP answer.
    int Status() const { return status_; }
    const std::string& Text() const { return text_; }
    // Empty on success.
    const std::string& Error() const { return error_; }

    // Abandons a running request: the client lets go of it and it is done with a NetworkError
    // "cancelled". Does nothing to a finished request.
    void Cancel();

    // For clients: finishes the request with an answer (Success or HttpError by status) or with
    // a network failure, and sets what Cancel() and the destructor call while it runs.
    void FinishWithAnswer(int status, std::string body);
    void FinishWithNetworkError(std::string message);
    void SetAbandonHandler(std::function<void()> handler) { abandon_ = std::move(handler); }

private:
    void Abandon();

    std::string url_;
    bool done_ = false;
    WebResult result_ = WebResult::NetworkError;
    int status_ = 0;
    std::string text_;
    std::string error_;
    std::function<void()> abandon_;
};

} // namespace platform

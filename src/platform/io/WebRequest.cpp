/*
 * Moves a request from running to done, either by an answer or by a failure, and tells the client
 * when the caller gives up first. Finishing drops the abandon handler, so destroying a finished
 * request calls nothing.
 */
#include "platform/io/WebRequest.h"

namespace platform {

WebRequest::~WebRequest() {
    Abandon();
}

void WebRequest::Cancel() {
    if (done_) {
        return;
    }
    // Must come before the finish, which clears the handler uncalled.
    Abandon();
    FinishWithNetworkError("cancelled");
}

void WebRequest::FinishWithAnswer(int status, std::string body) {
    done_ = true;
    abandon_ = nullptr;
    status_ = status;
    text_ = std::move(body);
    if (status >= 400) {
        result_ = WebResult::HttpError;
        error_ = "HTTP error " + std::to_string(status);
    } else {
        result_ = WebResult::Success;
        error_.clear();
    }
}

void WebRequest::FinishWithNetworkError(std::string message) {
    done_ = true;
    abandon_ = nullptr;
    result_ = WebResult::NetworkError;
    status_ = 0;
    text_.clear();
    error_ = std::move(message);
}

void WebRequest::Abandon() {
    // Taken out first: the handler may be the last owner of state it refers to.
    if (std::function<void()> handler = std::move(abandon_)) {
        // A moved-from std::function has an unspecified value, so it is emptied before the handler
        // runs.
        abandon_ = nullptr;
        handler();
    }
}

} // namespace platform

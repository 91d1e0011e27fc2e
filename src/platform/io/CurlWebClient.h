// The real web client: libcurl's multi interface driven from Poll(), so requests never block
// the frame loop and need no threads. Certificates are checked by the system's rules.
#pragma once

#include "platform/io/WebClient.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct WebSettings {
    // CA bundle to trust instead of the system's (for a private service); empty: the system's.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{5000};
    // The whole request, connection included; a time-out is a NetworkError.
    std::chrono::milliseconds totalTimeout{60000};
    // A larger answer is a NetworkError.
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

// The protocols a redirect from `url` may lead to, in libcurl's list form: never to a local
// file, and never from https down to plain http.
const char* RedirectProtocols(const std::string& url);

class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(WebSettings settings = {});
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    // http, https and file URLs. Redirects: at most 5, only to http or https, and from an https
    // address only to https.
    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    void Poll() override;

    // How many requests are still in libcurl's hands.
    std::size_t RunningCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform

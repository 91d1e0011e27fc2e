/*
 * Runs web requests through one libcurl multi handle without blocking. Get sets up a transfer and
 * returns its request at once; the network work and the results come in Poll, which the caller
 * must keep calling. The shared State owns the handles and their buffers, while requests are held
 * only weakly, so a transfer does not keep its request alive. Results go to the request as an
 * answer or as a network error.
 */
#include "platform/io/CurlWebClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

// libcurl's global setup must come before its other calls; call_once keeps it to a single run even
// with clients made on several threads.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request in libcurl's hands.
struct Transfer {
    std::weak_ptr<WebRequest> request;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, which also covers answers that announce no length. With
    // a limit of 1000 and 900 stored, a piece of 200 is refused whole.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string NetworkMessage(const Transfer& transfer, CURLcode code, std::size_t maxBodyBytes) {
    // Checked first, because libcurl itself reports a body stopped by OnBody only as a write
    // error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    return transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
}

} // namespace

// Shared with the requests' abandon handlers, which hold it weakly: a request may outlive the
// client, and the client may outlive its requests.
struct CurlWebClient::State {
    WebSettings settings;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    // Requests that failed before reaching libcurl; finished in the next Poll().
    std::vector<std::pair<std::weak_ptr<WebRequest>, std::string>> failed;

    // libcurl lets go of the handle before its buffers are freed.
    void Remove(CURL* easy) {
        const auto found = transfers.find(easy);
        if (found != transfers.end()) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            transfers.erase(found);
        }
    }

    // Easy handles must leave the multi handle before it is cleaned up. Requests still alive are
    // told of the end instead of waiting for an answer.
    ~State() {
        for (auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            if (auto request = transfer->request.lock()) {
                request->FinishWithNetworkError("the web client was shut down");
            }
        }
        curl_multi_cleanup(multi);
    }
};

CurlWebClient::CurlWebClient(WebSettings settings) : state_(std::make_shared<State>()) {
    // Must come before curl_multi_init.
    InitCurlOnce();
    state_->settings = std::move(settings);
    state_->multi = curl_multi_init();
}

CurlWebClient::~CurlWebClient() = default;

// A request that starts on https may be redirected only to https, so it cannot drop to plain http;
// others may go to either. "file" is in neither list, so a redirect cannot lead to a local file.
const char* RedirectProtocols(const std::string& url) {
    // Compared without case, as libcurl reads the scheme.
    constexpr std::string_view secure = "https:";
    const bool isSecure = url.size() >= secure.size() &&
                          std::equal(secure.begin(), secure.end(), url.begin(), [](char a, char b) {
                              return a == std::tolower(static_cast<unsigned char>(b));
                          });
    return isSecure ? "https" : "https,http";
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url);
    // Without a multi handle no easy handle is made, and both failures take the same path below.
    CURL* easy = state_->multi != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        // Kept for Poll, so the caller holds the request before it is finished.
        state_->failed.emplace_back(request, "cannot start a web request");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    const WebSettings& settings = state_->settings;
    transfer->maxBodyBytes = settings.maxBodyBytes;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes libcurl check that the certificate is for the host being contacted.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file of its own, libcurl uses its default certificate authorities.
    if (!settings.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
    // Lets libcurl refuse an answer whose announced length is already too large; OnBody watches
    // the bytes received.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings.maxBodyBytes));
    // Keeps libcurl from using signals for timeouts, which do not suit programs with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);

    if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) {
        // The handle goes first; the transfer it points to is freed on return.
        curl_easy_cleanup(easy);
        state_->failed.emplace_back(request, "cannot start a web request");
        return request;
    }
    state_->transfers.emplace(easy, std::move(transfer));
    // The weak pointer keeps a request from holding the client's state alive; once the state is
    // gone the handler does nothing.
    request->SetAbandonHandler([weakState = std::weak_ptr<State>(state_), easy] {
        if (auto state = weakState.lock()) {
            state->Remove(easy);
        }
    });
    return request;
}

void CurlWebClient::Poll() {
    State& state = *state_;
    // The list is taken out before the loop, so a failure added meanwhile waits for the next Poll.
    // This runs before the check for transfers because failed requests have none.
    for (auto& [weakRequest, message] : std::exchange(state.failed, {})) {
        if (auto request = weakRequest.lock()) {
            request->FinishWithNetworkError(message);
        }
    }
    if (state.transfers.empty()) {
        return;
    }
    int running = 0;
    // Does the work that is ready now and returns without waiting.
    curl_multi_perform(state.multi, &running);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message is no longer valid once the handle is removed, so the handle and result are
        // copied first.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto found = state.transfers.find(easy);
        if (found == state.transfers.end()) {
            continue;
        }
        // Taken out of the map because Remove erases the entry, while the body and error text are
        // still needed below.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        long status = 0;
        // Must be read before the handle is cleaned up. It stays 0 when there is no server status,
        // as for a file: address.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        state.Remove(easy);

        std::shared_ptr<WebRequest> request = transfer->request.lock();
        // Nobody holds the request any more; its transfer has still been cleaned up above.
        if (!request) {
            continue;
        }
        // CURLE_OK means the transfer completed, not that the server agreed: a 404 arrives here as
        // an answer with status 404.
        if (code == CURLE_OK) {
            request->FinishWithAnswer(static_cast<int>(status), std::move(transfer->body));
        } else {
            request->FinishWithNetworkError(
                NetworkMessage(*transfer, code, state.settings.maxBodyBytes));
        }
    }
}

// Counts transfers that Poll has not yet collected, even if their data is complete; requests that
// failed to start are not included.
std::size_t CurlWebClient::RunningCount() const {
    return state_->transfers.size();
}

} // namespace platform

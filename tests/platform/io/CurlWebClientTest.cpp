/*
 * Runs CurlWebClient against files and local sockets, so no outside network is needed. Get hands
 * back a request, and Poll moves the transfers along until that request is done, with a result, a
 * status, a text and an error to read. LocalServer gives real HTTP answers, while SilentPort
 * covers servers that are absent or never reply. The last test covers the lifetimes: a request can
 * be cancelled, dropped early or outlive its client.
 */
#include "platform/io/CurlWebClient.h"

#include "platform/io/Files.h"
#include "support/TempDirectory.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Polls like the frame loop until the request is done. The limit only keeps a broken client
// from hanging the test run; no test depends on how long a request takes.
void PollUntilDone(WebClient& client, const WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run.
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

// A plain HTTP server on 127.0.0.1 with a few fixed answers.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("true", "text/plain");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ok");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // Points at a scheme the client can read when asked directly, to show that a redirect
            // may not lead there.
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        // Takes a free port chosen by the system, so a port already in use cannot break the tests.
        // Binding here also means port_ is set before the server thread starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the server runs, so wait for that.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~LocalServer() {
        // Stopping makes the listening call return, which lets join finish. The thread must be
        // joined before its member is destroyed, or the program would terminate.
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A socket that takes connections into its backlog and never reads or answers them; closed
// after use, its port is one nobody listens on.
class SilentPort {
public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads back which
        // one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open a local socket");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { Close(); }
    // May be called more than once: fd_ becomes -1, so the destructor does not close the number
    // again after it may have been reused. The port number is kept, and Url goes on naming the
    // port that is now closed.
    void Close() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    // The scheme can be changed to aim a TLS handshake at the same socket.
    std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/Fajovia/getActiveBills";
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

WebSettings QuickSettings() {
    WebSettings settings;
    settings.connectTimeout = 2s;
    // Shorter than the connect limit, so this is the limit that ends a request to a silent server,
    // and it keeps the tests quick.
    settings.totalTimeout = 300ms;
    return settings;
}

TEST(CurlWebClient, ReadsFileUrls) {
    testsupport::TempDirectory dir;
    const auto path = dir / "bills.json";
    WriteFileDurably(path, std::string_view("{ \"bills\": [] }"));

    CurlWebClient client;
    auto found = client.Get("file://" + path.string());
    // Both requests are under way before the first is polled to its end. Poll serves the whole
    // client, so the second may already be done when its own turn comes.
    auto missing = client.Get("file://" + (dir / "absent.json").string());
    PollUntilDone(client, *found);
    PollUntilDone(client, *missing);
    EXPECT_EQ(found->Result(), WebResult::Success);
    EXPECT_EQ(found->Text(), "{ \"bills\": [] }");
    // A missing file has no HTTP status to report, so it counts as a network error and not as an
    // HTTP error.
    EXPECT_EQ(missing->Result(), WebResult::NetworkError);
    EXPECT_FALSE(missing->Error().empty());
}

TEST(CurlWebClient, AnswersFromAnHttpServer) {
    LocalServer server;
    CurlWebClient client;
    struct Case {
        std::string path;
        WebResult result;
        int status;
        std::string body;
    };
    // An error answer keeps its status and body, as the 500 case shows. For a redirect, the status
    // and body are those of the final page, so /moved reads as 200 and not as 302.
    const Case cases[] = {
        {"/ok", WebResult::Success, 200, "true"},
        {"/fail", WebResult::HttpError, 500, "broken"},
        {"/absent", WebResult::HttpError, 404, ""},
        {"/moved", WebResult::Success, 200, "true"},
    };
    for (const Case& c : cases) {
        auto request = client.Get(server.Url(c.path));
        PollUntilDone(client, *request);
        EXPECT_EQ(request->Result(), c.result) << c.path;
        EXPECT_EQ(request->Status(), c.status) << c.path;
        EXPECT_EQ(request->Text(), c.body) << c.path;
    }
    EXPECT_EQ(client.RunningCount(), 0u);
}

TEST(CurlWebClient, RefusesUnsafeRedirectsAndOversizedAnswers) {
    LocalServer server;
    WebSettings settings;
    // Well below the 5000 bytes that /big sends.
    settings.maxBodyBytes = 1000;
    CurlWebClient client(settings);
    // A redirect to a file, an endless redirect and an oversized body all end as network errors,
    // even though the server did answer. Whatever part of the body had arrived is not handed out.
    for (const std::string path : {"/to-file", "/loop", "/big"}) {
        auto request = client.Get(server.Url(path));
        PollUntilDone(client, *request);
        EXPECT_EQ(request->Result(), WebResult::NetworkError) << path;
        EXPECT_TRUE(request->Text().empty()) << path;
    }
    auto big = client.Get(server.Url("/big"));
    PollUntilDone(client, *big);
    EXPECT_NE(big->Error().find("larger than 1000 bytes"), std::string::npos) << big->Error();
}

TEST(CurlWebClient, RedirectsFromHttpsStayOnHttps) {
    struct Case {
        const char* url;
        std::string protocols;
    };
    const Case cases[] = {
        {"https://127.0.0.1:8443/Fajovia/getActiveBills", "https"},
        {"HTTPS://example.org/", "https"},
        {"http://127.0.0.1/ok", "https,http"},
        {"file:///bills.json", "https,http"},
        {"https", "https,http"},
        {"", "https,http"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedirectProtocols(c.url), c.protocols) << c.url;
    }
}

TEST(CurlWebClient, UnreachableOrUnsupportedUrlsAreNetworkErrors) {
    SilentPort closed;
    // Opening and then closing the socket yields a port number that nobody listens on, so the
    // connection is refused.
    closed.Close();
    SilentPort plain;
    CurlWebClient client(QuickSettings());
    // These fail at different stages: connecting, the TLS handshake, choosing the protocol and
    // reading the URL itself. The caller sees the same shape each time: a network error, status 0
    // and a message.
    const std::string urls[] = {
        closed.Url(),
        // TLS against something that never speaks it.
        plain.Url("https"),
        "ftp://127.0.0.1/file",
        "not a url",
        "",
    };
    for (const std::string& url : urls) {
        auto request = client.Get(url);
        PollUntilDone(client, *request);
        EXPECT_EQ(request->Result(), WebResult::NetworkError) << url;
        EXPECT_EQ(request->Status(), 0) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
    }
}

TEST(CurlWebClient, ServerThatNeverAnswersTimesOut) {
    SilentPort silent;
    CurlWebClient client(QuickSettings());
    // The system accepts the connection into the backlog, so connecting succeeds and it is the
    // wait for an answer that runs out.
    auto request = client.Get(silent.Url());
    PollUntilDone(client, *request);
    EXPECT_EQ(request->Result(), WebResult::NetworkError);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST(CurlWebClient, CancelledDroppedAndOrphanedRequestsAreLetGo) {
    SilentPort silent;
    // Uses the default settings, as the 300 ms limit of QuickSettings could end the requests
    // before they are cancelled. The client is on the heap so that it can be destroyed before the
    // last request.
    auto client = std::make_unique<CurlWebClient>();
    auto cancelled = client->Get(silent.Url());
    auto dropped = client->Get(silent.Url());
    client->Poll();
    EXPECT_EQ(client->RunningCount(), 2u);

    // Cancel takes effect at once; the request is done without another Poll.
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_EQ(cancelled->Result(), WebResult::NetworkError);
    EXPECT_EQ(cancelled->Error(), "cancelled");
    // Letting go of the handle ends the transfer too, so the client does not keep an unwanted
    // request running.
    dropped.reset();
    EXPECT_EQ(client->RunningCount(), 0u);
    // Polling must still work after both transfers were removed between two polls.
    client->Poll();

    auto orphan = client->Get(silent.Url());
    client->Poll();
    // Destroying the client finishes its open requests as network errors, so code that waits on
    // IsDone does not wait forever.
    client.reset();
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_EQ(orphan->Result(), WebResult::NetworkError);
    // Cancelling and releasing a request after its client is gone must not reach back into the
    // destroyed client.
    orphan->Cancel();
    orphan.reset();
}

} // namespace
} // namespace platform

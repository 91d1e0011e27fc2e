/*
 * Serves the catalogue over HTTPS and bends the answers according to fault rules. Each catalogue
 * route hands Answer a callable that builds the normal reply; Answer looks up the fault for the
 * path and decides whether to call it, wait first or send something else. Start binds and runs the
 * accept loop on its own thread, while handlers run on the library's worker threads. Stop wakes
 * waiting handlers through stopMutex, stopping and stopSignal before it stops the server and joins
 * the listener.
 */
#include "catalogue-service/CatalogueService.h"

#include "catalogue-service/PrintableText.h"
#include "catalogue-service/WebPages.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace catalogue_service {
namespace {

constexpr std::string_view prefix = "/Fajovia";
// Tells the client and the request log which fault shaped an answer.
constexpr char faultHeader[] = "X-Fault";

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    std::string line = PrintableText(request.method, 16) + " " + PrintableText(request.path) + " " +
                       std::to_string(response.status);
    if (response.has_header(faultHeader)) {
        line += " (fault " + response.get_header_value(faultHeader) + ")";
    }
    platform::Log(line);
}

// Announces the whole body, sends its first half and then fails the write, which makes the
// server drop the connection.
void SendHalfAndClose(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    // The provider runs after the handler has returned, so the body is shared with the lambda
    // rather than borrowed from `reply`.
    auto body = std::make_shared<const std::string>(reply.body);
    const std::size_t half = body->size() / 2;
    response.set_content_provider(
        body->size(), reply.contentType,
        [body, half](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // For the 4-byte body "true", half is 2: the call at offset 0 writes "tr", and the
            // call at offset 2 returns false, which ends the transfer short of the announced
            // length.
            return offset < half &&
                   sink.write(body->data() + offset, std::min(length, half - offset));
        });
}

} // namespace

CatalogueService::CatalogueService(const ServiceOptions& options)
    : options(options), server(options.certificate.c_str(), options.key.c_str()),
      catalogue(options.catalogue) {
    if (!server.is_valid()) {
        throw std::runtime_error("cannot load the certificate " + options.certificate.string() +
                                 " with the key " + options.key.string());
    }
    // Rules are applied in order, so a later one for the same path replaces an earlier one.
    for (const FaultRule& rule : options.faults) {
        commandLineFaults.Set(rule);
    }
    if (options.faultFile) {
        faultFile.emplace(*options.faultFile);
    }
    AddRoutes();
    // Read the catalogue once now, so that a wrong file shows in the log at once.
    catalogue.Current();
}

CatalogueService::~CatalogueService() {
    // The listener thread uses this object, and destroying a std::thread that is still joinable
    // would end the process.
    Stop();
}

void CatalogueService::AddRoutes() {
    const std::string base(prefix);
    // [\s\S] rather than ".": a decoded path may hold line breaks and must still reach the
    // checks that answer 400.
    server.Get(base + R"(/isCompatibleVersion([\s\S]*))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // Holds the platform as well as the number:
                   // "/Fajovia/isCompatibleVersionAndroid/41" gives "Android/41", which
                   // VersionReply splits.
                   const std::string question = request.matches[1];
                   Answer("isCompatibleVersion", response, [this, question] {
                       return VersionReply(question, options.minimumVersions);
                   });
               });
    server.Get(base + "/getActiveBills",
               [this](const httplib::Request&, httplib::Response& response) {
                   // The shared_ptr returned by Current() lives until the end of the full
                   // expression, so the raw pointer stays valid while the reply is built, even if
                   // another request reloads the file meanwhile. Don't store the raw pointer in a
                   // variable first.
                   Answer("getActiveBills", response,
                          [this] { return ActiveBillsReply(catalogue.Current().get()); });
               });
    server.Get(base + R"(/getBillsByUpdateDateGreaterThanEqual/([\s\S]*))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   const std::string date = request.matches[1];
                   Answer("getBillsByUpdateDateGreaterThanEqual", response, [this, date] {
                       return BillsSinceReply(catalogue.Current().get(), date);
                   });
               });
    server.Get(base + R"(/areNewData/([\s\S]*))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   const std::string date = request.matches[1];
                   Answer("areNewData", response, [this, date] {
                       return AreNewDataReply(catalogue.Current().get(), date);
                   });
               });

    // The pages the app opens in the browser; no fault applies to them.
    for (const WebPage& page : WebPages()) {
        server.Get(std::string(page.path),
                   [html = page.html](const httplib::Request&, httplib::Response& response) {
                       response.set_content(std::string(html), std::string(htmlType));
                   });
    }

    // Errors the library answers by itself get a plain-text body too; answers shaped by a fault
    // are left as they are.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty() && !response.has_header(faultHeader)) {
            response.set_content(response.status == 404 ? "not found" : "request refused",
                                 std::string(textType).c_str());
        }
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                platform::LogError(std::string("request failed: ") + PrintableText(error.what()));
            } catch (...) {
                // Reached when something not derived from std::exception was thrown, so there is
                // no message to log.
                platform::LogError("request failed");
            }
            response.status = 500;
            response.set_content("internal error", std::string(textType).c_str());
        });
    server.set_logger(LogRequest);
}

// `reply` is called only for the kinds that need the real answer: none, delay and close. The other
// faults therefore work without a readable catalogue.
void CatalogueService::Answer(std::string_view faultPath, httplib::Response& response,
                              const std::function<Reply()>& reply) {
    const Fault fault = FaultFor(faultPath);
    if (fault.kind != FaultKind::None) {
        // Set before the body is chosen, because LogRequest and the error handler recognise a
        // faulted answer by this header.
        response.set_header(faultHeader, std::string(FaultKindName(fault.kind)));
    }
    switch (fault.kind) {
    case FaultKind::None:
        Send(response, reply());
        return;
    case FaultKind::Status:
        Send(response, FaultStatusReply(fault.status));
        return;
    case FaultKind::Delay:
        // The wait comes before reply(), so a delayed answer reflects the catalogue as it is after
        // the delay.
        if (!WaitUnlessStopping(fault.delay)) {
            Send(response, Reply{503, std::string(textType), "stopping"});
            return;
        }
        Send(response, reply());
        return;
    case FaultKind::Malformed:
        Send(response, MalformedReply(faultPath));
        return;
    case FaultKind::Close:
        SendHalfAndClose(response, reply());
        return;
    case FaultKind::Hang:
        // The result is ignored: the same 504 is sent whether the limit ran out or the service is
        // stopping.
        WaitUnlessStopping(hangLimit);
        Send(response, Reply{504, std::string(textType), "fault: hang ended"});
        return;
    case FaultKind::Body:
        Send(response, BodyFileReply(fault.bodyFile));
        return;
    }
}

Fault CatalogueService::FaultFor(std::string_view faultPath) {
    if (!faultFile) {
        return commandLineFaults.Find(faultPath);
    }
    // Starts from a fresh copy each time, so a rule removed from the file stops applying and the
    // command-line rule shows again. File rules replace command-line rules for the same path only:
    // a command-line rule for "areNewData" still wins over a "*" rule from the file, because Find
    // looks for the exact path first.
    FaultTable faults = commandLineFaults;
    for (const FaultRule& rule : faultFile->Rules()) {
        faults.Set(rule);
    }
    return faults.Find(faultPath);
}

bool CatalogueService::WaitUnlessStopping(std::chrono::milliseconds duration) {
    std::unique_lock lock(stopMutex);
    // wait_for returns the predicate's value, so this is false if stopping was already set or
    // becomes set during the wait, and true once the full duration has passed. The predicate also
    // absorbs spurious wakeups.
    return !stopSignal.wait_for(lock, duration, [this] { return stopping; });
}

int CatalogueService::Start() {
    int port = options.port;
    // Port 0 asks for any free port; the number actually bound is what Start returns.
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        throw std::runtime_error("cannot listen on " + options.host + " port " +
                                 std::to_string(options.port));
    }
    listener = std::thread([this] {
        if (!server.listen_after_bind()) {
            platform::LogError("the server stopped listening");
        }
        // Set last in the thread, so that the loop below and IsRunning can tell a listener that
        // has ended from one still starting.
        listenerEnded = true;
    });
    // The library has no wait-until-ready: poll until its accept loop runs.
    while (!server.is_running()) {
        if (listenerEnded) {
            listener.join();
            throw std::runtime_error("the server did not start listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return port;
}

bool CatalogueService::IsRunning() const {
    return listener.joinable() && !listenerEnded;
}

void CatalogueService::Stop() {
    {
        // Changing the flag under the mutex prevents a lost wakeup: a handler between checking the
        // flag and going to sleep would otherwise miss the notification and wait out its full
        // time.
        std::lock_guard lock(stopMutex);
        stopping = true;
    }
    // Must come before the join, since handlers held in a delay or hang would otherwise keep the
    // server from finishing.
    stopSignal.notify_all();
    server.stop();
    // False when Start was not called or an earlier Stop has already joined the thread.
    if (listener.joinable()) {
        listener.join();
    }
}

} // namespace catalogue_service

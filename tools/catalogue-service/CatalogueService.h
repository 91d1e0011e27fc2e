// The reference catalogue web service: answers the app's four questions under "/Fajovia" over
// HTTPS from a catalogue file, and misbehaves on request so that clients can be tested.
#pragma once

#include "catalogue-service/CatalogueFile.h"
#include "catalogue-service/CatalogueReplies.h"
#include "catalogue-service/FaultControlFile.h"
#include "catalogue-service/ServiceOptions.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace catalogue_service {

class CatalogueService {
public:
    // Throws std::runtime_error when the certificate or the key cannot be loaded.
    explicit CatalogueService(const ServiceOptions& options);
    ~CatalogueService();

    CatalogueService(const CatalogueService&) = delete;
    CatalogueService& operator=(const CatalogueService&) = delete;

    // Binds, starts serving on a thread of its own and returns once the server listens, with the
    // port it listens on. Throws std::runtime_error when it cannot bind or listen.
    int Start();

    // False once the server stopped, whether asked to or not.
    bool IsRunning() const;

    // Ends every pending delay and hang, stops the server and waits for it. Safe to call twice.
    void Stop();

private:
    void AddRoutes();
    // Answers with `reply` unless a fault is in force for the path.
    void Answer(std::string_view faultPath, httplib::Response& response,
                const std::function<Reply()>& reply);
    Fault FaultFor(std::string_view faultPath);
    // Waits unless the service is stopping; false when it is.
    bool WaitUnlessStopping(std::chrono::milliseconds duration);

    ServiceOptions options;
    httplib::SSLServer server;
    CatalogueFile catalogue;
    FaultTable commandLineFaults;
    std::optional<FaultControlFile> faultFile;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    std::thread listener;
    std::atomic<bool> listenerEnded{false};
};

} // namespace catalogue_service

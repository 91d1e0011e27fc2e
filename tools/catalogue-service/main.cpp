// fajovia-catalogue-service: the reference catalogue web service for trying and testing the app.

#include "catalogue-service/CatalogueService.h"
#include "catalogue-service/ServiceOptions.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <signal.h>
#include <string>
#include <vector>

namespace {

using catalogue_service::CatalogueService;
using catalogue_service::ServiceOptions;

std::string UrlHost(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

// Waits for SIGINT or SIGTERM, the end of the run time or the server's own end.
void WaitForEnd(const CatalogueService& service, const ServiceOptions& options,
                const sigset_t& endSignals) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        options.maxRunTime ? Clock::now() + *options.maxRunTime : Clock::time_point::max();
    while (service.IsRunning() && Clock::now() < deadline) {
        const timespec pollInterval{0, 100'000'000};
        const int signal = sigtimedwait(&endSignals, nullptr, &pollInterval);
        if (signal == SIGINT || signal == SIGTERM) {
            platform::Log(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
            return;
        }
    }
    if (service.IsRunning()) {
        platform::Log("stopping: the run time is over");
    }
}

} // namespace

int main(int argc, char** argv) {
    ServiceOptions options;
    try {
        options =
            catalogue_service::ParseServiceOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "fajovia-catalogue-service: " << error.what() << "\n"
                  << catalogue_service::ServiceUsage();
        return 2;
    }
    if (options.helpAsked) {
        std::cout << catalogue_service::ServiceUsage();
        return 0;
    }

    // A client that goes away mid-answer must not end the service.
    signal(SIGPIPE, SIG_IGN);
    // Blocked before any thread starts, so that every thread inherits the mask and the signals
    // reach only the wait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        CatalogueService service(options);
        const int port = service.Start();
        std::cout << "listening on https://" << UrlHost(options.host) << ":" << port << std::endl;
        WaitForEnd(service, options, endSignals);
        const bool failed = !service.IsRunning();
        service.Stop();
        return failed ? 1 : 0;
    } catch (const std::exception& error) {
        platform::LogError(std::string("fajovia-catalogue-service: ") + error.what());
        return 1;
    }
}

// Runs fajovia-catalogue-service as a child process for tests: starts it on a free loopback port,
// waits until it listens, and stops it when the object goes away.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace catalogue_service {

class ServiceProcess {
public:
    struct Options {
        std::filesystem::path catalogue;
        std::filesystem::path certificate = TestCertDir() / "server.crt";
        std::filesystem::path key = TestCertDir() / "server.key";
        // More service options, one argument per element: "--fault", "areNewData=hang", ...
        std::vector<std::string> extraArguments;
        // The service ends by itself after this long, so nothing lingers after a crashed test.
        std::chrono::seconds maxRunTime{120};
        std::filesystem::path program = DefaultProgram();
        std::chrono::milliseconds startTimeout{20000};
    };

    // Starts the service; throws std::runtime_error when it does not listen within the time-out
    // (the service's own error lines are on standard error). The service also ends when the
    // thread that started it ends, so start it from the thread that outlives its use.
    explicit ServiceProcess(const Options& options);
    // Stops the service (SIGTERM, then SIGKILL if it does not end).
    ~ServiceProcess();

    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int Port() const { return port; }
    pid_t Pid() const { return pid; }
    // "https://127.0.0.1:PORT"
    std::string BaseUrl() const;

    // Sends SIGTERM and waits; the exit status, or -1 when it had to be killed or died by a
    // signal. Later calls give the same result.
    int Stop();
    // Waits for the service to end by itself; its exit status (-1 when killed by a signal), or
    // none when it still runs after `timeout`.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    // The program and the test certificates made by this build.
    static std::filesystem::path DefaultProgram();
    static std::filesystem::path TestCertDir();

private:
    std::optional<int> Reap(std::chrono::milliseconds timeout);

    pid_t pid = -1;
    int output = -1;
    int port = 0;
    std::optional<int> exitStatus;
};

} // namespace catalogue_service

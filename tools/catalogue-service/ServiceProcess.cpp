/*
 * Starts the service with fork and exec, with its standard output going into a pipe, and learns
 * the chosen port from the line the service prints once it listens. The constructor returns only
 * when that port is known; otherwise it stops the child and throws. Stop and WaitForExit both
 * collect the child through Reap, which records the result in exitStatus. Once that is set, the
 * pid is neither signalled nor waited for again.
 */
#include "catalogue-service/ServiceProcess.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace catalogue_service {
namespace {

using Clock = std::chrono::steady_clock;

// Must match the start of the line that the service's main prints after Start; other output lines
// before it are skipped.
constexpr std::string_view readyLine = "listening on ";

// Reads the child's output until the line that says it listens; the port it names, or 0 when
// the output ends or the time is up first.
int ReadPort(int output, Clock::time_point deadline) {
    std::string text;
    for (;;) {
        // A read may bring part of a line or several lines, so the text is gathered here and
        // complete lines are used up before the pipe is read again.
        if (const auto end = text.find('\n'); end != std::string::npos) {
            const std::string line = text.substr(0, end);
            text.erase(0, end + 1);
            if (!line.starts_with(readyLine)) {
                continue;
            }
            const auto colon = line.rfind(':');
            int port = 0;
            const char* last = line.data() + line.size();
            auto [stop, error] = std::from_chars(line.data() + colon + 1, last, port);
            return colon != std::string::npos && error == std::errc() && stop == last ? port : 0;
        }
        // Worked out afresh on each round, so that interrupted calls and unrelated output cannot
        // stretch the total wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return 0;
        }
        pollfd ready{output, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return 0;
        }
        char buffer[256];
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return 0;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

ServiceProcess::ServiceProcess(const Options& options) {
    std::vector<std::string> arguments = {options.program.string(),
                                          "--catalogue",
                                          options.catalogue.string(),
                                          "--cert",
                                          options.certificate.string(),
                                          "--key",
                                          options.key.string(),
                                          "--host",
                                          "127.0.0.1",
                                          "--port",
                                          "0",
                                          "--max-seconds",
                                          std::to_string(options.maxRunTime.count())};
    // Placed last so that a caller can override the values above: the service keeps the last value
    // of a repeated option.
    arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
    // Made before the fork: the child may only call what is safe between fork and exec.
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must not change from here until the
    // exec.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    // Both pipe ends close by themselves at exec; the copy that dup2 puts on standard output does
    // not carry the flag and stays open in the service.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("catalogue service: cannot make a pipe");
    }
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        throw std::runtime_error("catalogue service: cannot fork");
    }
    if (pid == 0) {
        // The service goes when the test goes, even if the test crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent pid reveals that.
        if (::getppid() != parent) {
            ::_exit(126);
        }
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 ||
            ::dup2(pipeEnds[1], STDOUT_FILENO) < 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    output = pipeEnds[0];

    // The parent's copy of the write end is closed by now, so a service that exits early ends the
    // output and the wait stops at once instead of using up the time-out.
    port = ReadPort(output, Clock::now() + options.startTimeout);
    // The destructor does not run when a constructor throws, so the child and the pipe are cleaned
    // up here.
    if (port <= 0) {
        const int status = Stop();
        ::close(output);
        output = -1;
        throw std::runtime_error("catalogue service " + options.program.string() +
                                 " did not start listening (exit status " + std::to_string(status) +
                                 ")");
    }
}

ServiceProcess::~ServiceProcess() {
    Stop();
    if (output >= 0) {
        ::close(output);
    }
}

std::string ServiceProcess::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port);
}

int ServiceProcess::Stop() {
    // A collected pid may be given to another process, so it must not be signalled again.
    if (exitStatus) {
        return *exitStatus;
    }
    ::kill(pid, SIGTERM);
    if (const auto status = Reap(std::chrono::seconds(10))) {
        return *status;
    }
    ::kill(pid, SIGKILL);
    Reap(std::chrono::seconds(10));
    exitStatus = -1;
    return -1;
}

std::optional<int> ServiceProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (exitStatus) {
        return exitStatus;
    }
    return Reap(timeout);
}

// Polls every 5 ms without blocking. The child is checked before the deadline, so even a zero
// time-out notices one that has already ended.
std::optional<int> ServiceProcess::Reap(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitStatus;
        }
        if (ended < 0 && errno != EINTR) {
            exitStatus = -1; // not our child any more: nothing left to wait for
            return exitStatus;
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::filesystem::path ServiceProcess::DefaultProgram() {
    return FAJOVIA_CATALOGUE_SERVICE_PROGRAM;
}

std::filesystem::path ServiceProcess::TestCertDir() {
    return FAJOVIA_TEST_CERT_DIR;
}

} // namespace catalogue_service

/*
 * Starts programs with posix_spawnp and follows them with waitpid. Running polls and Wait blocks;
 * whichever gets the exit status passes it to Collect, and from then on the pid is left alone,
 * since the system may give it to another process. The read end of the output pipe has its own
 * lifetime: CloseOutput releases it whether or not the child has ended.
 */
#include "platform/device/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace platform {
namespace {

// Owns the spawn attributes for the duration of one start.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // The child must not inherit our blocked or ignored signals (an ignored SIGPIPE or
        // SIGCHLD changes how programs behave).
        sigset_t empty;
        sigemptyset(&empty);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGQUIT, SIGHUP}) {
            sigaddset(&defaults, signal);
        }
        posix_spawnattr_setsigmask(&attributes, &empty);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without these flags the spawn would ignore the signal mask and the default set stored
        // above.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

// The member defaults make this an empty child first, so the swap leaves the other one not started
// and with no pipe to close.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept {
    *this = std::move(other);
}

// Swapping hands our previous child to the other object, whose destructor then closes its pipe and
// collects it if it has ended.
ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        std::swap(pid, other.pid);
        std::swap(outputFd, other.outputFd);
        std::swap(started, other.started);
        std::swap(startError, other.startError);
        std::swap(exitCode, other.exitCode);
        std::swap(finished, other.finished);
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    CloseOutput();
    // Called for its side effect: a child that has already ended is collected and does not stay
    // behind as a zombie.
    Running();
}

ChildProcess ChildProcess::Start(const std::vector<std::string>& arguments, Output output) {
    ChildProcess child;
    if (arguments.empty()) {
        child.startError = EINVAL;
        return child;
    }
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    int pipeEnds[2] = {-1, -1};
    if (output == Output::Pipe) {
        // Close-on-exec keeps both ends out of other programs we start; a stray copy of the write
        // end would keep ReadAllOutput from seeing the end.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            child.startError = errno;
            return child;
        }
        // The duplicate does not inherit close-on-exec, so standard output stays open in the
        // program.
        posix_spawn_file_actions_adddup2(&setup.actions, pipeEnds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // The cast only fits the C signature: the strings are not modified, and they outlive the
        // call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    // The error number is the return value here, not errno.
    const int error =
        posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
    // Our copy of the write end must go, or reading would never reach the end of the output while
    // we hold it ourselves.
    if (pipeEnds[1] >= 0) {
        close(pipeEnds[1]);
    }
    if (error != 0) {
        if (pipeEnds[0] >= 0) {
            close(pipeEnds[0]);
        }
        child.startError = error;
        return child;
    }
    child.pid = pid;
    child.outputFd = pipeEnds[0];
    child.started = true;
    return child;
}

void ChildProcess::Collect(int status) {
    finished = true;
    if (WIFEXITED(status)) {
        exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // Follows the shell convention: a child ended by SIGKILL, signal 9, gives 137.
        exitCode = 128 + WTERMSIG(status);
    }
}

bool ChildProcess::Running() {
    if (!started || finished) {
        return false;
    }
    int status = 0;
    for (;;) {
        // Zero means that the child is still running; the loop repeats only when a signal
        // interrupted the call.
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == 0) {
            return true;
        }
        if (result == pid) {
            Collect(status);
            return false;
        }
        if (errno != EINTR) {
            // Nothing left to collect (SIGCHLD ignored, or collected elsewhere): it has ended.
            finished = true;
            return false;
        }
    }
}

int ChildProcess::Wait() {
    if (!started) {
        return -1;
    }
    if (!finished) {
        int status = 0;
        pid_t result = -1;
        do {
            result = waitpid(pid, &status, 0);
        } while (result < 0 && errno == EINTR);
        if (result == pid) {
            Collect(status);
        } else {
            // There was no status to collect, so the exit code keeps its initial -1.
            finished = true;
        }
    }
    return exitCode;
}

void ChildProcess::Kill() {
    // Until a child is collected its pid stays reserved, so checking first means the signal cannot
    // hit an unrelated process.
    if (Running()) {
        ::kill(pid, SIGKILL);
        Wait();
    }
    CloseOutput();
}

std::string ChildProcess::ReadAllOutput(std::size_t limit) {
    std::string text;
    if (outputFd < 0) {
        return text;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(outputFd, buffer, sizeof buffer);
        if (count > 0) {
            // Past the limit keep draining, so the child never blocks on a full pipe.
            const std::size_t room = limit - std::min(limit, text.size());
            // With a limit of 10 and 8 bytes held, a read of 5 adds 2; later reads add nothing.
            text.append(buffer, std::min(room, static_cast<std::size_t>(count)));
        } else if (count == 0 || errno != EINTR) {
            // An interrupted read is tried again; the end of the output or another error stops the
            // loop and keeps what was read.
            break;
        }
    }
    CloseOutput();
    return text;
}

void ChildProcess::CloseOutput() {
    if (outputFd >= 0) {
        close(outputFd);
        outputFd = -1;
    }
}

std::string RunAndCaptureOutput(const std::vector<std::string>& arguments, int& startError) {
    ChildProcess child = ChildProcess::Start(arguments, ChildProcess::Output::Pipe);
    startError = child.StartError();
    if (!child.Started()) {
        return {};
    }
    // Read before waiting: a child that writes more than the pipe holds blocks until someone
    // reads, and would never end.
    std::string text = child.ReadAllOutput();
    child.Wait();
    return text;
}

} // namespace platform

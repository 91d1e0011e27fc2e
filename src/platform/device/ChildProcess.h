// A program of the system run as our own child process: started from PATH without a shell, with
// its arguments passed as they are, and watched without blocking the frame loop.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class ChildProcess {
public:
    // What the child's standard output is connected to.
    enum class Output { Discard, Pipe };

    ChildProcess() = default;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Collects the child if it has already ended; never waits and never kills (an opened browser
    // must outlive us). A child still running is collected by the system when we exit.
    ~ChildProcess();

    // Starts `arguments[0]`, looked up on PATH, with standard input from /dev/null and standard
    // error shared with us. On failure the result is not Started() and StartError() says why
    // (ENOENT when the program is not installed).
    static ChildProcess Start(const std::vector<std::string>& arguments,
                              Output output = Output::Discard);

    bool Started() const { return started; }
    int StartError() const { return startError; }

    // True while the child runs; collects it (without waiting) once it has ended.
    bool Running();
    // Ends the child at once and collects it.
    void Kill();
    // Waits for the child to end and returns its exit code (128 + signal when killed, -1 when it
    // never started).
    int Wait();
    // The exit code once the child has ended and was collected.
    int ExitCode() const { return exitCode; }

    // Reads the piped standard output to its end, keeping at most `limit` bytes.
    std::string ReadAllOutput(std::size_t limit = 1 << 20);

private:
    void Collect(int status);
    void CloseOutput();

    pid_t pid = -1;
    int outputFd = -1;
    bool started = false;
    int startError = 0;
    int exitCode = -1;
    bool finished = false;
};

// Runs the program to its end and returns what it wrote to standard output; empty when it could
// not start (`startError` then holds the reason).
std::string RunAndCaptureOutput(const std::vector<std::string>& arguments, int& startError);

} // namespace platform

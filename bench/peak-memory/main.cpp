// peak_memory: runs a program with its arguments, its output thrown away, and prints the peak
// resident memory of that program alone, in bytes. A process forked from a large one starts with
// that one's pages counted in its peak; this small program is the parent the measured one is
// forked from, so the figure leaves out whatever the benchmark that starts it holds.
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: peak_memory PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::fprintf(stderr, "peak_memory: cannot run %s\n", argv[1]);
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "peak_memory: %s failed\n", argv[1]);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(usage.ru_maxrss) * 1024);
    return 0;
}

// Runs a real program of the build as a person or CI would, from a folder, and keeps what it
// printed on its standard output and its standard error apart. Header-only.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

namespace testsupport {

struct ProgramRun {
    // The exit status, or -1 when the program did not exit by itself.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (words for the shell, so only plain ones) in `folder`, which
// must be a folder of ours whose name holds no quote; standard error goes through a file there.
inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::filesystem::path& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder.string() + "' && '" + program.string() + "' " +
                                arguments + " 2> program-err.txt";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start " + program.string());
    }
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(folder / "program-err.txt", std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

} // namespace testsupport

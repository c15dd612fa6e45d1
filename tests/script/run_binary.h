// Runs build/escape as a player or a CI job would, through the shell, and gives back what it
// wrote and its exit code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace script_test {

struct BinaryRun {
    int exitCode;
    std::string out;     // standard output
    std::string errors;  // standard error
};

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// `arguments` go to the shell as they stand; `input` is standard input. `binary` is build/escape
// unless a test runs a copy of it.
inline BinaryRun runBinary(const std::string& arguments, const std::string& input = "",
                           const std::string& binary = ESCAPE_BINARY)
{
    // ctest runs tests side by side, each in a process of its own
    const std::string dir = testing::TempDir() + "escape_" + std::to_string(getpid()) + "_";
    const std::string inFile = dir + "in.txt", outFile = dir + "out.txt", errFile = dir + "errors.txt";
    std::ofstream(inFile, std::ios::binary) << input;
    const std::string command =
        binary + " " + arguments + " <" + inFile + " >" + outFile + " 2>" + errFile;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(outFile), readWholeFile(errFile)};
}

}  // namespace script_test

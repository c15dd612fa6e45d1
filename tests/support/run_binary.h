// Runs build/escape as a player or a CI job would, through the shell, and gives back what it
// wrote and its exit code.
#pragma once

#include "support/own_temp_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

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

// Runs the command with standard input from inPath and standard output to outPath; gives back
// its exit code and standard error.
inline BinaryRun runCommandBetween(const std::string& command, const std::string& inPath, const std::string& outPath)
{
    const std::string errFile = testing_support::ownTempPath("errors.txt");
    const int status = std::system((command + " <" + inPath + " >" + outPath + " 2>" + errFile).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", readWholeFile(errFile)};
}

// `arguments` go to the shell as they stand; `input` is standard input. `binary` is build/escape
// unless a test runs a copy of it.
inline BinaryRun runBinary(const std::string& arguments, const std::string& input = "",
                           const std::string& binary = ESCAPE_BINARY)
{
    const std::string inFile = testing_support::ownTempPath("in.txt"),
                      outFile = testing_support::ownTempPath("out.txt");
    std::ofstream(inFile, std::ios::binary) << input;
    BinaryRun run = runCommandBetween(binary + " " + arguments, inFile, outFile);
    run.out = readWholeFile(outFile);
    return run;
}

// build/escape with standard input and output on the files or devices named (a directory, say,
// or /dev/full); what standard output got is not kept.
inline BinaryRun runBinaryBetween(const std::string& arguments, const std::string& inPath, const std::string& outPath)
{
    return runCommandBetween(std::string(ESCAPE_BINARY) + " " + arguments, inPath, outPath);
}

}  // namespace script_test

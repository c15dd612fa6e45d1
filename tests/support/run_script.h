// Runs a script through the headless driver in this process and gives back its trace.
#pragma once

#include "frontends/script/script_driver.h"

#include <sstream>
#include <string>
#include <vector>

namespace script_test {

struct ScriptRun {
    int exitCode;
    std::vector<std::string> trace;  // standard output, one entry a line
    std::string errors;              // standard error
};

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

inline ScriptRun runScript(const std::string& script, bool hidden = false, bool services = true)
{
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.hidden = hidden;
    options.services = services;
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = script::runScript(in, out, err, options);
    return {code, lines(out.str()), err.str()};
}

// The trace lines that start with `prefix`, in order.
inline std::vector<std::string> only(const std::vector<std::string>& trace, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& line : trace) {
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    }
    return out;
}

// Frames entered, as numbers, in order.
inline std::vector<int> entered(const std::vector<std::string>& trace)
{
    std::vector<int> out;
    for (const auto& line : only(trace, "enter "))
        out.push_back(std::stoi(line.substr(6)));
    return out;
}

}  // namespace script_test

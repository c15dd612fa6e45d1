// The lower limit of loading the artwork: reading the file and parsing it with the parser that
// the loader uses, and nothing else. Both the parse-only program and the in-process benchmark
// measure it.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace bench {

inline nlohmann::json readAndParse(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return nlohmann::json::parse(text);
}

}  // namespace bench

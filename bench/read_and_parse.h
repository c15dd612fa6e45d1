// The lower limit of loading the artwork: reading the file as the loader reads it (one fread of
// the whole file) and parsing it with the parser that the loader uses, and nothing else. Both the
// parse-only program and the in-process benchmark measure it.
#pragma once

#include <simdjson.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

inline std::string readWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        throw std::runtime_error("cannot open " + path);
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    std::string text(static_cast<std::size_t>(size < 0 ? 0 : size), '\0');
    if (std::fread(text.data(), 1, text.size(), file.get()) != text.size())
        throw std::runtime_error("cannot read " + path);
    return text;
}

// Whether the file parses into the parser's storage.
inline bool readAndParse(simdjson::dom::parser& parser, const std::string& path)
{
    const std::string text = readWholeFile(path);
    simdjson::dom::element document;
    return !parser.parse(text).get(document) && document.is_object();
}

}  // namespace bench

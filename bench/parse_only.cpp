// The lower limit for the game's start-up: a program that only reads and parses the artwork file
// with the loader's parser, then ends. bench/process_bench runs it beside the game.
#include "read_and_parse.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: parse_only ARTWORK\n", stderr);
        return 2;
    }
    try {
        simdjson::dom::parser parser;
        return bench::readAndParse(parser, argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parse_only: %s\n", e.what());
        return 1;
    }
}

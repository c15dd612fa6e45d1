// The top of every front end: whatever escapes the run ends it with one line and exit code 2.
#include "frontends/last_resort.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

TEST(LastResort, WhatEscapesARunEndsItWithOneLineAndExitTwo)
{
    struct Case {
        const char* what;
        // The table's lambdas spell out "-> int" because a body that just throws would otherwise
        // return void, which does not convert to this type.
        std::function<int()> run;
        // The exact text expected on err. A newline and a byte 1 inside the exception's message
        // come out as \x0a and \x01, so the report still takes one line.
        std::string message;
    };
    const Case cases[] = {
        {"out of range", []() -> int { throw std::out_of_range("frame 2000 is outside \"S\""); },
         "escape: frame 2000 is outside \"S\"\n"},
        {"logic error", []() -> int { throw std::logic_error("clip of unknown symbol\n\x01"); },
         "escape: clip of unknown symbol\\x0a\\x01\n"},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, "escape: out of memory\n"},
        {"not an exception class", []() -> int { throw 42; }, "escape: stopped by an error it could not describe\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // Written before the run throws, so the last check shows that ending the run neither drops
        // nor adds to earlier output.
        out << "enter 1\n";
        EXPECT_EQ(frontends::runAsFrontEnd(out, err, c.run), 2) << c.what;
        EXPECT_EQ(err.str(), c.message) << c.what;
        EXPECT_EQ(out.str(), "enter 1\n") << c.what << ": the trace so far stays";
    }
}

TEST(LastResort, ARunThatEndsByItselfKeepsItsExitCode)
{
    std::ostringstream out, err;
    EXPECT_EQ(frontends::runAsFrontEnd(out, err, [] { return 1; }), 1);
    // A nonzero code that the run returns is its own result, so nothing is reported.
    EXPECT_EQ(err.str(), "");
}

}  // namespace

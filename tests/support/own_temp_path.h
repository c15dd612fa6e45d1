// A path in the test's temporary folder that belongs to this process alone: ctest runs tests side
// by side, and several checkouts run their suites on one machine at once, so a fixed name there
// would be written by two runs together.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <unistd.h>

namespace testing_support {

inline std::string ownTempPath(std::string_view name)
{
    return testing::TempDir() + "escape_" + std::to_string(getpid()) + "_" + std::string(name);
}

}  // namespace testing_support

// A helper thread moved off the CPU of the thread it serves may afterwards run on every CPU it
// could before: the move narrows what it may run on only for the moment of moving.
#include "render/cpu_placement.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

#if defined(__linux__)

cpu_set_t allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    return set;
}

TEST(CpuPlacement, MovingOffACpuLeavesTheCpusAThreadMayRunOnAsTheyWere)
{
    const cpu_set_t before = allowedCpus();
    const int here = render::currentCpu();
    ASSERT_GE(here, 0);
    render::moveOffCpu(here);
    cpu_set_t after = allowedCpus();
    EXPECT_TRUE(CPU_EQUAL(&before, &after)) << "moved off CPU " << here << ", the thread stays barred from it";

    // A CPU it is not on, or none, changes nothing either.
    render::moveOffCpu(-1);
    after = allowedCpus();
    EXPECT_TRUE(CPU_EQUAL(&before, &after));
}

#endif

}  // namespace

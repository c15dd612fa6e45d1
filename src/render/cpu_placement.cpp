#include "render/cpu_placement.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace render {

#if defined(__linux__)

int currentCpu() { return sched_getcpu(); }

void moveOffCpu(int cpu)
{
    cpu_set_t allowed;
    if (cpu < 0 || currentCpu() != cpu || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        CPU_COUNT(&allowed) < 2 || !CPU_ISSET(cpu, &allowed))
        return;
    // Narrowing the set moves the thread at once; widening it again lets it stay where it went.
    cpu_set_t others = allowed;
    CPU_CLR(cpu, &others);
    if (sched_setaffinity(0, sizeof others, &others) == 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}

#else

int currentCpu() { return -1; }

void moveOffCpu(int) {}

#endif

}  // namespace render

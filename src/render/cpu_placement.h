// Where a thread runs, for a helper thread that should work on a CPU of its own beside the
// thread it serves rather than wait its turn on the same one. On Linux, a thread woken from sleep
// is put on the CPU of the thread that woke it, and a new thread often starts there too, so two
// threads handing work to each other end up taking turns on one CPU while another stands idle.
#pragma once

namespace render {

// The CPU the calling thread runs on; -1 where that cannot be known.
int currentCpu();

// Moves the calling thread off `cpu` when it runs there and may run on another, leaving the CPUs
// it may run on as they were; elsewhere does nothing.
void moveOffCpu(int cpu);

}  // namespace render

/*
 * Counts the cores that the process's affinity mask allows, falling back to the hardware count;
 * the result is never 0.
 */
#include "cli/InOrder.h"

#include <algorithm>

#include <sched.h>

namespace quorbix::cli {

unsigned availableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace quorbix::cli

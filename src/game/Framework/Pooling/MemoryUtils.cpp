/*
 * Multiplies the resident page count, the second number in /proc/self/statm, by the system's page
 * size to get bytes.
 */
#include "game/Framework/Pooling/MemoryUtils.h"

#include <unistd.h>

#include <fstream>

namespace Vexo {

std::int64_t MemoryUtils::GetProcessMemory() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * page : 0;
}

}  // namespace Vexo

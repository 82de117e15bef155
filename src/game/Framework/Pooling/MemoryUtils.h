#pragma once

#include <cstdint>

namespace Vexo {

class MemoryUtils {
public:
    // The process's working set (resident memory) in bytes; 0 when the platform does not say.
    static std::int64_t GetProcessMemory();
};

}  // namespace Vexo

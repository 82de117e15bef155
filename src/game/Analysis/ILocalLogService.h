#pragma once

#include <string>
#include <string_view>

namespace Vexo {

// Where a local log line goes.
enum class LocalLogTarget { Loading };

// A diagnostics log kept on the device. The shipped build writes nowhere.
class ILocalLogService {
public:
    virtual ~ILocalLogService() = default;

    virtual void Write(LocalLogTarget target, int id, std::string_view text) = 0;
    virtual void Flush() = 0;
    virtual void Clear(LocalLogTarget target) = 0;
    virtual std::string Read(LocalLogTarget target) = 0;
};

}  // namespace Vexo

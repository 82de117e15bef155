#pragma once

#include <string_view>

#include "game/Framework/Disposables/IDisposable.h"

namespace Vexo {

// The loading log: lines about the boot, sent to the backend when loading stalls.
class ILogService : public IDisposable {
public:
    virtual ILogService& AppendLine(std::string_view text) = 0;
    // Arms the stall timer: when `seconds` pass without a new arm, the log is sent.
    virtual ILogService& SetTimeout(float seconds) = 0;
};

}  // namespace Vexo

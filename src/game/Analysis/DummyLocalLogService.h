#pragma once

#include "game/Analysis/ILocalLogService.h"

namespace Vexo {

// The local log of the shipped build: every operation does nothing.
class DummyLocalLogService final : public ILocalLogService {
public:
    void SetupTarget(LocalLogTarget, LocalLogTargetConfiguration) override {}
    void Log(LocalLogTarget, LocalLogKind, int, std::string_view) override {}
    void Reset(LocalLogTarget) override {}
    void WriteFile(LocalLogTarget) override {}
};

}  // namespace Vexo

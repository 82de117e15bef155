#pragma once

#include "game/Analysis/ILocalLogService.h"

namespace Vexo {

// The local log of the shipped build: every operation does nothing.
class DummyLocalLogService final : public ILocalLogService {
public:
    void Write(LocalLogTarget, int, std::string_view) override {}
    void Flush() override {}
    void Clear(LocalLogTarget) override {}
    std::string Read(LocalLogTarget) override { return {}; }
};

}  // namespace Vexo

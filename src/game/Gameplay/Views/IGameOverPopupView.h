#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The end-of-game popup, once every level of the content is won and nothing new came.
class IGameOverPopupView {
public:
    static constexpr std::string_view Name = "GameOverPopupView";

    virtual ~IGameOverPopupView() = default;

    // The index of the first clicked back button (always 0).
    virtual Task<int> BackAsync(CancellationToken token) = 0;
};

}  // namespace Vexo

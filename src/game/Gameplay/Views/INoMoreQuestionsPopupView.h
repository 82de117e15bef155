#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The popup shown when the question stock is empty during a level. Each wait ends at the
// first click of its button (or buttons).
class INoMoreQuestionsPopupView {
public:
    static constexpr std::string_view Name = "NoMoreQuestionsPopupView";

    virtual ~INoMoreQuestionsPopupView() = default;

    virtual Task<void> AddQuestionsAsync(CancellationToken token) = 0;
    virtual Task<void> VexoerAsync(CancellationToken token) = 0;
    virtual Task<void> WatchAdsAsync(CancellationToken token) = 0;
};

}  // namespace Vexo

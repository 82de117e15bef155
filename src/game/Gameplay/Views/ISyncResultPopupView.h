#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The popup that tells how the first sync after a social sign-in went: the service's wording,
// a spinner while the backend works, then a success or a failure group.
class ISyncResultPopupView {
public:
    static constexpr std::string_view Name = "SyncResultPopupView";

    enum class Description : std::uint8_t { Facebook = 0, Apple = 1 };
    enum class State : std::uint8_t { Loading = 0, Success = 1, Failure = 2 };

    virtual ~ISyncResultPopupView() = default;

    virtual void SetDescription(Description description) = 0;
    virtual void SetState(State state) = 0;
    // Ends at the first click on any close button.
    virtual Task<void> OnContinueAsync(CancellationToken token) = 0;
};

}  // namespace Vexo

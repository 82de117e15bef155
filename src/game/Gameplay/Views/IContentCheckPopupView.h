#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Backend/UpdateContentResult.h"

namespace Vexo {

// The wording of a content check's question: at start-up or on a return from the background,
// or after the last level of the game.
enum class ContentCheckCase : std::int32_t { Initial = 0, Completion = 1 };

// The content check's popup: a question panel (wait or ignore), a loading panel with its bar
// and percentage, and a failure panel with its code (retry or ignore). At most one panel shows.
class IContentCheckPopupView {
public:
    static constexpr std::string_view Name = "ContentCheckPopupView";
    // Bar units per second.
    static constexpr float loadingBarSpeed = 0.777f;

    virtual ~IContentCheckPopupView() = default;

    // Only the two cases have a wording; any other value throws.
    virtual void ShowAsk(ContentCheckCase checkCase) = 0;
    virtual void ShowLoading() = 0;
    virtual void ShowFailure() = 0;
    virtual void SetFailureCode(UpdateContentResult result) = 0;

    // Empties the bar and lets it move toward LoadingProgress from the next frame on.
    virtual void StartLoadingBar() = 0;
    virtual float LoadingProgress() const = 0;
    virtual void SetLoadingProgress(float value) = 0;
    virtual float LoadingBarValue() const = 0;
    virtual bool IsLoadingBarFilled() const = 0;

    // True when a yes button (wait, retry) is clicked first, false for an ignore button.
    virtual Task<bool> UserResponseAsync(CancellationToken token) = 0;
};

}  // namespace Vexo

#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

// The settings overlay, one for the whole run (SharedData).
//
// Stand-in: the overlay and its buttons are not drawn yet. It keeps whether it is shown and
// the overlay's token, which a confirmed home or back cancels (CancelScreen) so that popups
// started with it close when the player leaves the screen.
class SettingsModule {
public:
    Task<void> InitAsync();
    void Dispose() { init_.reset(); }
    bool IsInitialized() const { return init_.has_value(); }

    // Hides the overlay at once; disposing the scope shows it again.
    static DisposableAction HideScoped();
    // True plays the overlay's show, false puts it away.
    void SetVisible(bool flag) { visible_ = flag; }
    bool IsVisible() const { return visible_; }

    CancellationToken GetCancellationToken() const { return screen_.Token(); }
    // The player confirmed home or back: popups started with the token close, and a fresh
    // token serves the next screen.
    void CancelScreen();

private:
    std::optional<Task<void>> init_;
    bool visible_ = true;
    CancellationSource screen_;
};

}  // namespace Vexo

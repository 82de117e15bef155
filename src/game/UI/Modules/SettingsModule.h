#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/UI/Modules/SettingsModuleView.h"

namespace Vexo {

class IGameStateProvider;
class ISoundSystem;

// The settings overlay over every routed screen, one for the whole run (SharedData): built
// once the loading bar is full, hidden by gameplay around its popups, torn down and built
// again by the sign-in flows. It holds the music and sound switches and the token that a
// confirmed home or back cancels, so that the popups started with it close with the screen.
class SettingsModule final : public IDisposable {
public:
    static constexpr std::string_view Name = "SettingsModule";

    // Builds the overlay once; a call while it is built (or being built) returns at once.
    Task<void> InitAsync();
    // Tears the overlay down; InitAsync builds it again.
    void Dispose() override;
    bool IsInitialized() const { return isInited_; }

    // True plays the overlay's show; false stops its panel's animations, collapses it and
    // plays its hide. Asked before the view is up, the last request is applied once it is.
    void SetVisible(bool flag);
    bool IsVisible() const { return visible_; }
    // Opens or closes the panel under the gear.
    void SetExpanded(bool flag);
    // Hides the overlay at once; disposing the scope shows it again.
    static DisposableAction HideScoped();

    // The overlay's token: popups of the current screen start with it.
    CancellationToken GetCancellationToken();
    // The player confirmed home or back: popups started with the token close, and the next
    // read makes a fresh one.
    void CancelScreen();

    // Not awaited: store the switch, turn the sound system's switch, save, click. A value
    // equal to the stored one changes nothing.
    void SwitchMusic(bool value);
    void SwitchSound(bool value);

    // The spawned overlay; none before InitAsync has spawned it.
    const Engine::Ref<SettingsModuleView>& View() const { return view_; }

    // The buttons that depend on the screen: preferences on the main menu only, home on
    // universe selection only, back everywhere else. The gear stands in the level's top bar,
    // where it covers none of the crossword that fills the width below, and on the side
    // everywhere else.
    struct ScreenButtons {
        bool preferences = false;
        bool home = false;
        bool back = false;
        SettingsModuleView::GearSpot gear = SettingsModuleView::GearSpot::Side;
    };
    static ScreenButtons LayoutFor(const std::optional<TypeId>& screen);

    // Home and back: after the player confirms, the overlay's popups close and the router goes
    // up one screen. Not awaited.
    void GoHome();
    // The rules slideshow, all of it, with the overlay's token.
    void ShowHelp();
    // The feedback mail.
    void ShowReview();
    // The preferences popup, on a token of its own.
    void ShowPreferences();
    // Lays the buttons out for `screen` half a second after each route; the last to finish wins.
    void UpdateViewDelayed(TypeId screen);
    static Task<void> WaitAndUpdateView(TypeId screen);
    void UpdateView(const std::optional<TypeId>& screen);

private:
    static Task<void> BuildAsync(std::shared_ptr<SettingsModule> self);
    static Task<void> SwitchAsync(bool music, bool value);
    static Task<void> GoHomeAsync();
    static Task<void> ShowPreferencesAsync();
    void ApplyVisibility();
    void Unsubscribe();
    void AttachNavigation(SettingsModuleView& view);
    void DetachNavigation(SettingsModuleView& view);

    bool isInited_ = false;
    bool visible_ = true;
    bool expanded_ = false;
    Engine::Ref<SettingsModuleView> view_;
    std::optional<CancellationSource> cts_;
    std::uint64_t musicSubscription_ = 0;
    std::uint64_t soundSubscription_ = 0;
    // The navigation's subscriptions, undone at teardown.
    struct Navigation {
        std::uint64_t home = 0;
        std::uint64_t back = 0;
        std::uint64_t help = 0;
        std::uint64_t review = 0;
        std::uint64_t preferences = 0;
        std::uint64_t router = 0;
        bool routerSubscribed = false;
    };
    Navigation navigation_;
};

}  // namespace Vexo

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The screen after loading. It compares the game's version with the latest one the backend's
// global settings publish for this platform; a newer one shows a popup whose OK opens the
// store page and leaves the popup up. Once the popup is closed, or at once when there is
// nothing newer, the hand-over opens the main menu and starts, beside it, the content check,
// the promotions check and the sign-in reminder. A check cancelled by another route hands
// over nothing: the route that cancelled it stays.
class VersionCheckController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "VersionCheckController";
    static constexpr std::string_view FullTypeName = "Vexo.VersionCheckController";

    Task<void> RunAsync(CancellationToken token) override;

    // The version published for this platform (iOS on iPhone, Android everywhere else), or none
    // without settings, without version data or with an empty text.
    static std::optional<std::string> TryGetRemoteVersion(const std::optional<GlobalSettings>& globalSettings,
                                                          bool onIPhone = RunsOnIPhone());
    // Whether `remote` is strictly newer than `local`; a text that does not parse is logged
    // and counts as not newer.
    static bool IsRemoteNewer(std::string_view local, std::string_view remote);
    // Shows the new-version popup until the player closes it; its disposal runs the hand-over.
    static Task<void> RunNewVersionViewAsync(CancellationToken token);
    // Opens the game's store page.
    static Task<void> ToAppStoreAsync();

private:
    static bool RunsOnIPhone();
    static void HandOver();
};

}  // namespace Vexo

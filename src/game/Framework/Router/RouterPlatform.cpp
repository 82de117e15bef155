#include "game/Framework/Router/RouterPlatform.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/prefs/PreferenceStore.h"

namespace Vexo {

RouterPlatform RouterPlatform::Engine() {
    RouterPlatform platform;
    // A failed commit is logged by the store and retried by the next flush.
    platform.FlushPreferences = [] { Engine::Preferences::Store().Flush(); };
    // The catalogue drops what nothing holds at once; the route sees it done on the next frame.
    platform.BeginReleaseUnusedAssets = [] {
        Engine::Assets::Catalog().UnloadUnusedAssets();
        return std::function<bool()>([] { return true; });
    };
    return platform;
}

}  // namespace Vexo

#include "game/Framework/Router/RouterPlatform.h"

#include "engine/prefs/PreferenceStore.h"

namespace Vexo {

RouterPlatform RouterPlatform::Engine() {
    RouterPlatform platform;
    // A failed commit is logged by the store and retried by the next flush.
    platform.FlushPreferences = [] { Engine::Preferences::Store().Flush(); };
    return platform;
}

}  // namespace Vexo

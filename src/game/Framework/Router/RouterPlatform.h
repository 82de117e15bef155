#pragma once

#include <functional>

namespace Vexo {

// What a route asks of the platform: the preference store's explicit save, and the release
// of the assets nothing references any more. A hook left empty does nothing (a release is
// then done at once; the route still waits for the frame update to see it done).
struct RouterPlatform {
    std::function<void()> FlushPreferences;
    // Starts the release and answers a test of whether it has finished.
    std::function<std::function<bool()>()> BeginReleaseUnusedAssets;

    // The engine's own: the process's preference store and asset catalogue.
    static RouterPlatform Engine();
};

}  // namespace Vexo

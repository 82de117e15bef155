#pragma once

#include <functional>

namespace Vexo {

// What a route asks of the platform: the preference store's explicit save, and the release
// of the assets nothing references any more. The application entry wires the engine's own;
// without them a flush does nothing and the release is done at once (the route still waits
// for the frame update to see it done).
struct RouterPlatform {
    std::function<void()> FlushPreferences;
    // Starts the release and answers a test of whether it has finished.
    std::function<std::function<bool()>()> BeginReleaseUnusedAssets;
};

}  // namespace Vexo

#pragma once

#include <filesystem>

namespace Vexo::Engine {

// The folders the platform gives the game. On the desktop build the persistent-data folder
// is $XDG_DATA_HOME/vexo (or ~/.local/share/vexo) and the cache folder $XDG_CACHE_HOME/vexo;
// tests point both at a temporary folder.
class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
    // The folder of the shipped asset catalogue ("assets" of the source tree by default,
    // or $VEXO_ASSETS_DIR).
    static std::filesystem::path AssetsPath();

    // Overrides for tests and for the command line; an empty path restores the default.
    static void SetPersistentDataPath(std::filesystem::path path);
    static void SetTemporaryCachePath(std::filesystem::path path);
    static void SetAssetsPath(std::filesystem::path path);
};

}  // namespace Vexo::Engine

/*
 * Resolves the game's folders anew at each call: an override set in this process wins, then the
 * environment, then a built-in default. The setters and getters share one Overrides object. Paths
 * are only computed here; no folder is created.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>

namespace Vexo::Engine {
namespace {

struct Overrides {
    std::filesystem::path persistent;
    std::filesystem::path cache;
    std::filesystem::path assets;
};

// Built on first use, so a setter may run during static initialisation.
Overrides& State() {
    static Overrides overrides;
    return overrides;
}

// An empty variable counts as unset. With XDG_CACHE_HOME=/c the result is /c/vexo; without it and
// with HOME=/h it is /h/.cache/vexo.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value)
        return std::filesystem::path(value) / "vexo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / fallback / "vexo";
    return std::filesystem::temp_directory_path() / "vexo";
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    if (!State().persistent.empty()) return State().persistent;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::TemporaryCachePath() {
    if (!State().cache.empty()) return State().cache;
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Paths::AssetsPath() {
    if (!State().assets.empty()) return State().assets;
    // Taken whole, with no "vexo" appended, unlike the XDG folders.
    if (const char* value = std::getenv("VEXO_ASSETS_DIR"); value && *value) return value;
    return std::filesystem::path(VEXO_SOURCE_DIR) / "assets";
}

void Paths::SetPersistentDataPath(std::filesystem::path path) {
    State().persistent = std::move(path);
}
void Paths::SetTemporaryCachePath(std::filesystem::path path) {
    State().cache = std::move(path);
}
void Paths::SetAssetsPath(std::filesystem::path path) {
    State().assets = std::move(path);
}

}  // namespace Vexo::Engine

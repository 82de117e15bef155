/*
 * Moves records between the preference store and the callers' typed values as JSON text. The base
 * class's templates pass in a reader or writer callback, so this code handles only text, and
 * exceptions thrown here come back to callers as failed tasks. Saving runs serialise, reopen if
 * needed, set, then flush, and the first step that fails ends it with false.
 */
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"

#include <fmt/format.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"

namespace Vexo {

void PreferencesSaveSystem::LoadCore(std::string_view key, std::string_view typeName,
                                     const TextReader& read) {
    const auto json = Services::GetService<IJsonService>();
    const std::string text = Engine::Preferences::Store().GetString(key);
    // An absent key and a stored empty text are treated alike: read is not called, so LoadAsync
    // hands back its untouched T{}.
    if (text.empty()) {
        if (IsDebugging && Debug::isDebugBuild) {
            Debug::LogWarning(
                fmt::format("[PreferencesSaveSystem] Can't load <{}>: data is empty", typeName));
        }
        return;
    }
    read(*json, text);
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(fmt::format("[PreferencesSaveSystem] Loaded <{}> data: {}", typeName, text));
    }
}

bool PreferencesSaveSystem::KeepAside(std::string_view key, std::string_view asideKey) {
    auto& store = Engine::Preferences::Store();
    const std::string text = store.GetString(key);
    // The order matters: with nothing under key, an earlier copy under asideKey is not
    // overwritten.
    return !text.empty() && store.SetString(asideKey, text) && store.Flush();
}

bool PreferencesSaveSystem::SaveCore(std::string_view key, std::string_view typeName, const TextWriter& write,
                                     Durability durability) {
    const auto json = Services::GetService<IJsonService>();
    // Serialised before the store is touched, so a throwing or empty result leaves the previous
    // record in place.
    const std::string text = write(*json);
    if (text.empty()) {
        Debug::LogError(fmt::format("[PreferencesSaveSystem] Failed to save <{}>: data is empty", typeName));
        return false;
    }
    auto& store = Engine::Preferences::Store();
    // A store that lost its file keeps the game going in memory. A flushed save tries the file
    // again each time, since space or write access may have come back meanwhile.
    if (durability == Durability::Flushed && !store.IsPersistent() && !store.TryReopen()) {
        // The result is ignored because the save answers false either way.
        store.SetString(key, text);
        Debug::LogError(fmt::format(
            "[PreferencesSaveSystem] Failed to save <{}>: the preference store cannot write its file ({}); "
            "the game goes on in memory",
            typeName, store.WhyNotPersistent()));
        return false;
    }
    if (!store.SetString(key, text)) {
        Debug::LogError(fmt::format(
            "[PreferencesSaveSystem] Failed to save <{}>: the store refused the write", typeName));
        return false;
    }
    // On failure the new text has already been set, so false here does not mean the old record is
    // still in the store.
    if (durability == Durability::Flushed && !store.Flush()) {
        Debug::LogError(
            fmt::format("[PreferencesSaveSystem] Failed to save <{}>: the store could not flush", typeName));
        return false;
    }
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(fmt::format("[PreferencesSaveSystem] Saved <{}> data: {}", typeName, text));
    }
    return true;
}

}  // namespace Vexo

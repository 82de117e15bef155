/*
 * Keeps one shared game state in memory and moves it between the save system and its callers. A
 * load answers from the cache, or else joins the read in progress, which falls back to the
 * configured empty state when the store gives nothing usable. Modify and delete both end in
 * SaveStateAsync, so that is where the shared object is replaced, listeners are told and the write
 * is made. States from the store, the config or a caller are all linked to the same links_ object.
 */
#include "game/Framework/GameState/GameStateProvider.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/data/Json.h"
#include "engine/time/Clock.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/SaveSystem/ISaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Models/GameStateLinks.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "GameStateProvider";

// The pointer must hold an exception, since rethrowing a null one is undefined behaviour.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

GameStateProvider::GameStateProvider()
    : GameStateProvider(Services::GetService<ISaveSystem>(), Services::GetService<IConfigProvider>()) {}

// links_ is created here for both constructors and is never null, which Links() relies on when it
// dereferences it.
GameStateProvider::GameStateProvider(std::shared_ptr<ISaveSystem> saveSystem,
                                     std::shared_ptr<IConfigProvider> configProvider)
    : saveSystem_(std::move(saveSystem)),
      configProvider_(std::move(configProvider)),
      links_(std::make_shared<GameStateLinks>()) {}

Task<std::shared_ptr<GameState>> GameStateProvider::LoadStateAsync() {
    if (cachedState_) co_return cachedState_;
    if (!pendingLoad_) pendingLoad_ = ReadStateAsync();
    // A copy of the handle, because pendingLoad_ may be cleared or replaced while this call is
    // suspended. Comparing against it afterwards means a caller clears only the load it waited
    // for: if A and B share one load and A resumes first, A clears it, and B leaves a newer load
    // alone.
    const auto pending = *pendingLoad_;
    std::shared_ptr<GameState> loaded;
    try {
        loaded = co_await pending;
    } catch (...) {
        // A failed first load is not kept: the next load tries the store again.
        if (pendingLoad_ && *pendingLoad_ == pending) pendingLoad_.reset();
        throw;
    }
    if (pendingLoad_ && *pendingLoad_ == pending) pendingLoad_.reset();
    // A save during the load has already chosen the shared object.
    if (!cachedState_) cachedState_ = std::move(loaded);
    co_return cachedState_;
}

Task<std::shared_ptr<GameState>> GameStateProvider::ReadStateAsync() {
    std::shared_ptr<GameState> state;
    std::exception_ptr readError;
    try {
        const auto read = saveSystem_->LoadAsync<std::shared_ptr<GameState>>(Key);
        state = co_await read;
    } catch (...) {
        // The error is carried out of the handler because co_await is not allowed inside one, and
        // the fallback below has to await the config.
        readError = std::current_exception();
    }
    // Done before this load hands out a replacement state, whose save would write over the text
    // under Key.
    if (readError) KeepUnreadableText(readError);
    // Covers both a failed read and a read that succeeded but found no state.
    if (!state) {
        state = co_await GetEmptyGameState();
        if (IsDebugging) Debug::Log(fmt::format("[{}] Load state from initial", ClassName));
    }
    state->Link(links_);
    // The whole state carries the player's ids: development builds only, whatever the switch.
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(
            fmt::format("[{}] Loaded state: {}", ClassName, Engine::Json::Serialize(*state, true, true)));
    }
    co_return state;
}

void GameStateProvider::KeepUnreadableText(const std::exception_ptr& error) {
    const auto now = Engine::Time::Clock().UtcNow();
    // Zero padding gives the parts a fixed width, so month 3 and hour 7 become 03 and 07 and the
    // keys sort by time as plain text.
    std::string asideKey = fmt::format("{}{:04}{:02}{:02}T{:02}{:02}{:02}Z", UnreadableKeyPrefix, now.Year(),
                                       now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    // An empty key stands for a refusal and only changes the log line; the load carries on either
    // way.
    if (!saveSystem_->KeepAside(Key, asideKey)) asideKey.clear();
    Debug::LogError(
        fmt::format("[{}] The saved state cannot be read ({}); it is kept under '{}' and the game goes on "
                    "with a new state.",
                    ClassName, ErrorText(error),
                    asideKey.empty() ? std::string("(nowhere: the store refused it)") : asideKey));
}

Task<void> GameStateProvider::SaveStateAsync(std::shared_ptr<GameState> state) {
    if (!state) {
        // Nothing to share; the save system reports the empty record and writes nothing.
        const auto refused = saveSystem_->SaveAsync(Key, state);
        co_await refused;
        co_return;
    }
    state->Link(links_);
    // Set before the listeners run, so one that calls LoadStateAsync gets this object at once. It
    // also stays the shared state when the write fails.
    cachedState_ = state;
    try {
        onSave_.Raise(state);
    } catch (const std::exception& e) {
        // A failing listener must not cost the player the save.
        Debug::LogException(e);
    }
    const auto write = saveSystem_->SaveAsync(Key, *state, ISaveSystem::Durability::Flushed);
    // A false answer is logged, not thrown, so the caller sees a normal completion; an exception
    // from the write does reach it.
    const bool stored = co_await write;
    if (!stored) {
        Debug::LogError(
            fmt::format("[{}] The state was not stored; the game goes on with it in memory and the next save "
                        "writes it whole again.",
                        ClassName));
    }
}

Task<void> GameStateProvider::ModifyStateAsync(std::function<void(GameState&)> func) {
    auto state = co_await LoadStateAsync();
    // Works on the shared object itself, so other holders see the changes before the save starts.
    // The function must not be empty.
    func(*state);
    const auto save = SaveStateAsync(state);
    co_await save;
}

// The key is not removed: the empty state is written over it. If the config cannot supply one,
// this throws before the shared state is touched.
Task<void> GameStateProvider::DeleteStateAsync() {
    auto empty = co_await GetEmptyGameState();
    const auto save = SaveStateAsync(std::move(empty));
    co_await save;
}

Task<std::shared_ptr<GameState>> GameStateProvider::GetEmptyGameState() {
    const auto config = co_await configProvider_->LoadConfigAsync<GameStateConfig>();
    if (!config) throw std::runtime_error("[GameStateProvider] The GameStateConfig asset holds no config");
    auto empty = config->GetEmptyGameState();
    empty->Link(links_);
    co_return empty;
}

}  // namespace Vexo

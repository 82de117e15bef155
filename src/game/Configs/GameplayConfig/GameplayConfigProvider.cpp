#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/GameState.h"

namespace Vexo {

GameplayConfigProvider::GameplayConfigProvider() {
    Async::Forget(StartAtNextFrameAsync(lifetime_.Token()), TypeName);
}

GameplayConfigProvider::~GameplayConfigProvider() {
    lifetime_.Cancel();
}

Task<void> GameplayConfigProvider::StartAtNextFrameAsync(CancellationToken lifetime) {
    // The application registers all its services within one frame; the asset catalogue may
    // answer at once, so starting right away would look for the game state's provider before
    // it is registered.
    const auto frame = Async::NextFrame(lifetime);
    co_await frame;
    co_await InitAsync();
}

Task<void> GameplayConfigProvider::InitAsync() {
    if (config_ && localApplied_) co_return;
    if (!pendingInit_) pendingInit_ = RunInitAsync();
    const auto pending = *pendingInit_;
    try {
        co_await pending;
    } catch (...) {
        if (pendingInit_ && *pendingInit_ == pending) pendingInit_.reset();
        throw;
    }
    if (pendingInit_ && *pendingInit_ == pending) pendingInit_.reset();
}

Task<void> GameplayConfigProvider::RunInitAsync() {
    if (!config_) {
        const auto asset =
            co_await Services::GetService<IConfigProvider>()->LoadConfigAsync<GameplayConfig>();
        if (!asset)
            throw std::runtime_error(fmt::format("[{}] The GameplayConfig asset holds no config", TypeName));
        config_ = GameplayConfigOverride::CopyFrom(*asset);
    }
    co_await ApplyLocalConfigAsync();
    localApplied_ = true;
}

Task<void> GameplayConfigProvider::ApplyLocalConfigAsync() {
    const auto state = co_await Services::GetService<IGameStateProvider>()->LoadStateAsync();
    // Part of the initialisation: it must not wait for the initialisation it belongs to.
    auto stored =
        state->RemoteGlobalConfig ? std::make_shared<GlobalSettings>(*state->RemoteGlobalConfig) : nullptr;
    co_await ApplyRemoteCoreAsync(std::move(stored), false);
}

Task<std::shared_ptr<IGameplayConfig>> GameplayConfigProvider::GetAsync() {
    std::exception_ptr initError;
    try {
        co_await InitAsync();
    } catch (...) {
        initError = std::current_exception();
    }
    if (initError) {
        // Without a copy there is nothing to answer; with one, the game goes on without the
        // stored settings for now.
        if (!config_) std::rethrow_exception(initError);
        Debug::LogException(initError);
    }
    co_return config_;
}

Task<void> GameplayConfigProvider::ApplyRemoteConfigAsync(
    std::shared_ptr<GlobalSettings> remoteGlobalConfig) {
    return ApplyRemoteCoreAsync(std::move(remoteGlobalConfig), true);
}

Task<void> GameplayConfigProvider::ApplyRemoteCoreAsync(std::shared_ptr<GlobalSettings> remoteGlobalConfig,
                                                        bool initFirst) {
    const auto json = Services::GetService<IJsonService>();
    if (!remoteGlobalConfig) {
        Debug::LogError(fmt::format("[{}] Argument is null: remoteGlobalConfig", TypeName));
        co_return;
    }
    const auto& questions = remoteGlobalConfig->Questions;
    if (!questions || !questions->IsValid()) {
        Debug::LogError(fmt::format("[{}] Argument is invalid: remoteGlobalConfig:\n{}", TypeName,
                                    json->Serialize(*remoteGlobalConfig, false, true)));
        co_return;
    }
    if (initFirst || !config_) co_await InitAsync();

    // A number of 0 keeps the current value, which may be an earlier override.
    auto& rules = config_->RulesOverride();
    if (questions->RestoreLimit > 0) rules.SetMaxFreeQuestions(questions->RestoreLimit);
    if (questions->DeltaTime > 0) rules.SetTimeToEarnQuestion(questions->DeltaTime);
    if (questions->RestorePerDeltaTime > 0) rules.SetRestorePerDeltaTime(questions->RestorePerDeltaTime);

    Debug::Log(fmt::format("[{}] ApplyRemoteConfigAsync remote=\n{}\nresult=\n{}", TypeName,
                           json->Serialize(*remoteGlobalConfig, false, true),
                           json->Serialize(*config_, false, true)));

    // Made apart from the await: a temporary argument inside a co_await expression does not
    // outlive it correctly with our compiler.
    std::function<void(GameState&)> store = [remoteGlobalConfig](GameState& state) {
        state.RemoteGlobalConfig = *remoteGlobalConfig;
    };
    co_await Services::GetService<IGameStateProvider>()->ModifyStateAsync(std::move(store));
}

}  // namespace Vexo

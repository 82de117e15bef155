/*
 * Settles whether the player allows tracking. A run tries the cheapest source first: without a
 * system prompt the answer is yes, then an answer saved in the game state is reused, and only then
 * is the player asked. The game's own view comes before the system prompt, and the outcome is
 * saved before it is returned. AnswerAsync keeps the run's task in a static, so callers share one
 * run until Reset drops it.
 */
#include "game/Framework/Analytics/AppTrackingController.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/async/Scheduler.h"
#include "engine/platform/ITrackingConsent.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AppTrackingView.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "AppTrackingController";

// Empty means that no run has been started since launch or the last Reset.
std::optional<Task<bool>>& LaunchAnswer() {
    static std::optional<Task<bool>> answer;
    return answer;
}

// Turns a missing service into null, which RunAsync treats like a platform without a prompt.
std::shared_ptr<Engine::ITrackingConsent> Consent() {
    try {
        return Services::GetService<Engine::ITrackingConsent>();
    } catch (const ServiceNotFound&) {
        return nullptr;
    }
}

Task<bool> SystemPrompt(std::shared_ptr<Engine::ITrackingConsent> consent) {
    // Shared between the callback and this coroutine, so the slot lives as long as either needs
    // it. The wait has no time limit and ends only once the callback has filled it.
    auto answer = std::make_shared<std::optional<bool>>();
    consent->RequestAuthorization([answer](bool allowed) { *answer = allowed; });
    auto wait = Async::WaitUntil([answer] { return answer->has_value(); });
    co_await wait;
    co_return **answer;
}

Task<bool> PrePrompt() {
    auto spawner = Services::GetService<ISpawner>();
    auto spawn = spawner->SpawnAsync<AppTrackingView>();
    Engine::Ref<AppTrackingView> view = co_await spawn;
    // Without a view the answer counts as no, and RunAsync saves it like a refusal.
    if (!view) co_return false;
    auto show = view->ShowAsync();
    const bool yes = co_await show;
    view->Dispose();
    co_return yes;
}

}  // namespace

Task<void> AppTrackingController::RunAsync(CancellationToken) {
    auto consent = Consent();
    const bool filtered = !consent || !consent->HasPrompt();
    Debug::Log(fmt::format("[{}] platform={} ", ClassName, filtered ? "desktop" : "prompt") +
               fmt::format("filtered={}", Engine::BoolText(filtered)));
    if (filtered) {
        SetResult(true);
        co_return;
    }
    auto provider = Services::GetService<IGameStateProvider>();
    auto load = provider->LoadStateAsync();
    std::shared_ptr<GameState> state = co_await load;
    auto& user = state->UserData;
    Debug::Log(fmt::format("[{}] start iosAppTrackingPopupShown={} ", ClassName,
                           Engine::BoolText(user.iosAppTrackingPopupShown)) +
               fmt::format("iosRejectedAppTracking={}", Engine::BoolText(user.iosRejectedAppTracking)));
    // Either flag alone proves an earlier answer. Shown without rejected gives true; rejected
    // gives false whatever the other flag says.
    if (user.iosAppTrackingPopupShown || user.iosRejectedAppTracking) {
        // The player answered on an earlier launch; the system keeps that answer.
        SetResult(!user.iosRejectedAppTracking);
        co_return;
    }
    auto pre = PrePrompt();
    bool allowed = co_await pre;
    // A no in the game's own view ends the matter here, so the system prompt is not requested.
    if (allowed) {
        auto system = SystemPrompt(consent);
        allowed = co_await system;
    }
    // Both flags are set together for the next launch. A yes in the view followed by a refusal in
    // the system prompt stores shown=true and rejected=true, which later reads as false.
    user.iosAppTrackingPopupShown = true;
    user.iosRejectedAppTracking = !allowed;
    // Holds a save error until the closing log line is written. It is then rethrown before
    // SetResult, so a failed save ends the run with the error instead of an answer.
    std::exception_ptr failure;
    try {
        auto save = provider->SaveStateAsync(state);
        co_await save;
    } catch (...) {
        failure = std::current_exception();
    }
    Debug::Log(fmt::format("[{}] finally ", ClassName) +
               fmt::format("iosAppTrackingPopupShown={} ", Engine::BoolText(user.iosAppTrackingPopupShown)) +
               fmt::format("iosRejectedAppTracking={}", Engine::BoolText(user.iosRejectedAppTracking)));
    if (failure) std::rethrow_exception(failure);
    SetResult(allowed);
}

Task<bool> AppTrackingController::AnswerAsync() {
    auto& answer = LaunchAnswer();
    // The task stays here after it finishes, so later callers get the same outcome without a new
    // prompt.
    if (!answer) answer = StartAsync();
    return *answer;
}

// Forgets only the task; the flags saved in the game state remain and can answer the next run.
void AppTrackingController::Reset() {
    LaunchAnswer().reset();
}

}  // namespace Vexo

/*
 * Brings up the push SDK in a fixed order: consent answer, saved preferences, app id, then Init,
 * display mode and permission prompt. InitAsync is one coroutine that may suspend at three awaits.
 * The handler it gives the SDK is static, so no PushNotifications object has to stay alive for
 * later openings.
 */
#include "game/Notifications/PushNotifications.h"

#include <fmt/format.h>

#include "engine/text/Parse.h"
#include "game/Configs/BuildTypeUtil.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Notifications/PushNotificationsConfig.h"

namespace Vexo {

Task<void> PushNotifications::InitAsync() {
    Debug::Log("[PushNotifications] InitAsync()");
    auto consent = AppTrackingController::AnswerAsync();
    // The answer itself is dropped: a refusal of tracking does not stop push notifications, it
    // only has to be known first.
    co_await consent;
    auto provider = Services::GetService<IGameStateProvider>();
    auto load = provider->LoadStateAsync();
    std::shared_ptr<GameState> state = co_await load;
    if (!state->GamePreferences.NotificationsEnable) {
        Debug::Log("[PushNotifications] notifications disabled");
        co_return;
    }
    auto configs = Services::GetService<IConfigProvider>();
    auto loadConfig = configs->LoadConfigAsync<PushNotificationsConfig>("PushNotificationsConfig");
    std::shared_ptr<PushNotificationsConfig> config = co_await loadConfig;
    const BuildType buildType = BuildTypeUtil::GetBuildType();
    // A null config gives an empty id here instead of a null dereference.
    const std::string appId = config ? config->AppId(buildType) : std::string();
    Debug::Log(
        fmt::format("[PushNotifications] init with appId={} buildType={}", appId, ToString(buildType)));
    auto sdk = Services::GetService<Engine::IPushSdk>();
    sdk->Init(Engine::PushInitOptions{appId, &HandleNotificationOpened, false, false});
    sdk->SetInFocusDisplay(Engine::PushInFocusDisplay::Notification);
    sdk->PromptForPermission([](bool accepted) {
        Debug::Log(fmt::format("[PushNotifications] permission={}", Engine::BoolText(accepted)));
    });
}

void PushNotifications::HandleNotificationOpened(const Engine::PushOpenedResult& result) {
    // Any kind other than Opened is logged as ActionTaken. Title "Hi" opened with action id "a1"
    // logs "HandleNotificationOpened(Hi) => Opened:a1".
    const char* action = result.action == Engine::PushActionKind::Opened ? "Opened" : "ActionTaken";
    Debug::Log(
        fmt::format("{}({}) => {}:{}", "HandleNotificationOpened", result.title, action, result.actionId));
}

}  // namespace Vexo

#include "game/Facebook/FacebookService.h"

#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"

namespace Vexo {

FacebookService::FacebookService()
    : readPermissions_{"public_profile", "email", "user_friends"},
      gameStateProvider_(Services::GetService<IGameStateProvider>()),
      localization_(Services::GetService<ILocalizationService>()),
      configProvider_(Services::GetService<IConfigProvider>()),
      analytics_(Services::GetService<IAnalyticsSystem>()) {}

Task<void> FacebookService::InitAsync() {
    ++inits_;
    return Task<void>::CompletedTask();
}

}  // namespace Vexo

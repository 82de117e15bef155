/*
 * Fetches the global settings and passes them to the gameplay config provider. A failed GET ends
 * the run with false and never reaches the provider.
 */
#include "game/Backend/GetGlobalSettings.h"

#include <memory>

#include "game/Analysis/AnalyzeLoading.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Backend/Request.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"

namespace Vexo {

Task<void> GetGlobalSettings::RunAsync(CancellationToken token) {
    AnalyzeLoading::BackendGetGlobalSettingsStarted();
    auto get = Request::SendGetAsync<GlobalSettings>(std::string(endpoint), token, Input());
    const RequestResult<GlobalSettings> result = co_await get;
    if (!result.IsSuccess()) {
        SetResult(false);
        co_return;
    }
    auto provider = Services::GetService<IGameplayConfigProvider>();
    auto apply = provider->ApplyRemoteConfigAsync(std::make_shared<GlobalSettings>(result.Data));
    // The true result is set only after the provider has finished, so whoever waits for it finds
    // the settings applied.
    co_await apply;
    AnalyzeLoading::BackendGetGlobalSettingsEnd();
    SetResult(true);
}

}  // namespace Vexo

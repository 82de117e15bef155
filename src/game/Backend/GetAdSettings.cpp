/*
 * Performs one GET for the ad settings, stores a successful answer in the shared data and sets the
 * bool result. A failed call leaves the stored settings as they were. Analytics marks enclose the
 * run on success and failure alike.
 */
#include "game/Backend/GetAdSettings.h"

#include <fmt/format.h>

#include "game/Analysis/AnalyzeLoading.h"
#include "game/Backend/PlatformUtil.h"
#include "game/Backend/Request.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"

namespace Vexo {

// The address is built on the first call and kept, so later calls return the same string.
const std::string& GetAdSettings::endpoint() {
    static const std::string path =
        "api/inapp/scenarios?platform=" + std::string(PlatformUtil::GetPlatform());
    return path;
}

Task<void> GetAdSettings::RunAsync(CancellationToken token) {
    AnalyzeLoading::BackendGetAdSettingsStarted();
    auto get = Request::SendGetAsync<AdSettings>(endpoint(), token, Input());
    const RequestResult<AdSettings> result = co_await get;
    if (result.IsSuccess()) {
        // Stored before SetResult(), so the settings are in place when the result becomes true.
        SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>(result.Data);
        if (IsDebugging) {
            Debug::Log(
                fmt::format("[GetAdSettings] Success: {}",
                            Services::GetService<IJsonService>()->Serialize(result.Data, false, true)));
        }
    }
    SetResult(result.IsSuccess());
    AnalyzeLoading::BackendGetAdSettingsEnd();
}

}  // namespace Vexo

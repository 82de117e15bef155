/*
 * Fetches the promotions with one GET and, if that fails for whatever reason, logs in again and
 * repeats it once. Both paths meet at the end, where a successful answer is stored and the result
 * is set. On failure the stored promotions stay as they were.
 */
#include "game/Backend/GetPromos.h"

#include <fmt/format.h>

#include "game/Analysis/AnalyzeLoading.h"
#include "game/Backend/Endpoints/Promos/PromosConfig.h"
#include "game/Backend/PlatformUtil.h"
#include "game/Backend/Request.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/PromosSharedData.h"

namespace Vexo {

const std::string& GetPromos::endpoint() {
    static const std::string path = "api/inapp/promos?platform=" + std::string(PlatformUtil::GetPlatform());
    return path;
}

Task<void> GetPromos::RunAsync(CancellationToken token) {
    const Progress progress = Input();
    AnalyzeLoading::BackendGetPromosStarted();
    // The sink is not passed to the request; progress is reported by hand, in thirds on the retry
    // path.
    auto get = Request::SendGetAsync<PromosConfig>(endpoint(), token);
    RequestResult<PromosConfig> result = co_await get;
    AnalyzeLoading::BackendGetPromosSendGet();
    if (!result.IsSuccess()) {
        progress.Report(0.33f);
        auto login = Backend::ReloginAfter401Async(token);
        // The log-in's own outcome is not read here: the second GET decides.
        co_await login;
        AnalyzeLoading::BackendGetPromosFailLoginWithDeviceId();
        progress.Report(0.67f);
        auto again = Request::SendGetAsync<PromosConfig>(endpoint(), token);
        // Overwrites the first answer, so the code below judges only the latest one.
        result = co_await again;
        AnalyzeLoading::BackendGetPromosFailSendGet();
    }
    // Reported on failure as well: 1 means finished, not successful.
    progress.Report(1.0f);
    if (result.IsSuccess()) {
        SharedData::Get<PromosSharedData>()->Config = std::make_shared<PromosConfig>(result.Data);
        if (IsDebugging) {
            Debug::Log(fmt::format("[GetPromos] Success: {}", Services::GetService<IJsonService>()->Serialize(
                                                                  result.Data, false, true)));
        }
    }
    SetResult(result.IsSuccess());
    AnalyzeLoading::BackendGetPromosEnd();
}

}  // namespace Vexo

/*
 * Both permission questions go through Allows, which checks the policy against the shared ad data
 * and the show counts and logs each refusal. A rewarded show asks the same question before it
 * waits and reports success. The interstitial show asks nothing: it logs and is complete at once.
 */
#include "game/Framework/Ads/MockAdsSystem.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {

MockAdsSystem::MockAdsSystem() : adsData(SharedData::Get<AdSharedData>()) {}

bool MockAdsSystem::Allows(AdScenarioType type, std::string_view operation) {
    const auto answer = AdScenarioPolicy::Check(*adsData, type, scenarioShows);
    using Verdict = AdScenarioPolicy::Verdict;
    // A capped answer has a scenario whose capping can be printed. Other refusals may come without
    // one, so that branch tests the pointer and prints "null".
    if (answer.verdict == Verdict::Capped) {
        Debug::LogWarning(fmt::format("[{}] {}({}) => false; shows=[{}/{}]", Name, operation, ToString(type),
                                      answer.shows, answer.scenario->capping));
    } else if (!answer.Allowed()) {
        const std::string scenario =
            answer.scenario ? Engine::Json::Serialize(*answer.scenario, true) : "null";
        Debug::LogWarning(fmt::format("[{}] {}({}) => false; remoteScenario={}", Name, operation,
                                      ToString(type), scenario));
    }
    return answer.Allowed();
}

bool MockAdsSystem::DoesScenarioAllowInterstitial() {
    return Allows(AdScenarioType::scenarioPopupMap, "DoesScenarioAllowInterstitial");
}

bool MockAdsSystem::DoesScenarioAllowRewarded(AdScenarioType scenarioType) {
    return Allows(scenarioType, "DoesScenarioAllowRewarded");
}

Task<void> MockAdsSystem::ShowInterstitialAsync() {
    Debug::Log(fmt::format("[{}] ShowInterstitialAsync()", Name));
    return Task<void>::CompletedTask();
}

Task<std::optional<bool>> MockAdsSystem::ShowRewardedVideoAsync(AdScenarioType scenario, CancellationToken) {
    // No value means no video was shown, which RewardedVideoController answers with the error
    // popup; false would pass without it.
    if (!DoesScenarioAllowRewarded(scenario)) co_return std::nullopt;
    // Checks again because the gate above returns only a bool, while the log needs the shows and
    // the capping.
    const auto answer = AdScenarioPolicy::Check(*adsData, scenario, scenarioShows);
    Debug::Log(fmt::format("[{}] {}({}) show [{}/{}]", Name, "ShowRewardedVideoAsync", ToString(scenario),
                           answer.shows, answer.scenario->capping));
    auto wait = Async::DelayMilliseconds(1000);
    co_await wait;
    co_return true;
}

}  // namespace Vexo

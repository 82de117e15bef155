/*
 * Maps a set of facts to one popup choice and gives each check a readable name. It keeps no state,
 * so the same facts give the same choice.
 */
#include "game/UI/Controllers/DelayedPopups.h"

namespace Vexo {

DelayedPopups::Choice DelayedPopups::Decide(const Facts& facts) {
    if (facts.showMissionVictory) return {Check::MissionVictory, true};
    if (facts.showMissionEnd) return {Check::MissionEnd, true};
    // Until the explanation has been shown, this branch returns either way: a furthest level of 3
    // gives `show` false, 5 gives true, and the checks below are not reached.
    if (!facts.wasShownChestExplanation) {
        const bool reached =
            facts.furthestCompletedLevelNum && *facts.furthestCompletedLevelNum >= ChestExplanationLevel;
        return {Check::ChestExplanation, reached};
    }
    const bool rateAppDue = !facts.wasShownRateApp && facts.justFinishedLevelNum &&
                            *facts.justFinishedLevelNum % RateAppEvery == 0;
    if (rateAppDue) {
        // A due level decides even when its percent falls short: at 80, Step1 shows the prompt and
        // Step2 does not.
        const int best = facts.justFinishedBestPercent;
        const bool met = (facts.justFinishedType == LevelType::Step1 && best >= RateAppStep1Percent) ||
                         (facts.justFinishedType == LevelType::Step2 && best >= RateAppStep2Percent);
        return {Check::RateApp, met};
    }
    if (facts.showSyncError) return {Check::SyncError, true};
    return {Check::Interstitial, !facts.isFirstTimeInterstitial && facts.interstitialAvailable};
}

std::string_view DelayedPopups::Name(Check check) {
    switch (check) {
        case Check::MissionVictory:
            return "Mission victory";
        case Check::MissionEnd:
            return "Mission end";
        case Check::ChestExplanation:
            return "Chest";
        case Check::RateApp:
            return "Rate app";
        case Check::SyncError:
            return "Sync error";
        case Check::Interstitial:
            return "Ads";
    }
    return "Ads";
}

}  // namespace Vexo

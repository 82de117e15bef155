#pragma once

#include <optional>
#include <string_view>

#include "game/Models/LevelType.h"

namespace Vexo {

// What the world map offers on entry, at most one thing: the checks run in a fixed order and
// the first that applies decides alone, even when it then shows nothing.
class DelayedPopups {
public:
    enum class Check { MissionVictory, MissionEnd, ChestExplanation, RateApp, SyncError, Interstitial };

    // What the checks look at, read from the shared records and the save.
    struct Facts {
        bool showMissionVictory = false;
        bool showMissionEnd = false;
        bool wasShownChestExplanation = false;
        // The level number of the furthest level won with 50 % or more; none when there is none.
        std::optional<int> furthestCompletedLevelNum;
        bool wasShownRateApp = false;
        // The level just finished (its number and type) and its saved best percent.
        std::optional<int> justFinishedLevelNum;
        LevelType justFinishedType = LevelType::Unknown;
        int justFinishedBestPercent = 0;
        bool showSyncError = false;
        bool isFirstTimeInterstitial = false;
        bool interstitialAvailable = false;
    };

    struct Choice {
        Check decidedBy = Check::Interstitial;
        // Whether the deciding check shows its popup.
        bool show = false;
    };

    // The furthest completed level from which the chest explanation shows.
    static constexpr int ChestExplanationLevel = 5;
    // The rate-app prompt comes after a level whose number is a multiple of this.
    static constexpr int RateAppEvery = 10;
    static constexpr int RateAppStep1Percent = 75;
    static constexpr int RateAppStep2Percent = 100;

    static Choice Decide(const Facts& facts);
    static std::string_view Name(Check check);
};

}  // namespace Vexo

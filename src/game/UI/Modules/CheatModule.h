#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "game/Models/AchievementType.h"

namespace Vexo {

// The developer settings, kept in the preference store under "CheatModule". Only the
// developer panel reads and writes them; nothing else in the game acts on them.
class CheatModule {
public:
    static constexpr std::string_view cheatModuleKey = "CheatModule";

    enum class AdsMode : std::uint8_t { NoCheat = 0, ForsedOff = 1, ForsedOn = 2 };

    struct CheatState {
        static constexpr std::string_view TypeName = "CheatModule+CheatState";

        bool isCheatModeEnabled = false;
        bool showQuestionAswhers = false;
        bool showGridWords = false;
        bool clickToSkipLevel = false;
        bool showEnterWordWords = false;
        bool skipMissionTimer = false;
        bool displayAdsStatus = false;
        bool preShowInfo = false;
        AdsMode adsMode = AdsMode::NoCheat;
        AchievementType currentAchievement = AchievementType::Unknown;

        // The stored record, or a new one when nothing is stored.
        static Task<std::shared_ptr<CheatState>> LoadAsync();
        Task<void> SaveAsync() const;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("isCheatModeEnabled", &CheatState::isCheatModeEnabled),
                                   Engine::Field("showQuestionAswhers", &CheatState::showQuestionAswhers),
                                   Engine::Field("showGridWords", &CheatState::showGridWords),
                                   Engine::Field("clickToSkipLevel", &CheatState::clickToSkipLevel),
                                   Engine::Field("showEnterWordWords", &CheatState::showEnterWordWords),
                                   Engine::Field("skipMissionTimer", &CheatState::skipMissionTimer),
                                   Engine::Field("displayAdsStatus", &CheatState::displayAdsStatus),
                                   Engine::Field("preShowInfo", &CheatState::preShowInfo),
                                   Engine::Field("adsMode", &CheatState::adsMode),
                                   Engine::Field("currentAchievement", &CheatState::currentAchievement));
        }
    };

    // The name of a mode, as the panel and the ad views write it.
    static std::string_view ToString(AdsMode mode);
};

}  // namespace Vexo

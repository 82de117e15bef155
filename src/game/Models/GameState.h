#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Framework/Pooling/SimpleCache.h"
#include "game/Models/AchievementData.h"
#include "game/Models/DateTimeTimer.h"
#include "game/Models/GameChestStatus.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameLevelStatus.h"
#include "game/Models/GamePreferences.h"
#include "game/Models/GameStateLinks.h"
#include "game/Models/GameUniverseStatus.h"
#include "game/Models/GameWorldStatus.h"
#include "game/Models/UserData.h"

namespace Vexo {

struct SyncData;
class AppConfig;
class Universe;
struct Achievement;
struct Chest;

// The player's whole persistent progress, saved whole under "GameState", plus the rules that
// turn progress and the content catalogue into the statuses the map shows. Status answers are
// cached; every change of progress (a level result, an opened chest, a sync merge, the legacy
// import) empties the caches. One object is shared by everyone through the state provider,
// which links it to the catalogue and to the floors that listen to it (GameStateLinks).
class GameState {
public:
    static constexpr int MinQuestions = 0;
    static constexpr int MaxQuestions = 2147483647;

    // Switches the class's verbose lines.
    static inline bool IsDebugging = false;

    std::vector<std::shared_ptr<GameLevel>> CompletedLevels;
    std::vector<std::string> OpenChestWorlds;
    std::vector<std::shared_ptr<AchievementData>> achievementDatas;
    DateTimeTimer QuestionsTimer;
    int Bombs = 0;
    int Letters = 0;
    int Definitions = 0;
    bool WasShownChestExplanation = false;
    bool WasShownRateApp = false;
    bool IsMergedWithLegacySaves = false;
    bool IsSyncNotificationShown = false;
    bool IsGameStarted = false;
    Vexo::UserData UserData;
    Vexo::GamePreferences GamePreferences;
    // The last valid global settings of the backend; none (and not written) until one arrived.
    std::optional<GlobalSettings> RemoteGlobalConfig;

    GameState();
    // Copies carry the saved fields and the links; their caches start empty and belong to the copy.
    GameState(const GameState& other);
    GameState& operator=(const GameState& other);
    GameState(GameState&& other) noexcept;
    GameState& operator=(GameState&& other) noexcept;
    ~GameState();

    // Where the catalogue comes from and whom a change is told; none: an empty catalogue, nobody.
    void Link(std::shared_ptr<GameStateLinks> links);
    const std::shared_ptr<GameStateLinks>& Links() const { return links_; }

    // The free-question stock. A negative stored value reads (and is stored back) as 0;
    // writing raises OnQuestionsWritten, on which the refill clock's update runs (it may
    // refill, restart the clock and save).
    int Questions();
    void SetQuestions(int value);
    // The stored value as it is, for the serialiser and the sync merge.
    int RawQuestions() const { return questions; }
    void SetRawQuestions(int value) { questions = value; }

    std::vector<std::shared_ptr<GameLevel>>& GetCompletedLevels() { return CompletedLevels; }
    std::vector<std::shared_ptr<AchievementData>>& GetAchievementDatas() { return achievementDatas; }
    std::vector<std::string>& GetOpenChestWorlds() { return OpenChestWorlds; }

    std::shared_ptr<GameLevel> GetLevel(std::string_view levelId) const;
    std::shared_ptr<GameLevel> FindLevel(const std::function<bool(const GameLevel&)>& predicate) const;
    std::vector<std::shared_ptr<GameLevel>> FindAllLevels(
        const std::function<bool(const GameLevel&)>& predicate) const;

    void CompleteLevel(const std::string& levelId, int score, int percent, bool vexo);
    void CompleteMission(const std::string& levelId, int missionStep);
    bool IsRewardClaimed(std::string_view levelId) const;
    void ClaimReward(const std::string& levelId);
    void CompleteChest(const std::string& worldId, const Chest& chest);

    std::shared_ptr<GameLevel> GetFurtherstCompletedLevel();
    std::shared_ptr<GameLevel> GetFurtherstLevel();
    std::shared_ptr<GameLevel> GetFurtherstLevel(const std::shared_ptr<Universe>& universe);

    GameLevelStatus GetLevelStatus(const std::string& levelId);
    GameChestStatus GetChestStatus(const std::string& worldId);
    GameWorldStatus GetGameWorldStatus(const std::string& worldId);
    GameUniverseStatus GetGameUniverseStatus(const std::shared_ptr<Universe>& universe);
    GameUniverseStatus GetGameUniverseStatus(int universeIndex, char16_t startLetter, char16_t endLetter);
    void ClearCache();

    void MergeWithSyncData(const SyncData& data);

    int GetAchievementProgress(std::string_view id) const;
    std::shared_ptr<AchievementData> GetAchievementData(std::string_view id) const;
    void ReportAchievement(const std::string& id);
    void ReportAchievement(const std::string& id, int progress);
    void ReportAchievement(const std::string& id, int progress,
                           const std::shared_ptr<Achievement>& achievement);

    bool IsTutorialEnabled() const { return GamePreferences.TutorialEnable; }
    bool NeedTutorial(int tutorialLevel) const;

    static constexpr auto Fields() {
        using S = GameState;
        return std::make_tuple(
            Engine::Field("CompletedLevels", &S::CompletedLevels),
            Engine::Field("OpenChestWorlds", &S::OpenChestWorlds), Engine::Field("questions", &S::questions),
            Engine::Field("achievementDatas", &S::achievementDatas),
            Engine::Field("QuestionsTimer", &S::QuestionsTimer), Engine::Field("Bombs", &S::Bombs),
            Engine::Field("Letters", &S::Letters), Engine::Field("Definitions", &S::Definitions),
            Engine::Field("WasShownChestExplanation", &S::WasShownChestExplanation),
            Engine::Field("WasShownRateApp", &S::WasShownRateApp),
            Engine::Field("IsMergedWithLegacySaves", &S::IsMergedWithLegacySaves),
            Engine::Field("IsSyncNotificationShown", &S::IsSyncNotificationShown),
            Engine::Field("IsGameStarted", &S::IsGameStarted), Engine::Field("UserData", &S::UserData),
            Engine::Field("GamePreferences", &S::GamePreferences),
            Engine::Field("RemoteGlobalConfig", &S::RemoteGlobalConfig));
    }

private:
    // Caches of the status rules; never saved, rebuilt empty for every copy.
    struct Caches {
        explicit Caches(GameState& owner);
        void Clear();

        SimpleCache<std::string, GameLevelStatus> levelStatus;
        SimpleCache<std::string, GameWorldStatus> worldStatus;
        SimpleCache<std::string, GameChestStatus> chestStatus;
        SimpleCache<std::shared_ptr<Universe>, GameUniverseStatus> universeStatus;
        SimpleCache<std::shared_ptr<Universe>, std::shared_ptr<GameLevel>> furthestLevelByUniverse;
        std::shared_ptr<GameLevel> furthestCompletedLevel;
        std::shared_ptr<GameLevel> furthestLevel;
        // World ids whose status is being computed: duplicated ids in the content must not
        // make the look-ahead to the next world run in circles.
        std::unordered_set<std::string> worldsInProgress;
    };

    void RecordLevel(const std::string& levelId, int score, int percent, bool vexo, int missionStep);
    void CopySavedFields(const GameState& other);
    std::shared_ptr<AppConfig> CurrentAppConfig() const;

    GameLevelStatus ComputeLevelStatus(const std::string& levelId);
    GameChestStatus ComputeChestStatus(const std::string& worldId);
    GameWorldStatus ComputeWorldStatus(const std::string& worldId);
    GameUniverseStatus ComputeUniverseStatus(const std::shared_ptr<Universe>& universe);
    std::shared_ptr<GameLevel> ComputeFurthestLevel(const std::shared_ptr<Universe>& universe) const;

    int questions = 0;
    std::shared_ptr<GameStateLinks> links_;
    std::unique_ptr<Caches> caches_;
};

}  // namespace Vexo

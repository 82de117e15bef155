/*
 * Keeps the player's saved progress and derives from it which levels, chests, worlds and universes
 * are open. Statuses are computed on request and held in caches_. They build on one another: a
 * universe asks for its worlds, a world for its levels, and a level for the furthest entries in
 * CompletedLevels. A change to CompletedLevels or OpenChestWorlds must therefore be followed by
 * ClearCache, or old statuses keep being answered. The catalogue comes through links_; without it
 * the world list is empty.
 */
#include "game/Models/GameState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/core/Saturating.h"
#include "engine/data/Json.h"
#include "engine/time/Clock.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Debug.h"
#include "game/Models/AppConfig.h"
#include "game/Models/LevelNumHelper.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "GameState";

// A missing catalogue reads as an empty list. The reference points into the catalogue, so callers
// hold its shared pointer in a local for as long as they use the list.
const std::vector<std::shared_ptr<World>>& AllWorlds(const std::shared_ptr<AppConfig>& appConfig) {
    static const std::vector<std::shared_ptr<World>> none;
    return appConfig ? appConfig->GetAllWorlds() : none;
}

// Null levels are skipped, so a world without levels passes.
bool AllLevels(const World& world, const std::function<bool(const Level&)>& predicate) {
    for (const auto& level : world.Levels) {
        if (level && !predicate(*level)) return false;
    }
    return true;
}

bool AnyLevel(const World& world, const std::function<bool(const Level&)>& predicate) {
    for (const auto& level : world.Levels) {
        if (level && predicate(*level)) return true;
    }
    return false;
}

// Relies on the numeric order of GameLevelStatus: HalfComplete, Complete and Vexoed pass.
bool IsHalfCompleteOrBetter(GameLevelStatus status) {
    return status > GameLevelStatus::Incomplete;
}

bool IsShownFullOrCompleted(GameWorldStatus status) {
    return status == GameWorldStatus::ShownFull || status == GameWorldStatus::Completed;
}

// Among the entries that `qualifies`, the one with the highest level number; on equal
// numbers the later entry wins.
std::shared_ptr<GameLevel> Furthest(const std::vector<std::shared_ptr<GameLevel>>& levels,
                                    const std::function<bool(const GameLevel&)>& qualifies) {
    std::shared_ptr<GameLevel> best;
    int bestNum = 0;
    for (const auto& level : levels) {
        if (!level || !qualifies(*level)) continue;
        const int num = level->LevelNum();
        if (!best || num >= bestNum) {
            best = level;
            bestNum = num;
        }
    }
    return best;
}

}  // namespace

// The compute functions hold a reference to their owner, so each GameState builds its own Caches
// and never takes another's; a moved cache would go on computing from the old object.
GameState::Caches::Caches(GameState& owner)
    : levelStatus([&owner](const std::string& id) { return owner.ComputeLevelStatus(id); }),
      worldStatus([&owner](const std::string& id) { return owner.ComputeWorldStatus(id); }),
      chestStatus([&owner](const std::string& id) { return owner.ComputeChestStatus(id); }),
      universeStatus([&owner](const std::shared_ptr<Universe>& u) { return owner.ComputeUniverseStatus(u); }),
      furthestLevelByUniverse(
          [&owner](const std::shared_ptr<Universe>& u) { return owner.ComputeFurthestLevel(u); }) {}

// Everything goes at once because the cached values are computed from each other. worldsInProgress
// is left out: each id there is removed by the computation that added it.
void GameState::Caches::Clear() {
    levelStatus.Clear();
    worldStatus.Clear();
    chestStatus.Clear();
    universeStatus.Clear();
    furthestLevelByUniverse.Clear();
    furthestCompletedLevel.reset();
    furthestLevel.reset();
}

GameState::GameState() : caches_(std::make_unique<Caches>(*this)) {}

GameState::GameState(const GameState& other)
    : links_(other.links_), caches_(std::make_unique<Caches>(*this)) {
    CopySavedFields(other);
}

GameState& GameState::operator=(const GameState& other) {
    if (this != &other) {
        CopySavedFields(other);
        links_ = other.links_;
        // caches_ itself is kept, as it is bound to this object, but its values describe the
        // replaced fields.
        caches_->Clear();
    }
    return *this;
}

// Delegates to the default constructor first, so caches_ exists and belongs to this object; only
// saved fields and links are moved, and other keeps its own caches.
GameState::GameState(GameState&& other) noexcept : GameState() {
    std::apply(
        [&](const auto&... field) { ((this->*(field.member) = std::move(other.*(field.member))), ...); },
        Fields());
    links_ = std::move(other.links_);
}

GameState& GameState::operator=(GameState&& other) noexcept {
    if (this != &other) {
        std::apply(
            [&](const auto&... field) { ((this->*(field.member) = std::move(other.*(field.member))), ...); },
            Fields());
        links_ = std::move(other.links_);
        caches_->Clear();
    }
    return *this;
}

GameState::~GameState() = default;

void GameState::Link(std::shared_ptr<GameStateLinks> links) {
    links_ = std::move(links);
}

std::shared_ptr<AppConfig> GameState::CurrentAppConfig() const {
    return links_ && links_->Catalogue ? links_->Catalogue() : nullptr;
}

// Walks the member pointers in Fields(), so a field added there is copied without further code,
// while a member left out of it is not carried over.
void GameState::CopySavedFields(const GameState& other) {
    std::apply([&](const auto&... field) { ((this->*(field.member) = other.*(field.member)), ...); },
               Fields());
}

// Lifts a stock below the floor in place when it is read, without raising OnQuestionsWritten;
// SetQuestions is the path that notifies.
int GameState::Questions() {
    if (questions < MinQuestions) questions = MinQuestions;
    return questions;
}

void GameState::SetQuestions(int value) {
    questions = std::max(value, MinQuestions);
    if (links_) links_->OnQuestionsWritten.Raise();
}

std::shared_ptr<GameLevel> GameState::GetLevel(std::string_view levelId) const {
    for (const auto& level : CompletedLevels) {
        if (level && level->Id == levelId) return level;
    }
    return nullptr;
}

std::shared_ptr<GameLevel> GameState::FindLevel(
    const std::function<bool(const GameLevel&)>& predicate) const {
    for (const auto& level : CompletedLevels) {
        if (level && predicate(*level)) return level;
    }
    return nullptr;
}

std::vector<std::shared_ptr<GameLevel>> GameState::FindAllLevels(
    const std::function<bool(const GameLevel&)>& predicate) const {
    std::vector<std::shared_ptr<GameLevel>> found;
    for (const auto& level : CompletedLevels) {
        if (level && predicate(*level)) found.push_back(level);
    }
    return found;
}

// Results only improve: score, percent and mission step keep the higher value, and a
// finishing-move win stays set. LastTimePlayed is the exception and takes the present time at each
// call. A stored 80 percent with step 1, followed by 60 percent with step 2, gives 80 and step 2.
void GameState::RecordLevel(const std::string& levelId, int score, int percent, bool vexo, int missionStep) {
    const auto now = SerializableDateTime(Engine::Time::Clock().UtcNow());
    if (auto level = GetLevel(levelId)) {
        level->BestScore = std::max(level->BestScore, score);
        level->BestPercent = std::max(level->BestPercent, percent);
        level->missionStep = std::min(2, std::max(missionStep, level->MissionStep()));
        level->BestVexo = level->BestVexo || vexo;
        level->LastTimePlayed = now;
    } else {
        auto entry = std::make_shared<GameLevel>();
        entry->Id = levelId;
        entry->BestScore = score;
        entry->BestPercent = percent;
        entry->BestVexo = vexo;
        entry->missionStep = std::clamp(missionStep, 0, 2);
        entry->LastTimePlayed = now;
        entry->ClaimedReward = false;
        CompletedLevels.push_back(std::move(entry));
    }
    // Must follow the write, as level, world, chest and universe statuses all derive from these
    // entries.
    ClearCache();
}

void GameState::CompleteLevel(const std::string& levelId, int score, int percent, bool vexo) {
    RecordLevel(levelId, score, percent, vexo, 0);
}

void GameState::CompleteMission(const std::string& levelId, int missionStep) {
    // Single precision and half-to-even, as the rule has always been computed: step 3 is 100.
    const float share = static_cast<float>(missionStep) * 100.0f / 3.0f;
    // Step 2 gives 66.67, rounded to 67, so it is not done and is recorded with percent 0; step 3
    // is recorded with percent 100 and the finishing-move flag.
    const bool done = std::nearbyint(share) >= 100.0f;
    RecordLevel(levelId, 0, done ? 100 : 0, done, missionStep);
}

bool GameState::IsRewardClaimed(std::string_view levelId) const {
    const auto level = GetLevel(levelId);
    return level && level->ClaimedReward;
}

void GameState::ClaimReward(const std::string& levelId) {
    auto level = GetLevel(levelId);
    if (!level) {
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] ClaimReward(levelId={}) level not found in saves... creating entry.",
                                   ClassName, levelId));
        }
        // Gives the claim an entry to be saved in; RecordLevel appends it, so the second lookup
        // finds it.
        RecordLevel(levelId, 0, 0, false, 0);
        level = GetLevel(levelId);
    }
    // No status computed here reads this flag, so the caches stay valid.
    level->ClaimedReward = true;
}

void GameState::CompleteChest(const std::string& worldId, const Chest& chest) {
    // A world already listed ends the call, so its chest pays out once.
    if (std::find(OpenChestWorlds.begin(), OpenChestWorlds.end(), worldId) != OpenChestWorlds.end()) return;
    OpenChestWorlds.push_back(worldId);
    // The chest is listed and the caches are emptied before SetQuestions raises its event, so a
    // listener asking for the chest status gets Empty.
    ClearCache();
    SetQuestions(Engine::SaturatingAdd(Questions(), chest.QuestionsReward));
    Bombs = Engine::SaturatingAdd(Bombs, chest.BombsReward);
    Letters = Engine::SaturatingAdd(Letters, chest.LettersReward);
    Definitions = Engine::SaturatingAdd(Definitions, chest.DefinitionsReward);
}

std::shared_ptr<GameLevel> GameState::GetFurtherstCompletedLevel() {
    if (!caches_->furthestCompletedLevel) {
        caches_->furthestCompletedLevel =
            Furthest(CompletedLevels, [](const GameLevel& level) { return level.BestPercent >= 50; });
    }
    return caches_->furthestCompletedLevel;
}

std::shared_ptr<GameLevel> GameState::GetFurtherstLevel() {
    if (!caches_->furthestLevel) {
        caches_->furthestLevel =
            Furthest(CompletedLevels, [](const GameLevel& level) { return level.BestPercent > 0; });
    }
    return caches_->furthestLevel;
}

std::shared_ptr<GameLevel> GameState::GetFurtherstLevel(const std::shared_ptr<Universe>& universe) {
    return caches_->furthestLevelByUniverse.Get(universe);
}

std::shared_ptr<GameLevel> GameState::ComputeFurthestLevel(const std::shared_ptr<Universe>& universe) const {
    if (!universe) return nullptr;
    return Furthest(CompletedLevels, [&](const GameLevel& level) {
        return level.BestPercent > 0 && universe->GetLevel(level.Id) != nullptr;
    });
}

GameLevelStatus GameState::GetLevelStatus(const std::string& levelId) {
    return caches_->levelStatus.Get(levelId);
}

// A saved entry is judged by its results, an unsaved level by how far the player has come. With
// levels 1, 2 and 3 at 100, 60 and 20 percent and no finishing move, level 1 is Complete, 2 is
// HalfComplete, 3 is NotStarted as the furthest played, and 4 is Locked because opening it needs
// level 3 at 50.
GameLevelStatus GameState::ComputeLevelStatus(const std::string& levelId) {
    if (const auto level = GetLevel(levelId)) {
        if (level->BestVexo) return GameLevelStatus::Vexoed;
        if (level->BestPercent >= 100) return GameLevelStatus::Complete;
        // The furthest played level stays open to play until it is complete.
        if (const auto furthest = GetFurtherstLevel(); furthest && furthest->Id == levelId) {
            return GameLevelStatus::NotStarted;
        }
        return level->BestPercent >= 1 ? GameLevelStatus::HalfComplete : GameLevelStatus::Incomplete;
    }
    const int num = LevelNumHelper::GetLevelNum(levelId);
    if (num <= 1) return GameLevelStatus::NotStarted;
    const auto furthestCompleted = GetFurtherstCompletedLevel();
    if (!furthestCompleted) return GameLevelStatus::Locked;
    // Widened so that adding 1 cannot overflow at the largest int.
    const std::int64_t unlockedUpTo = static_cast<std::int64_t>(furthestCompleted->LevelNum()) + 1;
    return num <= unlockedUpTo ? GameLevelStatus::NotStarted : GameLevelStatus::Locked;
}

GameChestStatus GameState::GetChestStatus(const std::string& worldId) {
    return caches_->chestStatus.Get(worldId);
}

// An opened chest stays Empty whatever the levels say. Otherwise it is Unlocked only when each
// level of the world is Vexoed; an id outside the catalogue, or no catalogue, gives Locked.
GameChestStatus GameState::ComputeChestStatus(const std::string& worldId) {
    if (std::find(OpenChestWorlds.begin(), OpenChestWorlds.end(), worldId) != OpenChestWorlds.end()) {
        return GameChestStatus::Empty;
    }
    const auto appConfig = CurrentAppConfig();
    for (const auto& world : AllWorlds(appConfig)) {
        if (!world || world->Id != worldId) continue;
        const bool allVexoed = AllLevels(*world, [this](const Level& level) {
            return GetLevelStatus(level.Id) == GameLevelStatus::Vexoed;
        });
        return allVexoed ? GameChestStatus::Unlocked : GameChestStatus::Locked;
    }
    return GameChestStatus::Locked;
}

GameWorldStatus GameState::GetGameWorldStatus(const std::string& worldId) {
    return caches_->worldStatus.Get(worldId);
}

// Decides in order: a world is Completed if its levels are all HalfComplete or better, or if the
// next world is ShownFull or Completed. The first world, one with some level HalfComplete or
// better, and one after a world whose levels all are, are ShownFull; the rest are ShownEmpty. The
// furthest played level reads NotStarted until 100 percent or a finishing move, so it does not
// count as half complete here.
GameWorldStatus GameState::ComputeWorldStatus(const std::string& worldId) {
    const auto appConfig = CurrentAppConfig();
    const auto& worlds = AllWorlds(appConfig);
    std::size_t p = 0;
    std::shared_ptr<World> world;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i] && worlds[i]->Id == worldId) {
            p = i;
            world = worlds[i];
            break;
        }
    }
    const auto halfComplete = [this](const Level& level) {
        return IsHalfCompleteOrBetter(GetLevelStatus(level.Id));
    };

    if (world && AllLevels(*world, halfComplete)) return GameWorldStatus::Completed;

    // A later world the player has reached completes this one. The in-progress set stops the
    // look-ahead where duplicated ids would lead it back to a world being computed.
    if (p + 1 < worlds.size() && worlds[p + 1] && !caches_->worldsInProgress.contains(worldId)) {
        // Takes the id out again however this block is left, returns included; an id left behind
        // would switch off the look-ahead for that world from then on.
        struct InProgress {
            std::unordered_set<std::string>& ids;
            const std::string& id;
            ~InProgress() { ids.erase(id); }
        } mark{caches_->worldsInProgress, worldId};
        mark.ids.insert(worldId);
        const auto& nextId = worlds[p + 1]->Id;
        // With ids w1, w2, w1 the walk from w1 reaches w2, whose next id is already in progress,
        // so it stops instead of recursing without end.
        if (!mark.ids.contains(nextId) && IsShownFullOrCompleted(GetGameWorldStatus(nextId))) {
            return GameWorldStatus::Completed;
        }
    }

    // Past this line p is above 0, which the search sets only together with world, so world is not
    // null and p - 1 is a valid index.
    if (p == 0) return GameWorldStatus::ShownFull;
    if (AnyLevel(*world, halfComplete)) return GameWorldStatus::ShownFull;
    if (worlds[p - 1] && AllLevels(*worlds[p - 1], halfComplete)) return GameWorldStatus::ShownFull;
    return GameWorldStatus::ShownEmpty;
}

GameUniverseStatus GameState::GetGameUniverseStatus(const std::shared_ptr<Universe>& universe) {
    return caches_->universeStatus.Get(universe);
}

GameUniverseStatus GameState::GetGameUniverseStatus(int universeIndex, char16_t startLetter,
                                                    char16_t endLetter) {
    const auto appConfig = CurrentAppConfig();
    if (!appConfig) return GameUniverseStatus::Locked;
    return GetGameUniverseStatus(appConfig->GetUniverse(universeIndex, startLetter, endLetter));
}

// Unlocked when the first world of the universe is shown full or completed, is the first of the
// catalogue, or follows a Completed world. A null or empty universe is Locked.
GameUniverseStatus GameState::ComputeUniverseStatus(const std::shared_ptr<Universe>& universe) {
    if (!universe || universe->Worlds().empty() || !universe->Worlds().front())
        return GameUniverseStatus::Locked;
    const auto& startWorld = universe->Worlds().front();
    if (IsShownFullOrCompleted(GetGameWorldStatus(startWorld->Id))) return GameUniverseStatus::Unlocked;

    const auto appConfig = CurrentAppConfig();
    const auto& worlds = AllWorlds(appConfig);
    // Compares pointers, not ids: a world object that is no longer in the catalogue's list gives
    // index -1 and so has no previous world.
    const auto it = std::find(worlds.begin(), worlds.end(), startWorld);
    const long index = it == worlds.end() ? -1 : static_cast<long>(it - worlds.begin());
    if (IsDebugging) {
        Debug::Log(
            fmt::format("Universe: {} startWorld:{} index: {}", universe->ToString(), startWorld->Id, index));
    }
    if (!worlds.empty() && worlds.front() == startWorld) return GameUniverseStatus::Unlocked;

    const std::shared_ptr<World> previous = index > 0 ? worlds[static_cast<std::size_t>(index - 1)] : nullptr;
    if (previous && GetGameWorldStatus(previous->Id) == GameWorldStatus::Completed) {
        if (IsDebugging) {
            Debug::Log(fmt::format("Universe {} is unlocked since the world {} is Completed.",
                                   universe->ToString(), previous->Id));
        }
        return GameUniverseStatus::Unlocked;
    }
    return GameUniverseStatus::Locked;
}

// Needed after a direct change to the saved levels or opened chests. It does not touch the
// catalogue's own caches, which AppConfig::ClearCache empties.
void GameState::ClearCache() {
    caches_->Clear();
}

// Replaces the bonus counts with the server's, but merges achievements and levels: flags are only
// set, never cleared, and scores, percents and steps keep the higher value. An existing
// achievement keeps its local progress, and an existing level its LastTimePlayed and
// ClaimedReward.
void GameState::MergeWithSyncData(const SyncData& data) {
    if (data.bonuses) {
        Definitions = data.bonuses->definitions;
        Bombs = data.bonuses->bombs;
        Letters = data.bonuses->letters;
        // Written directly: the server's stock must not start the refill clock's update here.
        questions = std::max(data.bonuses->questions, MinQuestions);
    }
    // Indexed once: an answer names every level and achievement the player has, and a lookup
    // per entry would make the merge quadratic. The first entry of an id wins, as a lookup does.
    std::unordered_map<std::string_view, AchievementData*> achievementsById;
    // The keys view the ids inside the entries, which live behind shared pointers, so the views
    // and the raw pointers stay valid when push_back moves the vector's storage.
    achievementsById.reserve(achievementDatas.size() + data.achievements.size());
    for (const auto& existing : achievementDatas) {
        if (existing) achievementsById.emplace(existing->id, existing.get());
    }
    for (const auto& entry : data.achievements) {
        if (auto it = achievementsById.find(entry.id); it != achievementsById.end()) {
            it->second->isAchieved = true;
        } else {
            achievementDatas.push_back(entry.AsAchievementData());
            achievementsById.emplace(achievementDatas.back()->id, achievementDatas.back().get());
        }
    }
    std::unordered_map<std::string_view, GameLevel*> levelsById;
    levelsById.reserve(CompletedLevels.size() + data.saves.size());
    for (const auto& existing : CompletedLevels) {
        if (existing) levelsById.emplace(existing->Id, existing.get());
    }
    for (const auto& save : data.saves) {
        if (auto it = levelsById.find(save.id); it != levelsById.end()) {
            GameLevel* level = it->second;
            level->BestScore = std::max(level->BestScore, save.best_score);
            // The server's percent is held to the same 0..100 as a newly added level.
            level->BestPercent = std::max(level->BestPercent, std::clamp(save.best_percent, 0, 100));
            level->BestVexo = level->BestVexo || save.best_vexo;
            level->missionStep = std::min(2, std::max(save.mission_step, level->MissionStep()));
        } else {
            CompletedLevels.push_back(save.AsGameLevel());
            // Indexed as well, so a repeat of this id later in the answer updates the entry
            // instead of adding another.
            levelsById.emplace(CompletedLevels.back()->Id, CompletedLevels.back().get());
        }
    }
    ClearCache();
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{}] MergeWithSyncData GameState={}", ClassName,
                               Engine::Json::Serialize(*this, true, true)));
    }
}

int GameState::GetAchievementProgress(std::string_view id) const {
    const auto data = GetAchievementData(id);
    return data ? data->progress : 0;
}

std::shared_ptr<AchievementData> GameState::GetAchievementData(std::string_view id) const {
    for (const auto& data : achievementDatas) {
        if (data && data->id == id) return data;
    }
    return nullptr;
}

// Counts one more: an id without an entry reads as progress 0, so its first report stores 1.
void GameState::ReportAchievement(const std::string& id) {
    ReportAchievement(id, Engine::SaturatingAdd(GetAchievementProgress(id), 1));
}

void GameState::ReportAchievement(const std::string& id, int progress) {
    std::shared_ptr<Achievement> achievement;
    if (const auto appConfig = CurrentAppConfig()) {
        for (const auto& candidate : appConfig->Achievements) {
            if (candidate && candidate->Id == id) {
                achievement = candidate;
                break;
            }
        }
    }
    ReportAchievement(id, progress, achievement);
}

// Stores the progress as given, so a lower number replaces a higher one and can clear isAchieved.
// With a Quantity of 10, progress 9 is not achieved and 10 is. Without a catalogue entry the
// target is 0, so a progress of 0 or more is achieved.
void GameState::ReportAchievement(const std::string& id, int progress,
                                  const std::shared_ptr<Achievement>& achievement) {
    const int quantity = achievement ? achievement->Quantity : 0;
    const bool achieved = progress >= quantity;
    auto data = GetAchievementData(id);
    if (data) {
        data->progress = progress;
        data->isAchieved = achieved;
    } else {
        data = std::make_shared<AchievementData>();
        data->id = id;
        data->progress = progress;
        data->isAchieved = achieved;
        achievementDatas.push_back(data);
    }
    // Raised after the entry is written, so listeners read the new progress, and again on each
    // later report at or above the target. The achievement passed is null for an id the catalogue
    // does not list.
    if (achieved && links_) links_->OnAchieved.Raise(achievement);
    if (IsDebugging) {
        Debug::Log(fmt::format("[{}] ReportAchievement({}) => {}", ClassName, id,
                               Engine::Json::Serialize(*data, true)));
    }
}

// Matches by level number, not id. With tutorials on, the answer is true until the first entry
// with that number has a percent other than 0.
bool GameState::NeedTutorial(int tutorialLevel) const {
    if (!GamePreferences.TutorialEnable) return false;
    const auto level =
        FindLevel([tutorialLevel](const GameLevel& l) { return l.LevelNum() == tutorialLevel; });
    return !level || level->BestPercent == 0;
}

}  // namespace Vexo

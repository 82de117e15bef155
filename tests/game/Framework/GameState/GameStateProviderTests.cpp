/*
 * Checks the life of the saved game: where the first state comes from, who shares it, what a save
 * writes and announces, and what happens when the stored text cannot be read or written. The
 * provider answers loads with one shared object, which a save replaces, so many tests compare
 * pointers and not contents. StateServices supplies the config source, the clock and the
 * preference store, and tests look into that store directly. The last tests check the saved format
 * field by field and the states built from GameStateConfig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Debug.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::MakeLevel;
using Testing::StateServices;

class GameStateProviderTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. It also serves
    // Task<void>, where returning the void result is allowed, and it throws if the task failed.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(services.time.RunUntilDone(task, 100));
        return task.Result();
    }

    StateServices services;
};

TEST_F(GameStateProviderTest, FirstStartAnswersACopyOfTheEmptyStateAndWritesNothing) {
    const auto provider = services.RegisterStateProvider();
    const auto state = Await(provider->LoadStateAsync());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Questions(), 15);
    EXPECT_EQ(state->Bombs, 2);
    EXPECT_TRUE(state->GamePreferences.TutorialEnable);
    // Loading alone must not create a record; the key appears with the first save.
    EXPECT_FALSE(Engine::Preferences::Store().HasKey("GameState"));
    // The second load gives the same object, not another copy of the template.
    EXPECT_EQ(Await(provider->LoadStateAsync()), state);

    // A copy: changing it leaves the template as it was.
    state->Bombs = 40;
    const auto empty = Await(provider->GetEmptyGameState());
    EXPECT_EQ(empty->Bombs, 2);
    EXPECT_NE(empty, state);
}

TEST_F(GameStateProviderTest, OverlappingFirstLoadsShareOneObject) {
    // Slows the config down so that both loads are under way before either has a state; without
    // the delay they would not overlap.
    services.configs->delayFrames = 3;
    const auto provider = services.RegisterStateProvider();
    const auto first = provider->LoadStateAsync();
    const auto second = provider->LoadStateAsync();
    EXPECT_FALSE(first.IsCompleted());
    const auto a = Await(first);
    const auto b = Await(second);
    EXPECT_EQ(a, b);
    // One config load serves both callers. A second one could build a second state, and changes
    // made to one would be missing from the other.
    EXPECT_EQ(services.configs->loads, 1);
    EXPECT_EQ(Await(provider->LoadStateAsync()), a);
}

TEST_F(GameStateProviderTest, ASaveDuringTheFirstLoadChoosesTheSharedObject) {
    services.configs->delayFrames = 3;
    const auto provider = services.RegisterStateProvider();
    const auto load = provider->LoadStateAsync();
    auto other = std::make_shared<GameState>();
    // The load is still waiting for the config when this save arrives. When it goes on it must
    // answer with the saved object and not put the config's state over it.
    Await(provider->SaveStateAsync(other));
    EXPECT_EQ(Await(load), other);
    EXPECT_EQ(Await(provider->LoadStateAsync()), other);
}

TEST_F(GameStateProviderTest, SaveRaisesOnSaveBeforeWritingAndReplacesTheSharedState) {
    const auto provider = services.RegisterStateProvider();
    Await(provider->LoadStateAsync());
    auto other = std::make_shared<GameState>();
    other->SetRawQuestions(33);

    std::vector<std::string> textsSeenBySubscriber;
    std::shared_ptr<GameState> raisedWith;
    // The subscriber copies the stored text at the moment it is called, which shows whether the
    // event comes before or after the write.
    provider->OnSave().Subscribe([&](std::shared_ptr<GameState> saved) {
        raisedWith = saved;
        textsSeenBySubscriber.push_back(services.StoredText());
    });
    Await(provider->SaveStateAsync(other));

    EXPECT_EQ(raisedWith, other);
    ASSERT_EQ(textsSeenBySubscriber.size(), 1u);
    EXPECT_EQ(textsSeenBySubscriber[0], "");
    EXPECT_NE(services.StoredText().find("\"questions\":33"), std::string::npos);
    EXPECT_EQ(Await(provider->LoadStateAsync()), other);
}

TEST_F(GameStateProviderTest, AFailingSubscriberDoesNotCostTheSave) {
    const auto provider = services.RegisterStateProvider();
    // The error is logged and the save goes on, so a broken listener cannot cost the player
    // progress.
    provider->OnSave().Subscribe([](std::shared_ptr<GameState>) { throw std::runtime_error("label gone"); });
    LogCapture log;
    auto state = std::make_shared<GameState>();
    state->Bombs = 7;
    Await(provider->SaveStateAsync(state));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "label gone"));
    EXPECT_NE(services.StoredText().find("\"Bombs\":7"), std::string::npos);
}

TEST_F(GameStateProviderTest, ModifyAndDelete) {
    const auto provider = services.RegisterStateProvider();
    // The callback changes the state in place and the provider then saves it, so both the shared
    // object and the stored text have the level.
    Await(
        provider->ModifyStateAsync([](GameState& state) { state.CompleteLevel("level_1", 10, 80, false); }));
    const auto modified = Await(provider->LoadStateAsync());
    EXPECT_NE(modified->GetLevel("level_1"), nullptr);
    EXPECT_NE(services.StoredText().find("level_1"), std::string::npos);

    std::shared_ptr<GameState> raisedWith;
    provider->OnSave().Subscribe([&](std::shared_ptr<GameState> saved) { raisedWith = saved; });
    // Deleting also announces the new state, so listeners do not hold on to the old object. The
    // raised state and the next load are the same pointer.
    Await(provider->DeleteStateAsync());
    const auto fresh = Await(provider->LoadStateAsync());
    EXPECT_EQ(raisedWith, fresh);
    EXPECT_NE(fresh, modified);
    EXPECT_TRUE(fresh->CompletedLevels.empty());
    EXPECT_EQ(fresh->Questions(), 15);
    EXPECT_EQ(services.StoredText().find("level_1"), std::string::npos);
}

TEST_F(GameStateProviderTest, AnUnreadableSavedStateIsKeptAsideAndTheGameGoesOn) {
    // Broken in two ways: BestScore is text where a number belongs, and the closing brace is
    // missing.
    const std::string broken = R"({"CompletedLevels":[{"Id":"level_1","BestScore":"lots"}],"questions":4)";
    Engine::Preferences::Store().SetString("GameState", broken);
    const auto provider = services.RegisterStateProvider();
    LogCapture log;
    const auto load = provider->LoadStateAsync();
    const auto state = Await(load);

    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->CompletedLevels.empty());
    EXPECT_EQ(state->Questions(), 15);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[GameStateProvider] The saved state cannot be read"));

    // The text is kept under its own key, and survives the next save of the new state.
    const std::string asideKey = "GameState.unreadable-20260101T120000Z";
    // The log names the key, so the kept text can be found again.
    EXPECT_TRUE(log.Contains(asideKey));
    EXPECT_EQ(Engine::Preferences::Store().GetString(asideKey), broken);
    Await(provider->SaveStateAsync(state));
    EXPECT_EQ(Engine::Preferences::Store().GetString(asideKey), broken);
    // The normal key now has the new state, which is why the old text needs a key of its own.
    EXPECT_NE(services.StoredText(), broken);
}

// A save system whose store takes nothing, and which tells what it was asked to keep aside.
class RefusingSaveSystem final : public ISaveSystem {
public:
    // Records the request and then returns false, so the provider has to go on without a stored
    // copy.
    bool KeepAside(std::string_view key, std::string_view asideKey) override {
        keptAside.emplace_back(std::string(key) + " -> " + std::string(asideKey));
        return false;
    }

    std::vector<std::string> keptAside;

protected:
    // Passes the reader a text it cannot turn into a state, since questions is a word and not a
    // number. That drives the provider into its handling of unreadable saves without using a real
    // store.
    void LoadCore(std::string_view, std::string_view, const TextReader& read) override {
        read(json_, R"({"questions": "many"})");
    }
    // Refuses by returning false and not by throwing; the provider must notice the return value
    // and log it.
    bool SaveCore(std::string_view, std::string_view, const TextWriter&, Durability) override {
        return false;
    }

private:
    JsonService json_;
};

TEST_F(GameStateProviderTest, TheSaveSystemKeepsTheUnreadableTextAndARefusedSaveIsTold) {
    const auto saves = std::make_shared<RefusingSaveSystem>();
    // Built by hand and not through services, so that it works on the refusing save system.
    GameStateProvider provider(saves, services.configs);
    LogCapture log;
    const auto state = Await(provider.LoadStateAsync());
    // The suffix is a time stamp, so this exact match relies on the test clock starting at a fixed
    // time.
    EXPECT_EQ(saves->keptAside,
              std::vector<std::string>{"GameState -> GameState.unreadable-20260101T120000Z"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept under '(nowhere: the store refused it)'"));

    Await(provider.SaveStateAsync(state));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[GameStateProvider] The state was not stored"));
    // The refused state stays the shared one.
    EXPECT_EQ(Await(provider.LoadStateAsync()), state);
}

// Every saved field with a value other than its default.
GameState FullState() {
    GameState state;
    auto level = MakeLevel("level_4", 73, true);
    level->BestScore = 1234;
    level->ClaimedReward = true;
    level->missionStep = 2;
    level->LastTimePlayed = SerializableDateTime::FromText("03/07/2024 14:05:09");
    state.CompletedLevels = {MakeLevel("level_1", 100), level};
    state.OpenChestWorlds = {"A1", "B1"};
    state.SetRawQuestions(42);
    state.achievementDatas = {std::make_shared<AchievementData>(AchievementData{"mots", 12, true})};
    state.QuestionsTimer.Start(300.0f);
    state.Bombs = 3;
    state.Letters = 4;
    state.Definitions = 5;
    state.WasShownChestExplanation = true;
    state.WasShownRateApp = true;
    state.IsMergedWithLegacySaves = true;
    state.IsSyncNotificationShown = true;
    state.IsGameStarted = true;
    // Filled by position, as are the preferences and global settings below, so a field added in
    // the middle of one of these structs shifts the values after it.
    state.UserData = {"vexo-77", "fb-1", true, true};
    state.GamePreferences = {false, false, false, false};
    state.RemoteGlobalConfig = GlobalSettings{GlobalSettings::QuestionsData{20, 2, 600},
                                              GlobalSettings::VersionData{"2.1.0", "2.0.9"}};
    return state;
}

TEST_F(GameStateProviderTest, AFullStateSurvivesASaveAndAReloadThroughTheStore) {
    const auto saved = std::make_shared<GameState>(FullState());
    Await(services.RegisterStateProvider()->SaveStateAsync(saved));
    const std::string expected = Engine::Json::Serialize(*saved, true);

    // A later run: the store is reopened from its file and a new provider reads it.
    Engine::Preferences::Close();
    Engine::Preferences::Open(services.folder / "prefs.db");
    const auto reloaded = Await(services.RegisterStateProvider()->LoadStateAsync());

    // Compares all serialized fields at once. A field left out of serialization would be missing
    // from both texts, so the lines below also read some values directly.
    EXPECT_EQ(Engine::Json::Serialize(*reloaded, true), expected);
    EXPECT_EQ(reloaded->RawQuestions(), 42);
    EXPECT_EQ(reloaded->GetLevel("level_4")->LastTimePlayed.Text(), "03/07/2024 14:05:09");
    EXPECT_EQ(reloaded->QuestionsTimer.Duration(), 300.0f);
    EXPECT_EQ(reloaded->UserData.VexoId, "vexo-77");
    EXPECT_FALSE(reloaded->GamePreferences.MusicEnabled);
    EXPECT_EQ(reloaded->RemoteGlobalConfig->Questions->DeltaTime, 600);
    EXPECT_EQ(reloaded->RemoteGlobalConfig->Version->Android, "2.0.9");
}

TEST_F(GameStateProviderTest, SavedKeysAreTheRecordsFieldNamesInOrder) {
    const auto text = Engine::Json::Serialize(FullState(), true);
    const std::vector<std::string> keys = {"\"CompletedLevels\"",
                                           "\"OpenChestWorlds\"",
                                           "\"questions\"",
                                           "\"achievementDatas\"",
                                           "\"QuestionsTimer\"",
                                           "\"Bombs\"",
                                           "\"Letters\"",
                                           "\"Definitions\"",
                                           "\"WasShownChestExplanation\"",
                                           "\"WasShownRateApp\"",
                                           "\"IsMergedWithLegacySaves\"",
                                           "\"IsSyncNotificationShown\"",
                                           "\"IsGameStarted\"",
                                           "\"UserData\"",
                                           "\"GamePreferences\"",
                                           "\"RemoteGlobalConfig\""};
    std::size_t position = 0;
    for (const auto& key : keys) {
        // Each search starts where the previous key was found, so a key that comes too early is
        // not found and the test names it.
        const auto found = text.find(key, position);
        ASSERT_NE(found, std::string::npos) << key;
        position = found;
    }
    // For keys inside nested records only their presence is checked, not their order.
    for (const auto* nested : {"\"missionStep\"", "\"LastTimePlayed\":{\"value\":", "\"startTime\"",
                               "\"duration\"", "\"isAchieved\"", "\"iosRejectedAppTracking\"",
                               "\"NotificationsEnable\"", "\"RestorePerDeltaTime\"", "\"Ios\""}) {
        EXPECT_NE(text.find(nested), std::string::npos) << nested;
    }
}

TEST_F(GameStateProviderTest, InitialStatesOfTheConfig) {
    const auto config = std::make_shared<GameStateConfig>(
        Engine::Json::Deserialize<GameStateConfig>(StateServices::DefaultGameStateConfig, true));
    const auto initial = config->GetInitialGameState();
    // The config answers with a different state in a debug build, so both outcomes are listed and
    // the test holds in either build.
    if (Debug::isDebugBuild) {
        EXPECT_EQ(initial->Questions(), 99);
        EXPECT_EQ(initial->CompletedLevels.size(), 3u);
    } else {
        EXPECT_EQ(initial->Questions(), 20);
        EXPECT_TRUE(initial->CompletedLevels.empty());
    }

    auto state = std::make_shared<GameState>();
    state->CompletedLevels = {MakeLevel("level_2", 30)};
    // A copy, so that switching Enabled off below does not change the config.
    GameStateConfig::DebugOptions options = config->debugOptions;
    EXPECT_EQ(options.Apply(state), state);
    std::vector<std::string> ids;
    for (const auto& level : state->CompletedLevels) ids.push_back(level->Id);
    // Apply changes the given state in place. It leaves level_2 where it is with its 30 percent
    // and adds the missing level_1 and level_3 after it.
    EXPECT_EQ(ids, (std::vector<std::string>{"level_2", "level_1", "level_3"}));
    EXPECT_EQ(state->GetLevel("level_2")->BestPercent, 30);
    EXPECT_EQ(state->GetLevel("level_3")->BestScore, 100);

    // When disabled, Apply gives the state back without adding any levels.
    options.Enabled = false;
    auto untouched = std::make_shared<GameState>();
    EXPECT_TRUE(options.Apply(untouched)->CompletedLevels.empty());
}

}  // namespace
}  // namespace Vexo

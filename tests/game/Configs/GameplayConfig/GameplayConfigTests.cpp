/*
 * Checks where the gameplay numbers come from: the code's defaults, the JSON asset, settings sent
 * from remote and settings stored in the player's state. A GameplayConfigProvider loads the asset,
 * lays stored settings over it and hands out one shared config, into which later remote answers
 * are written and then saved through the state provider. The provider tests share a fixture that
 * runs virtual time until a task is done. A test that needs stored settings writes them first and
 * registers the state provider again afterwards. The last test reads the authored JSON files and
 * checks that nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::StateServices;

TEST(GameplayConfigTest, CodeDefaults) {
    // Nothing is read from JSON here, so these are purely the values the code gives a new config.
    const GameplayConfig config;
    const auto& s1 = config.Step1();
    EXPECT_FLOAT_EQ(s1.DelayBeforeNextQuestion(), 1.8f);
    EXPECT_FLOAT_EQ(s1.QuestionTimer(), 24.0f);
    EXPECT_EQ(s1.QuestionPtsRewardBase(), 10);
    EXPECT_FLOAT_EQ(s1.GridTimerHidden(), 10.0f);
    EXPECT_FLOAT_EQ(s1.GridTimer(), 5.0f);
    EXPECT_EQ(s1.GridPtsReward(), 15);
    EXPECT_FLOAT_EQ(s1.VexoTimer(), 60.0f);
    EXPECT_EQ(s1.VexoPtsReward(), 20);
    const auto& s2 = config.Step2();
    EXPECT_FLOAT_EQ(s2.Timer(), 90.0f);
    EXPECT_EQ(s2.ScoreMax(), 20);
    EXPECT_EQ(s2.ScoreMid(), 15);
    EXPECT_EQ(s2.ScoreMin(), 10);
    const auto& rules = config.Rules();
    EXPECT_EQ(rules.MaxFreeQuestions(), 15);
    EXPECT_EQ(rules.TimeToEarnQuestion(), 300);
    EXPECT_EQ(rules.RestorePerDeltaTime(), 1);
    EXPECT_EQ(rules.MinQuestionsToPlayStep1(), 5);
    EXPECT_EQ(rules.MinQuestionsToPlayStep2(), 5);
    EXPECT_EQ(rules.MinQuestionsToPlayMission(), 5);
    EXPECT_EQ(rules.MinQuestionsToReplay(), 5);
    EXPECT_EQ(rules.TimeToWaitMissions(), 86400000);
    // The plain number is in milliseconds: 24 * 60 * 60 * 1000 = 86400000.
    EXPECT_EQ(rules.TimeToWaitMissionsTimeSpan(), Engine::TimeSpan::FromHours(24));
    EXPECT_EQ(rules.BombEffect(), 10);
}

TEST(GameplayConfigTest, TheAssetIsReadUnderItsFieldNamesAndCopiedWhole) {
    // Each number differs from its code default, so a key that is not picked up shows as the
    // default value. The three minimums for playing also differ from each other (6, 7 and 8),
    // which reveals getters that read a neighbour's field. QuestionPtsRewardBase is read from the
    // key questionPtsReward.
    const auto asset = Engine::Json::Deserialize<GameplayConfig>(R"({
        "step1": {"delayBeforeNextQuestion": 2.5, "questionTimer": 30, "questionPtsReward": 11, "gridTimerHidden": 8,
                  "gridTimer": 4, "gridPtsReward": 16, "vexoTimer": 45, "vexoPtsReward": 21},
        "step2": {"timer": 80, "scoreMax": 25, "scoreMid": 14, "scoreMin": 9},
        "rules": {"maxFreeQuestions": 12, "timeToEarnQuestion": 240, "restorePerDeltaTime": 2,
                  "minQuestionsToPlayStep1": 6, "minQuestionsToPlayStep2": 7, "minQuestionsToPlayMission": 8,
                  "minQuestionsToReplay": 3, "timeToWaitMissions": 3600000, "bombEffect": 6}})",
                                                                 true);
    const auto copy = GameplayConfigOverride::CopyFrom(asset);
    // The asset and its copy have different types, so both are cast to the interface and go
    // through the same checks. A field that the copy leaves out fails only in the second pass.
    for (const IGameplayConfig* config :
         {static_cast<const IGameplayConfig*>(&asset), static_cast<const IGameplayConfig*>(copy.get())}) {
        EXPECT_FLOAT_EQ(config->Step1().DelayBeforeNextQuestion(), 2.5f);
        EXPECT_FLOAT_EQ(config->Step1().QuestionTimer(), 30.0f);
        EXPECT_EQ(config->Step1().QuestionPtsRewardBase(), 11);
        EXPECT_FLOAT_EQ(config->Step1().GridTimerHidden(), 8.0f);
        EXPECT_FLOAT_EQ(config->Step1().GridTimer(), 4.0f);
        EXPECT_EQ(config->Step1().GridPtsReward(), 16);
        EXPECT_FLOAT_EQ(config->Step1().VexoTimer(), 45.0f);
        EXPECT_EQ(config->Step1().VexoPtsReward(), 21);
        EXPECT_FLOAT_EQ(config->Step2().Timer(), 80.0f);
        EXPECT_EQ(config->Step2().ScoreMax(), 25);
        EXPECT_EQ(config->Step2().ScoreMid(), 14);
        EXPECT_EQ(config->Step2().ScoreMin(), 9);
        EXPECT_EQ(config->Rules().MaxFreeQuestions(), 12);
        EXPECT_EQ(config->Rules().TimeToEarnQuestion(), 240);
        EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 2);
        EXPECT_EQ(config->Rules().MinQuestionsToPlayStep1(), 6);
        EXPECT_EQ(config->Rules().MinQuestionsToPlayStep2(), 7);
        EXPECT_EQ(config->Rules().MinQuestionsToPlayMission(), 8);
        EXPECT_EQ(config->Rules().MinQuestionsToReplay(), 3);
        EXPECT_EQ(config->Rules().TimeToWaitMissions(), 3600000);
        // 3600000 milliseconds are one hour. The span is checked beside the number because the
        // copy holds it separately.
        EXPECT_EQ(config->Rules().TimeToWaitMissionsTimeSpan(), Engine::TimeSpan::FromHours(1));
        EXPECT_EQ(config->Rules().BombEffect(), 6);
    }
    // The copy keeps its own time span: a later change of the milliseconds does not move it.
    copy->RulesOverride().SetTimeToWaitMissions(1000);
    EXPECT_EQ(copy->Rules().TimeToWaitMissionsTimeSpan(), Engine::TimeSpan::FromHours(1));
}

// A state that cannot be read (yet).
class UnreadableStateProvider final : public IGameStateProvider {
public:
    // Callers can subscribe as usual, but nothing in this class raises the event.
    SaveEvent& OnSave() override { return onSave_; }
    Task<std::shared_ptr<GameState>> LoadStateAsync() override { return Fail<std::shared_ptr<GameState>>(); }
    Task<void> SaveStateAsync(std::shared_ptr<GameState>) override { return Fail<void>(); }
    Task<void> ModifyStateAsync(std::function<void(GameState&)>) override { return Fail<void>(); }
    Task<void> DeleteStateAsync() override { return Fail<void>(); }

private:
    // Returns a task that has already failed instead of throwing, so the caller meets the error
    // when it awaits. A later test searches the log for the start of this message to prove that
    // the state was not read too early.
    template <class T>
    static Task<T> Fail() {
        return Task<T>::FromException(
            std::make_exception_ptr(std::runtime_error("Service not found: IGameStateProvider")));
    }
    SaveEvent onSave_;
};

// The constructor registers a readable state provider. Tests that need another one register over
// it, and lookups made afterwards get the newer one.
class GameplayConfigProviderTest : public ::testing::Test {
protected:
    GameplayConfigProviderTest() { services.RegisterStateProvider(); }

    // Runs frames until the task is done and returns its result; a failed task throws here and so
    // fails the test. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(services.time.RunUntilDone(task, 100));
        return task.Result();
    }

    // The three numbers end up, in this order, as MaxFreeQuestions, RestorePerDeltaTime and
    // TimeToEarnQuestion in the rules. Only the questions block is filled; a version has to be
    // added by the test.
    static std::shared_ptr<GlobalSettings> Settings(int restoreLimit, int restorePerDeltaTime,
                                                    int deltaTime) {
        auto settings = std::make_shared<GlobalSettings>();
        settings->Questions = GlobalSettings::QuestionsData{restoreLimit, restorePerDeltaTime, deltaTime};
        return settings;
    }

    // Looks the provider up on each call, so it follows a test that registers a new one halfway.
    std::shared_ptr<GameState> State() {
        return Await(Services::GetService<IGameStateProvider>()->LoadStateAsync());
    }

    StateServices services;
};

TEST_F(GameplayConfigProviderTest, RemoteOverrideTakesOnlyPositiveNumbersAndIsStored) {
    GameplayConfigProvider provider;
    // The config is fetched once, before any override. The checks below read through this same
    // pointer, which shows that overrides are written into the object callers already hold.
    const auto config = Await(provider.GetAsync());

    // Zero means no override: 20 and 600 are taken, while the restore amount stays at the 1 it
    // had.
    const auto first = Settings(20, 0, 600);
    first->Version = GlobalSettings::VersionData{"3.0", "3.1"};
    LogCapture log;
    Await(provider.ApplyRemoteConfigAsync(first));
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 20);
    EXPECT_EQ(config->Rules().TimeToEarnQuestion(), 600);
    EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 1);
    ASSERT_TRUE(State()->RemoteGlobalConfig);
    EXPECT_EQ(State()->RemoteGlobalConfig->Questions->RestoreLimit, 20);
    EXPECT_EQ(State()->RemoteGlobalConfig->Version->Ios, "3.0");
    // The raw stored text is searched as well, so the settings must have been written out by the
    // time the task is done, not merely kept in memory.
    EXPECT_NE(services.StoredText().find("\"DeltaTime\":600"), std::string::npos);
    EXPECT_NE(services.StoredText().find("\"Android\":\"3.1\""), std::string::npos);
    EXPECT_TRUE(log.Contains("[Vexo.GameplayConfigProvider] ApplyRemoteConfigAsync remote=\n"));

    // A later answer with zeros keeps the earlier overrides.
    Await(provider.ApplyRemoteConfigAsync(Settings(0, 3, 0)));
    // The second answer was 0, 3, 0, so only the restore amount moves, from 1 to 3.
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 20);
    EXPECT_EQ(config->Rules().TimeToEarnQuestion(), 600);
    EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 3);
    EXPECT_EQ(Await(provider.GetAsync()), config);
}

TEST_F(GameplayConfigProviderTest, InvalidOrMissingSettingsChangeAndStoreNothing) {
    GameplayConfigProvider provider;
    const auto config = Await(provider.GetAsync());
    // Taken after the first load, so that anything the load itself stores is not mistaken for an
    // effect of the bad settings.
    const auto storedBefore = services.StoredText();
    struct Case {
        const char* name;
        std::shared_ptr<GlobalSettings> settings;
        const char* error;
    };
    // Unlike a zero, which skips one number, a negative number rejects the whole answer. The valid
    // 2 beside it is not applied either, and the restore amount stays 1.
    const std::vector<Case> cases = {
        {"negative limit", Settings(-1, 2, 60),
         "[Vexo.GameplayConfigProvider] Argument is invalid: remoteGlobalConfig:\n"},
        {"negative period", Settings(20, 2, -60), "Argument is invalid"},
        {"no questions block", std::make_shared<GlobalSettings>(), "Argument is invalid"},
        {"no settings", nullptr, "[Vexo.GameplayConfigProvider] Argument is null: remoteGlobalConfig"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one case's message from satisfying the next.
        LogCapture log;
        // Bad settings are reported in the log only. The task itself succeeds, otherwise Await
        // would throw here.
        Await(provider.ApplyRemoteConfigAsync(c.settings));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(config->Rules().MaxFreeQuestions(), 15) << c.name;
        EXPECT_EQ(config->Rules().TimeToEarnQuestion(), 300) << c.name;
        EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 1) << c.name;
        EXPECT_EQ(services.StoredText(), storedBefore) << c.name;
        EXPECT_FALSE(State()->RemoteGlobalConfig) << c.name;
    }
}

TEST_F(GameplayConfigProviderTest, StoredSettingsHoldFromTheNextLaunch) {
    GameState saved;
    saved.RemoteGlobalConfig = *Settings(9, 2, 120);
    services.StoreState(saved);
    // The fixture's own provider was registered before this state was written, so a new one is
    // registered to read it.
    services.RegisterStateProvider();

    GameplayConfigProvider provider;
    const auto config = Await(provider.GetAsync());
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 9);
    EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 2);
    EXPECT_EQ(config->Rules().TimeToEarnQuestion(), 120);
}

TEST_F(GameplayConfigProviderTest, WithoutStoredSettingsTheAssetValuesStay) {
    LogCapture log;
    GameplayConfigProvider provider;
    const auto config = Await(provider.GetAsync());
    // Having nothing stored takes the same path as a null remote answer and logs the same error,
    // yet the load still succeeds with the asset's values.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[Vexo.GameplayConfigProvider] Argument is null: remoteGlobalConfig"));
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 15);
}

TEST_F(GameplayConfigProviderTest, OverlappingFirstLoadsShareOneObject) {
    // The delay keeps the first load open while the second call arrives; with an immediate load
    // the two would not overlap.
    services.configs->delayFrames = 3;
    GameplayConfigProvider provider;
    const auto a = provider.GetAsync();
    const auto b = provider.GetAsync();
    EXPECT_FALSE(a.IsCompleted());
    // These are pointers, so equality means one shared object and not just equal numbers.
    EXPECT_EQ(Await(a), Await(b));
    EXPECT_EQ(provider.Config(), Await(a));
    // The state config and the gameplay config, each once.
    EXPECT_EQ(services.configs->loads, 2);
}

TEST_F(GameplayConfigProviderTest, AnOverrideBeforeTheFirstLoadWinsOverTheStoredOne) {
    GameState saved;
    saved.RemoteGlobalConfig = *Settings(9, 2, 120);
    services.StoreState(saved);
    services.RegisterStateProvider();
    services.configs->delayFrames = 2;

    GameplayConfigProvider provider;
    // The stored settings are 9, 2, 120 and the fresh ones 30, 0, 0. The limit therefore becomes
    // 30, while the zeros let the stored 2 through.
    const auto fresh = Settings(30, 0, 0);
    Await(provider.ApplyRemoteConfigAsync(fresh));
    const auto config = Await(provider.GetAsync());
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 30);
    EXPECT_EQ(config->Rules().RestorePerDeltaTime(), 2);
    // The fresh answer has also replaced the stored one, where the limit was 9.
    EXPECT_EQ(State()->RemoteGlobalConfig->Questions->RestoreLimit, 30);
}

TEST_F(GameplayConfigProviderTest, TheStartWaitsForTheServicesRegisteredAfterIt) {
    GameState saved;
    saved.RemoteGlobalConfig = *Settings(9, 2, 120);
    services.StoreState(saved);
    // Registered before the config provider exists, so a provider that read the state during its
    // construction would run into the failure.
    Services::Register<IGameStateProvider>(std::make_shared<UnreadableStateProvider>());
    LogCapture log;
    auto provider = std::make_shared<GameplayConfigProvider>();
    // Construction alone loads nothing visible; the config appears only after frames have run.
    EXPECT_EQ(provider->Config(), nullptr);
    // Registered in the same frame, as the application does.
    services.RegisterStateProvider();
    // No frame has passed until now, so the readable provider is in place before the delayed start
    // looks for it. The stored limit of 9 and the absence of the error both depend on that.
    services.time.Frames(2);
    ASSERT_NE(provider->Config(), nullptr);
    EXPECT_EQ(provider->Config()->Rules().MaxFreeQuestions(), 9);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Service not found"));
}

TEST_F(GameplayConfigProviderTest, StoredSettingsAreAppliedOnceTheStateCanBeRead) {
    // Registered before the state provider, as the application does: the first start cannot
    // read the state yet.
    GameState saved;
    saved.RemoteGlobalConfig = *Settings(9, 2, 120);
    services.StoreState(saved);
    Services::Register<IGameStateProvider>(std::make_shared<UnreadableStateProvider>());
    LogCapture log;
    GameplayConfigProvider provider;
    // Here the frames run while the state is still unreadable. The load does not fail as a whole:
    // it leaves a usable config with the asset's limit of 15.
    services.time.Frames(2);
    ASSERT_NE(provider.Config(), nullptr);
    EXPECT_EQ(provider.Config()->Rules().MaxFreeQuestions(), 15);

    services.RegisterStateProvider();
    // Asking again after the state became readable applies the stored settings to the existing
    // object, so code that already holds the config sees the change from 15 to 9.
    const auto config = Await(provider.GetAsync());
    EXPECT_EQ(config, provider.Config());
    EXPECT_EQ(config->Rules().MaxFreeQuestions(), 9);
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

// The authored configuration sources must read into their records without losing a key.
template <class T>
void ExpectReadsWhole(const std::string& relativePath) {
    // The path starts at the source tree, so the authored files themselves are tested.
    const auto text = Testing::TempFolder::Read(std::filesystem::path(VEXO_SOURCE_DIR) / relativePath);
    // An ASSERT leaves only this helper, so the test still goes on to the next file.
    ASSERT_FALSE(text.empty()) << relativePath;
    const auto record = Engine::Json::Deserialize<T>(text, true);
    // The record is written back and both sides are compared as parsed JSON, so spacing plays no
    // part. A key that the record does not know disappears on the way and makes the two sides
    // differ.
    EXPECT_EQ(Engine::Json::Parse(Engine::Json::Serialize(record, true)), Engine::Json::Parse(text))
        << relativePath;
}

TEST(ShippedConfigsTest, ReadIntoTheirRecords) {
    ExpectReadsWhole<GameplayConfig>("content/configs/GameplayConfig.json");
    ExpectReadsWhole<GameStateConfig>("content/configs/GameStateConfig.json");
}

}  // namespace
}  // namespace Vexo

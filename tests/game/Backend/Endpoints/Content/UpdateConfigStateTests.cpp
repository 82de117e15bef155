#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/platform/AtomicFile.h"
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

namespace fs = std::filesystem;

UpdateConfig Read(const std::string& text) {
    return Engine::Json::Deserialize<UpdateConfig>(text, false);
}

std::string WorldJson(const std::string& id, const std::string& level, const std::string& word = "mer") {
    return R"({"identifier": ")" + id + R"(", "chest": {"questions": 3}, "ui": {"background": "bg_)" + id +
           R"("}, "levels": [{"identifier": ")" + level +
           R"(", "type": "Step1", "reward_type": "letter", "reward_quantity": 1, "crosswords": [{"theme": "t", "letters": ["a"], "words": [{"word": ")" +
           word + R"(", "col": 1, "row": 1, "direction": 1, "definition1": "d"}]}]}]})";
}

std::string QuestionJson(int id, const std::string& letter) {
    return R"({"id": )" + std::to_string(id) + R"(, "letter": ")" + letter + R"(", "question": "q)" +
           std::to_string(id) + R"("})";
}

std::string UpdateJson(const std::string& worlds, const std::string& questions, const std::string& ids) {
    return R"({"updateData": {"universes": [)" + worlds + R"(], "questions": [)" + questions +
           R"(], "questions_ids": [)" + ids + "]}}";
}

std::vector<std::string> WorldIds(const UpdateConfigState& state) {
    std::vector<std::string> ids;
    for (const auto& w : state.wordDatas) ids.push_back(w->Id + ":" + w->Levels[0]->Id);
    return ids;
}

std::vector<int> QuestionIds(const UpdateConfigState& state) {
    std::vector<int> ids;
    for (const auto& q : state.questionDatas) ids.push_back(q->Id);
    return ids;
}

const Engine::DateTime Now = Engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7);

TEST(UpdateConfigStateTest, FreshStateAsksForEverythingSince2020) {
    UpdateConfigState state;
    EXPECT_EQ(state.LastContentUpdate().Text(), "10/16/2020 07:13:00");
}

TEST(UpdateConfigStateTest, MergesWorldsArtAndListedQuestions) {
    UpdateConfigState state;
    state.AppendUpdateConfig(
        Read(UpdateJson(WorldJson("A2", "level_41") + "," + WorldJson("B2", "level_42"),
                        QuestionJson(1, "A") + "," + QuestionJson(2, "B") + "," + QuestionJson(3, "C"),
                        "1, 3")),
        Now);
    EXPECT_EQ(WorldIds(state), (std::vector<std::string>{"A2:level_41", "B2:level_42"}));
    EXPECT_EQ(QuestionIds(state), (std::vector<int>{1, 3}));  // 2 is not listed
    EXPECT_EQ(state.questionIds, (std::vector<int>{1, 3}));
    ASSERT_EQ(state.uiDatas.size(), 2u);
    EXPECT_EQ(state.uiDatas[1].worldId, "B2");
    EXPECT_EQ(state.LastContentUpdate().Text(), "03/04/2026 05:06:07");

    // A stored world is replaced in place, a new one appended; the first update's questions stay
    // although the second lists other ids; a listed question with a known id replaces it.
    state.AppendUpdateConfig(
        Read(UpdateJson(WorldJson("A2", "level_51") + "," + WorldJson("C2", "level_43"),
                        QuestionJson(3, "Z") + "," + QuestionJson(4, "D") + "," + QuestionJson(5, "E"),
                        "3, 4")),
        Now.AddDays(1));
    EXPECT_EQ(WorldIds(state), (std::vector<std::string>{"A2:level_51", "B2:level_42", "C2:level_43"}));
    EXPECT_EQ(QuestionIds(state), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(state.questionDatas[1]->Letter, "Z");
    EXPECT_EQ(state.questionIds, (std::vector<int>{3, 4}));
    ASSERT_EQ(state.uiDatas.size(), 3u);
    EXPECT_EQ(state.uiDatas[0].worldId, "A2");
    EXPECT_EQ(state.LastContentUpdate().Text(), "03/05/2026 05:06:07");
}

TEST(UpdateConfigStateTest, ARejectedUpdateLeavesTheStateAsItWas) {
    UpdateConfigState state;
    state.AppendUpdateConfig(Read(UpdateJson(WorldJson("A2", "level_41"), QuestionJson(1, "A"), "1")), Now);
    const std::string before = Engine::Json::Serialize(state, true);
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"empty grid",
         UpdateJson(R"({"identifier": "B2", "chest": {}, "ui": {}, "levels": [{"identifier": "level_42",
                                      "crosswords": [{"letters": ["a"], "words": []}]}]})",
                    QuestionJson(2, "B"), "2")},
        {"no questions_ids",
         R"({"updateData": {"universes": [], "questions": [)" + QuestionJson(2, "B") + "]}}"},
        {"no questions beside worlds",
         R"({"updateData": {"questions_ids": [], "universes": [)" + WorldJson("B2", "level_42") + "]}}"},
    };
    for (const auto& [name, text] : bad) {
        EXPECT_THROW(state.AppendUpdateConfig(Read(text), Now.AddDays(3)), std::invalid_argument) << name;
        EXPECT_EQ(Engine::Json::Serialize(state, true), before) << name;
    }
}

using Testing::TempFolder;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class T>
bool Drive(Testing::VirtualTime& time, const Task<T>& task) {
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        time.Frame();
    }
    return task.IsCompleted();
}

TEST(UpdateConfigStateProviderTest, SaveAndLoadGiveBackTheSameState) {
    TempFolder folder;
    UpdateConfigStateProvider provider(folder.Path() / "content" / "UpdateConfig.json");
    auto fresh = provider.LoadStateAsync();
    ASSERT_TRUE(fresh.IsCompletedSuccessfully());
    EXPECT_TRUE(fresh.Result()->wordDatas.empty());
    EXPECT_EQ(provider.LoadStateAsync().Result(), fresh.Result());  // the held copy

    auto state = std::make_shared<UpdateConfigState>();
    state->AppendUpdateConfig(Read(UpdateJson(WorldJson("A2", "level_41"), QuestionJson(7, "A"), "7")), Now);
    ASSERT_TRUE(provider.SaveStateAsync(state).IsCompletedSuccessfully());

    const std::string text = ReadText(provider.SavePath());
    for (const char* key : {"\"wordDatas\"", "\"Decorations\"", "\"Chest\"", "\"QuestionsReward\"",
                            "\"Levels\"", "\"RewardType\"", "\"GridLinks\"", "\"Grids\"", "\"mot\"", "\"x\"",
                            "\"uiDatas\"", "\"main_deco_scale\"", "\"questionDatas\"", "\"QuestionMoreText\"",
                            "\"questionIds\"", "\"lastContentUpdate\"", "\"value\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    EXPECT_NE(text.find('\n'), std::string::npos);  // indented in debug builds

    auto loaded = provider.LoadStateAsync();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_NE(loaded.Result(), state);  // read back from the file
    EXPECT_EQ(Engine::Json::Serialize(*loaded.Result(), true), Engine::Json::Serialize(*state, true));
    EXPECT_EQ(loaded.Result()->wordDatas[0]->Levels[0]->Grids[0]->Words()[0]->Word(), u"MER");
    EXPECT_EQ(loaded.Result()->LastContentUpdate(), state->LastContentUpdate());

    // Lists absent from the file come back empty.
    Engine::AtomicFile::WriteAllText(provider.SavePath(), R"({"questionIds": [4]})");
    UpdateConfigStateProvider again(provider.SavePath());
    auto sparse = again.LoadStateAsync().Result();
    EXPECT_TRUE(sparse->wordDatas.empty());
    EXPECT_TRUE(sparse->uiDatas.empty());
    EXPECT_EQ(sparse->questionIds, std::vector<int>{4});
}

TEST(UpdateConfigStateProviderTest, UnreadableFileFailsTheLoad) {
    TempFolder folder;
    const fs::path path = folder.Path() / "UpdateConfig.json";
    Engine::AtomicFile::WriteAllText(path, "{\"wordDatas\": [");
    UpdateConfigStateProvider provider(path);
    EXPECT_TRUE(provider.LoadStateAsync().IsFaulted());
}

TEST(UpdateConfigStateProviderTest, MergeRunsOnAWorkerAndIsSwappedInOnTheMainThread) {
    Testing::VirtualTime time(Now);
    TempFolder folder;
    UpdateConfigStateProvider provider(folder.Path() / "UpdateConfig.json");
    const auto before = provider.LoadStateAsync().Result();

    std::thread::id worker;
    auto merged = provider.ModifyStateAsync([&worker](UpdateConfigState& state) {
        worker = std::this_thread::get_id();
        state.questionIds = {42};
    });
    ASSERT_TRUE(Drive(time, merged));
    ASSERT_TRUE(merged.IsCompletedSuccessfully());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(before->questionIds.empty());  // the held copy was never touched
    const auto after = provider.LoadStateAsync().Result();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->questionIds, std::vector<int>{42});
    EXPECT_EQ(UpdateConfigStateProvider(provider.SavePath()).LoadStateAsync().Result()->questionIds,
              std::vector<int>{42});

    // The content update's merge: the date is the universal time when it was called.
    const std::string stamp = SerializableDateTime(time.Clock().UtcNow()).Text();
    auto appended = provider.AppendUpdateConfigAsync(Read(UpdateJson(WorldJson("A2", "level_41"), "", "")));
    ASSERT_TRUE(Drive(time, appended));
    ASSERT_TRUE(appended.IsCompletedSuccessfully());
    EXPECT_EQ(provider.LoadStateAsync().Result()->LastContentUpdate().Text(), stamp);
    EXPECT_EQ(provider.LoadStateAsync().Result()->wordDatas.size(), 1u);

    // An empty update ends at once and touches nothing.
    time.Clock().SetUtcNow(Now.AddDays(1));
    auto empty =
        provider.AppendUpdateConfigAsync(Read(R"({"updateData": {"universes": [], "questions": []}})"));
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(provider.LoadStateAsync().Result()->LastContentUpdate().Text(), stamp);
}

TEST(UpdateConfigStateProviderTest, AFailedMergeLeavesFileAndHeldStateUnchanged) {
    Testing::VirtualTime time(Now);
    TempFolder folder;
    UpdateConfigStateProvider provider(folder.Path() / "UpdateConfig.json");
    auto first = provider.AppendUpdateConfigAsync(Read(UpdateJson(WorldJson("A2", "level_41"), "", "")));
    ASSERT_TRUE(Drive(time, first));
    const auto held = provider.LoadStateAsync().Result();
    const std::string file = ReadText(provider.SavePath());

    // A world whose grid has no letter list.
    std::string bad = UpdateJson(WorldJson("B2", "level_42"), "", "");
    bad.replace(bad.find(R"("letters": ["a"], )"), std::string(R"("letters": ["a"], )").size(), "");
    auto failed = provider.AppendUpdateConfigAsync(Read(bad));
    ASSERT_TRUE(Drive(time, failed));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(provider.LoadStateAsync().Result(), held);
    EXPECT_EQ(held->wordDatas.size(), 1u);
    EXPECT_EQ(ReadText(provider.SavePath()), file);

    // A write that cannot happen (the temporary path is taken by a folder) fails the same way.
    fs::create_directories(folder.Path() / "UpdateConfig.json.tmp");
    auto unwritable = provider.ModifyStateAsync([](UpdateConfigState& state) { state.questionIds = {9}; });
    ASSERT_TRUE(Drive(time, unwritable));
    EXPECT_TRUE(unwritable.IsFaulted());
    EXPECT_EQ(provider.LoadStateAsync().Result(), held);
    EXPECT_EQ(ReadText(provider.SavePath()), file);
}

// A writer killed at a random moment, over and over: the file always reads as one whole state.
TEST(UpdateConfigStateProviderTest, AKillMidWriteLeavesTheLastCompleteState) {
    TempFolder folder;
    const fs::path path = folder.Path() / "UpdateConfig.json";

    const auto stateText = [](int generation) {
        UpdateConfigState state;
        for (int i = 0; i < 400; ++i) state.questionIds.push_back(generation);
        state.uiDatas.resize(200);
        return Engine::Json::Serialize(state, true, true);
    };
    Engine::AtomicFile::WriteAllText(path, stateText(0));

    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 1;; ++generation)
                Engine::AtomicFile::WriteAllText(path, stateText(generation));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        UpdateConfigStateProvider provider(path);
        auto loaded = provider.LoadStateAsync();
        ASSERT_TRUE(loaded.IsCompletedSuccessfully()) << "round " << round;
        const auto& ids = loaded.Result()->questionIds;
        ASSERT_EQ(ids.size(), 400u) << "round " << round;
        EXPECT_EQ(ids.front(), ids.back()) << "round " << round;
    }
}

}  // namespace
}  // namespace Vexo

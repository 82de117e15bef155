/*
 * Tests how content updates are merged into the stored state, and how that state is saved, loaded
 * and swapped. The first half calls AppendUpdateConfig directly on JSON built by the helpers, and
 * checks replacement, rejected input, colliding ids and size caps. The second half goes through
 * UpdateConfigStateProvider, which merges on a worker thread, writes the file and then replaces
 * the state it holds on the main thread. Tests of that path must run frames with Drive, or the
 * task would not finish. The last test kills a writing process to show that the file stays whole.
 */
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
#include "engine/log/Log.h"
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

// Builds one world whose levels each have a single grid with one word. The word parameter makes
// worlds with equal ids differ in content. Ids and words are pasted in without escaping, so they
// must not contain quotes or backslashes.
std::string WorldWithLevels(const std::string& id, const std::vector<std::string>& levels,
                            const std::string& word = "mer") {
    std::string json = R"({"identifier": ")" + id +
                       R"(", "chest": {"questions": 3}, "ui": {"background": "bg_)" + id +
                       R"("}, "levels": [)";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The comma goes before every item but the first, as JSON allows none at the end of a
        // list.
        if (i > 0) json += ", ";
        json +=
            R"({"identifier": ")" + levels[i] +
            R"(", "type": "Step1", "reward_type": "letter", "reward_quantity": 1, "crosswords": [{"theme": "t", "letters": ["a"], "words": [{"word": ")" +
            word + R"(", "col": 1, "row": 1, "direction": 1, "definition1": "d"}]}]})";
    }
    return json + "]}";
}

std::string WorldJson(const std::string& id, const std::string& level, const std::string& word = "mer") {
    return WorldWithLevels(id, {level}, word);
}

std::string QuestionJson(int id, const std::string& letter) {
    return R"({"id": )" + std::to_string(id) + R"(, "letter": ")" + letter + R"(", "question": "q)" +
           std::to_string(id) + R"("})";
}

// The arguments are the insides of three arrays, with items already joined by commas. All three
// keys are always written, so a test that needs one missing spells out its own JSON.
std::string UpdateJson(const std::string& worlds, const std::string& questions, const std::string& ids) {
    return R"({"updateData": {"universes": [)" + worlds + R"(], "questions": [)" + questions +
           R"(], "questions_ids": [)" + ids + "]}}";
}

// Gives each world as its id and its first level's id, for example "A2:level_41", in stored order.
// Levels[0] is read unchecked, so every world needs a level; further levels do not show.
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

// Month and day differ, so the expected text 03/04/2026 also pins that the month is written first.
const Engine::DateTime Now = Engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7);

TEST(UpdateConfigStateTest, FreshStateAsksForEverythingSince2020) {
    UpdateConfigState state;
    // Nothing has been merged yet, so this date is the built-in start value and not a stored one.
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
    // The ui object in the JSON names no world; the id is filled in from the world that carried
    // it.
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
    // Question 1 stays from before, 3 is replaced in its place, 4 is listed and appended, and 5 is
    // dropped because the list is 3, 4.
    EXPECT_EQ(QuestionIds(state), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(state.questionDatas[1]->Letter, "Z");
    // The id list is replaced, not merged: 1 is no longer in it although question 1 is still
    // stored.
    EXPECT_EQ(state.questionIds, (std::vector<int>{3, 4}));
    ASSERT_EQ(state.uiDatas.size(), 3u);
    EXPECT_EQ(state.uiDatas[0].worldId, "A2");
    EXPECT_EQ(state.LastContentUpdate().Text(), "03/05/2026 05:06:07");
}

TEST(UpdateConfigStateTest, ARejectedUpdateLeavesTheStateAsItWas) {
    UpdateConfigState state;
    state.AppendUpdateConfig(Read(UpdateJson(WorldJson("A2", "level_41"), QuestionJson(1, "A"), "1")), Now);
    // The full serialized text is the reference, so a change to any saved field, the date
    // included, would show.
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
        // The later date matters: had the merge stamped the state before checking the update, the
        // text compared below would differ. All cases share one state, so damage from one would
        // also show in the next.
        EXPECT_THROW(state.AppendUpdateConfig(Read(text), Now.AddDays(3)), std::invalid_argument) << name;
        EXPECT_EQ(Engine::Json::Serialize(state, true), before) << name;
    }
}

TEST(UpdateConfigStateTest, CollidingIdsAreToldOnceOrRefused) {
    struct Case {
        const char* name;
        std::string update;
        // Empty when the update is refused; else the worlds and questions it leaves.
        std::vector<std::string> worlds;
        std::vector<int> questions;
        // Without the "[UpdateConfigState] " prefix, which is added when the log is searched.
        std::vector<std::string> warnings;  // each told exactly once
        // Null when the update is taken. Otherwise a piece of the exception's text, which need not
        // be the whole message.
        const char* refusal = nullptr;
    };
    // Stored before each case: world A2 with level_41, question 1.
    const std::vector<Case> cases = {
        {"one world id twice: the last is kept where the first stood",
         UpdateJson(WorldJson("B2", "level_42", "un") + "," + WorldJson("C2", "level_43") + "," +
                        WorldJson("B2", "level_42", "deux") + "," + WorldJson("B2", "level_42", "trois"),
                    "", ""),
         {"A2:level_41", "B2:level_42", "C2:level_43"},
         {1},
         {"world \"B2\" comes 3 times in the update; the last one is kept"}},
        {"a question id twice: the last is kept",
         UpdateJson("", QuestionJson(7, "A") + "," + QuestionJson(7, "B"), "7"),
         {"A2:level_41"},
         {1, 7},
         {"question 7 comes 2 times in the update; the last one is kept"}},
        {"a question id listed twice",
         UpdateJson("", QuestionJson(7, "A"), "7, 7"),
         {"A2:level_41"},
         {1, 7},
         {"question 7 is listed 2 times in \"questions_ids\""}},
        {"a stored world replaced with its own levels is no collision",
         UpdateJson(WorldWithLevels("A2", {"level_41", "level_44"}), "", ""),
         {"A2:level_41"},
         {1},
         {}},
        {"one level id in two worlds of the update",
         UpdateJson(WorldJson("B2", "level_42") + "," + WorldJson("C2", "level_42"), "", ""),
         {},
         {},
         {},
         "level id \"level_42\" of world \"C2\" is also used by world \"B2\""},
        {"a level id of a stored world",
         UpdateJson(WorldJson("B2", "level_41"), "", ""),
         {},
         {},
         {},
         "level id \"level_41\" of world \"B2\" is also used by world \"A2\""},
        {"one level id twice in one world",
         UpdateJson(WorldWithLevels("B2", {"level_42", "level_42"}), "", ""),
         {},
         {},
         {},
         "is also used by another level of that world"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new state, so its expected lists always start from world A2 and
        // question 1.
        UpdateConfigState state;
        state.AppendUpdateConfig(Read(UpdateJson(WorldJson("A2", "level_41"), QuestionJson(1, "A"), "1")),
                                 Now);
        const std::string before = Engine::Json::Serialize(state, true);
        // Capturing starts after the first merge, so only warnings about the case's own update are
        // counted.
        Engine::LogCapture log;
        if (c.refusal) {
            try {
                state.AppendUpdateConfig(Read(c.update), Now.AddDays(1));
                // Reached only if nothing was thrown. It records the failure without throwing, so
                // the comparison after the catch still runs.
                ADD_FAILURE() << "taken";
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
            }
            EXPECT_EQ(Engine::Json::Serialize(state, true), before);
            continue;
        }
        state.AppendUpdateConfig(Read(c.update), Now.AddDays(1));
        EXPECT_EQ(WorldIds(state), c.worlds);
        EXPECT_EQ(QuestionIds(state), c.questions);
        // The total catches warnings that no case expects. World B2 coming three times, for
        // example, must give one warning and not one for each extra copy.
        std::size_t warnings = 0;
        for (const auto& record : log.Records())
            warnings += record.level == Engine::LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, c.warnings.size());
        for (const auto& warning : c.warnings) {
            EXPECT_EQ(log.Count("[UpdateConfigState] " + warning), 1u) << warning;
        }
    }
}

TEST(UpdateConfigStateTest, UpdatesBeyondTheCapsAreRefusedWhole) {
    // The order is worlds, levels, questions, as the messages below show with 2, 3 and 2.
    const UpdateCaps caps{2, 3, 2};
    // Three worlds with one level each make 3 levels, which is still allowed, so only the world
    // cap is broken.
    const std::string threeWorlds = UpdateJson(
        WorldJson("A2", "level_1") + "," + WorldJson("B2", "level_2") + "," + WorldJson("C2", "level_3"), "",
        "");
    // Two worlds are allowed, but 2 + 2 = 4 levels are not: the cap counts levels over the whole
    // update, not for each world.
    const std::string fourLevels = UpdateJson(
        WorldWithLevels("A2", {"level_1", "level_2"}) + "," + WorldWithLevels("B2", {"level_3", "level_4"}),
        "", "");
    // Only question 1 is listed, yet the update is refused: the cap counts the questions brought,
    // not those that would be kept.
    const std::string threeQuestions =
        UpdateJson("", QuestionJson(1, "A") + "," + QuestionJson(2, "B") + "," + QuestionJson(3, "C"), "1");
    const std::vector<std::pair<std::string, const char*>> refused = {
        {threeWorlds, "the update brings 3 worlds, more than the 2 one update may hold"},
        {fourLevels, "the update brings 4 levels, more than the 3 one update may hold"},
        {threeQuestions, "the update brings 3 questions, more than the 2 one update may hold"},
    };
    for (const auto& [text, message] : refused) {
        SCOPED_TRACE(message);
        UpdateConfigState state;
        try {
            state.AppendUpdateConfig(Read(text), Now, caps);
            ADD_FAILURE() << "taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_TRUE(state.wordDatas.empty());
        EXPECT_TRUE(state.questionDatas.empty());
        EXPECT_FALSE(state.lastContentUpdate.HasValue());
    }
    // Right at the caps is fine.
    UpdateConfigState state;
    // Two worlds, 2 + 1 = 3 levels and two questions meet each cap exactly, so the limits are
    // inclusive.
    state.AppendUpdateConfig(
        Read(UpdateJson(WorldWithLevels("A2", {"level_1", "level_2"}) + "," + WorldJson("B2", "level_3"),
                        QuestionJson(1, "A") + "," + QuestionJson(2, "B"), "1, 2")),
        Now, caps);
    EXPECT_EQ(state.wordDatas.size(), 2u);
    EXPECT_EQ(state.questionDatas.size(), 2u);
}

using Testing::TempFolder;

// Binary mode keeps the bytes as they are, so two reads can be compared. A file that cannot be
// opened gives an empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Waits for a task that needs both a worker thread and the main loop. The sleep gives the worker
// real time, and the frame lets its result arrive on this thread. After 5000 rounds of at least
// 200 microseconds, about one second, it gives up and returns false.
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
    // With no file yet, the load succeeds at once with an empty state.
    ASSERT_TRUE(fresh.IsCompletedSuccessfully());
    EXPECT_TRUE(fresh.Result()->wordDatas.empty());
    EXPECT_EQ(provider.LoadStateAsync().Result(), fresh.Result());  // the held copy

    auto state = std::make_shared<UpdateConfigState>();
    state->AppendUpdateConfig(Read(UpdateJson(WorldJson("A2", "level_41"), QuestionJson(7, "A"), "7")), Now);
    ASSERT_TRUE(provider.SaveStateAsync(state).IsCompletedSuccessfully());

    // Pins the key names of the saved file, which differ from those of an update, where the worlds
    // are under "universes". Lists missing from the file load as empty, so a renamed key could
    // lose stored content without any error.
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
    // Saving therefore does not make the given object the held one; the next load builds a new
    // object from the file.
    EXPECT_NE(loaded.Result(), state);  // read back from the file
    EXPECT_EQ(Engine::Json::Serialize(*loaded.Result(), true), Engine::Json::Serialize(*state, true));
    // The word went in as "mer" and is read in capitals.
    EXPECT_EQ(loaded.Result()->wordDatas[0]->Levels[0]->Grids[0]->Words()[0]->Word(), u"MER");
    EXPECT_EQ(loaded.Result()->LastContentUpdate(), state->LastContentUpdate());

    // Lists absent from the file come back empty.
    Engine::AtomicFile::WriteAllText(provider.SavePath(), R"({"questionIds": [4]})");
    // A new provider holds nothing yet, so it has to read the file just written.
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
    // A damaged file makes the load fail, while a missing one gives an empty state.
    EXPECT_TRUE(provider.LoadStateAsync().IsFaulted());
}

TEST(UpdateConfigStateProviderTest, MergeRunsOnAWorkerAndIsSwappedInOnTheMainThread) {
    Testing::VirtualTime time(Now);
    TempFolder folder;
    UpdateConfigStateProvider provider(folder.Path() / "UpdateConfig.json");
    const auto before = provider.LoadStateAsync().Result();

    // Written on the worker and read here only after Drive has seen the task complete.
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
    // The merge replaces the held pointer and leaves the old object alone, so code that still has
    // the old state can go on reading it.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->questionIds, std::vector<int>{42});
    // A second provider on the same path reads the file, which proves that the merge was saved and
    // not only held in memory.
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
    // Checked without Drive: the task is complete as soon as the call returns.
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
    // The pointer and the file text are both kept, since a failure must leave memory and disk as
    // they were.
    const std::string file = ReadText(provider.SavePath());

    // A world whose grid has no letter list.
    std::string bad = UpdateJson(WorldJson("B2", "level_42"), "", "");
    // Cuts the letter list out of otherwise valid JSON. The searched text must match what
    // WorldWithLevels writes, spaces included; if it were not found, replace would throw
    // out_of_range.
    bad.replace(bad.find(R"("letters": ["a"], )"), std::string(R"("letters": ["a"], )").size(), "");
    auto failed = provider.AppendUpdateConfigAsync(Read(bad));
    ASSERT_TRUE(Drive(time, failed));
    // The error ends up in the task and is not thrown by the call itself.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(provider.LoadStateAsync().Result(), held);
    EXPECT_EQ(held->wordDatas.size(), 1u);
    EXPECT_EQ(ReadText(provider.SavePath()), file);

    // A write that cannot happen (the temporary path is taken by a folder) fails the same way.
    fs::create_directories(folder.Path() / "UpdateConfig.json.tmp");
    auto unwritable = provider.ModifyStateAsync([](UpdateConfigState& state) { state.questionIds = {9}; });
    ASSERT_TRUE(Drive(time, unwritable));
    EXPECT_TRUE(unwritable.IsFaulted());
    // Here the merge succeeded and only the write failed, yet the held state is the old one. So
    // the new state may be swapped in only after the file is written.
    EXPECT_EQ(provider.LoadStateAsync().Result(), held);
    EXPECT_EQ(ReadText(provider.SavePath()), file);
}

// A writer killed at a random moment, over and over: the file always reads as one whole state.
TEST(UpdateConfigStateProviderTest, AKillMidWriteLeavesTheLastCompleteState) {
    TempFolder folder;
    const fs::path path = folder.Path() / "UpdateConfig.json";

    // Writes one number 400 times, so a file mixed from two generations would show different
    // numbers. The 200 ui entries after it make the text longer and each write slower.
    const auto stateText = [](int generation) {
        UpdateConfigState state;
        for (int i = 0; i < 400; ++i) state.questionIds.push_back(generation);
        state.uiDatas.resize(200);
        return Engine::Json::Serialize(state, true, true);
    };
    // Generation 0 is on disk before the first fork, so a child killed before its first write
    // still leaves a readable file.
    Engine::AtomicFile::WriteAllText(path, stateText(0));

    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never returns into the test runner; only the
            // signal below ends it.
            for (int generation = 1;; ++generation)
                Engine::AtomicFile::WriteAllText(path, stateText(generation));
        }
        // The wait grows from 3 to 13 milliseconds in steps of 2, which moves the kill to
        // different points of the writing. SIGKILL cannot be caught, so the child gets no chance
        // to finish or clean up.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // A new provider each round holds no earlier state, so the load must read what the killed
        // child left.
        UpdateConfigStateProvider provider(path);
        auto loaded = provider.LoadStateAsync();
        ASSERT_TRUE(loaded.IsCompletedSuccessfully()) << "round " << round;
        const auto& ids = loaded.Result()->questionIds;
        // A shorter list would mean a file that was cut off or only partly replaced.
        ASSERT_EQ(ids.size(), 400u) << "round " << round;
        // Equal first and last numbers show that the list comes from one generation. Which one
        // does not matter, as it depends on when the kill hit.
        EXPECT_EQ(ids.front(), ids.back()) << "round " << round;
    }
}

}  // namespace
}  // namespace Vexo

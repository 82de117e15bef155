#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/data/Json.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"

namespace Vexo {
namespace {

UpdateConfig Read(const std::string& text) {
    return Engine::Json::Deserialize<UpdateConfig>(text, false);
}

const char* const FullUpdate = R"({
  "updateFrom": "2024",
  "updateData": {
    "universes": [{
      "identifier": "K3", "status": "STATUS_TEST",
      "chest": {"questions": 5, "definitions": 1, "letters": 2, "bombs": 3},
      "ui": {"worldId": "ignored", "background": "bg_k3", "main_deco": "m", "minor_deco": "n",
             "filler_deco": "f", "main_deco_scale": 1.5, "minor_deco_scale": 0.5,
             "filler_deco_upper_scale": 2, "filler_deco_lower_scale": 0.25},
      "levels": [
        {"identifier": "level_201", "number": 201, "type": "Step2", "reward_type": "bomb", "reward_quantity": 2,
         "crosswords": [{"identifier": "g1", "theme": "Mer", "letters": ["a", "b"],
                         "words": [{"word": "mer", "col": 1, "row": 2, "direction": 1, "definition1": "d1", "definition2": "d2"},
                                   {"word": "me", "col": 1, "row": 2, "direction": 0}]}]},
        {"identifier": "level_202", "type": "Step1", "reward_type": "gold", "reward_quantity": null,
         "crosswords": [{"letters": ["c"], "words": [{"word": "ce", "col": 1, "row": 1, "direction": 1}]}]},
        {"identifier": "level_203", "type": "Mission",
         "crosswords": [{"letters": ["c"], "words": [{"word": "ce", "col": 1, "row": 1, "direction": 1}]}]}
      ]
    }],
    "questions": [{"id": 9, "letter": "A", "difficulty": "1", "category": "c", "type": "t", "question": "q",
                   "question_detail": "qd", "response": "r", "response_explanation": "re"}],
    "questions_ids": [9]
  }
})";

TEST(UpdateConfigTest, ConvertsWorldsLevelsGridsAndQuestions) {
    UpdateConfig config = Read(FullUpdate);
    EXPECT_FALSE(config.IsEmpty());

    const auto worlds = config.GetWorlds();
    ASSERT_EQ(worlds.size(), 1u);
    const auto& world = *worlds[0];
    EXPECT_EQ(world.Id, "K3");
    EXPECT_TRUE(world.Decorations.empty());
    EXPECT_EQ(world.Chest.QuestionsReward, 5);
    EXPECT_EQ(world.Chest.DefinitionsReward, 1);
    EXPECT_EQ(world.Chest.LettersReward, 2);
    EXPECT_EQ(world.Chest.BombsReward, 3);
    EXPECT_EQ(world.Chest.Position, (Vector2Int{0, 0}));
    ASSERT_EQ(world.Levels.size(), 3u);

    const auto& level = *world.Levels[0];
    EXPECT_EQ(level.Id, "level_201");
    EXPECT_EQ(level.Type, "Step2");
    EXPECT_EQ(level.RewardType, Currency::Bomb);
    EXPECT_EQ(level.RewardQuantity, 2);
    EXPECT_TRUE(level.GridLinks.empty());
    ASSERT_EQ(level.GetGrids().size(), 1u);
    const auto& grid = *level.Grids[0];
    EXPECT_EQ(grid.Theme(), "Mer");
    EXPECT_EQ(grid.Letters(), (std::vector<std::u16string>{u"A", u"B"}));
    ASSERT_EQ(grid.Words().size(), 2u);
    EXPECT_EQ(grid.Words()[0]->Word(), u"MER");
    EXPECT_EQ(grid.Words()[0]->Column(), 1);
    EXPECT_EQ(grid.Words()[0]->Line(), 2);
    EXPECT_EQ(grid.Words()[0]->Direction(), Direction::Horizontal);
    EXPECT_EQ(grid.Words()[0]->Definition(), "d1");
    EXPECT_EQ(grid.Words()[0]->Definition2(), "d2");
    EXPECT_EQ(grid.Words()[1]->Direction(), Direction::Vertical);

    EXPECT_EQ(world.Levels[1]->RewardType, Currency::None);
    EXPECT_EQ(world.Levels[1]->RewardQuantity, 0);  // null
    EXPECT_EQ(world.Levels[2]->RewardQuantity, 0);  // missing

    const auto questions = config.GetQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0]->Id, 9);
    EXPECT_EQ(questions[0]->QuestionMoreText, "qd");
    EXPECT_EQ(questions[0]->ResponseExplain, "re");

    const auto uis = config.GetUiDatas();
    ASSERT_EQ(uis.size(), 1u);
    EXPECT_EQ(uis[0].worldId, "K3");
    EXPECT_EQ(uis[0].background, "bg_k3");
    EXPECT_FLOAT_EQ(uis[0].filler_deco_lower_scale, 0.25f);
}

TEST(UpdateConfigTest, EmptyUpdates) {
    EXPECT_TRUE(Read(R"({"updateData": {}})").IsEmpty());
    EXPECT_TRUE(Read(R"({"updateData": {"universes": [], "questions": []}})").IsEmpty());
    EXPECT_FALSE(Read(R"({"updateData": {"questions": [{"id": 1}]}})").IsEmpty());
    EXPECT_THROW(Read(R"({"updateFrom": "x"})"), Engine::JsonError);
}

TEST(UpdateConfigTest, MissingOrUnplayableContentIsRejectedClearly) {
    const auto world = [](const std::string& inner) {
        return R"({"updateData": {"questions": [], "questions_ids": [], "universes": [)" + inner + "]}}";
    };
    const std::string chest = R"("chest": {}, "ui": {})";
    const std::string goodGrid =
        R"({"letters": ["a"], "words": [{"word": "ab", "col": 1, "row": 1, "direction": 1}]})";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no identifier", world(R"({"levels": [], )" + chest + "}")},
        {"no levels", world(R"({"identifier": "A2", )" + chest + "}")},
        {"no chest", world(R"({"identifier": "A2", "levels": [], "ui": {}})")},
        {"no crosswords",
         world(R"({"identifier": "A2", "levels": [{"identifier": "level_1"}], )" + chest + "}")},
        {"grid without words",
         world(
             R"({"identifier": "A2", "levels": [{"identifier": "level_1", "crosswords": [{"letters": ["a"]}]}], )" +
             chest + "}")},
        {"grid with empty words",
         world(
             R"({"identifier": "A2", "levels": [{"identifier": "level_1", "crosswords": [{"letters": ["a"], "words": []}]}], )" +
             chest + "}")},
        {"grid without letters",
         world(
             R"({"identifier": "A2", "levels": [{"identifier": "level_1", "crosswords": [{"words": [{"word": "ab", "col": 1, "row": 1}]}]}], )" +
             chest + "}")},
        {"word at column 0",
         world(
             R"({"identifier": "A2", "levels": [{"identifier": "level_1", "crosswords": [{"letters": ["a"], "words": [{"word": "ab", "col": 0, "row": 1}]}]}], )" +
             chest + "}")},
        {"second level bad after a good one",
         world(
             R"({"identifier": "A2", "levels": [{"identifier": "level_1", "crosswords": [)" + goodGrid +
             R"(]}, {"identifier": "level_2", "crosswords": [{"letters": [], "words": [{"word": "ab", "col": 1, "row": 1}]}]}], )" +
             chest + "}")},
    };
    for (const auto& [name, text] : cases) {
        const UpdateConfig config = Read(text);
        EXPECT_THROW(config.GetWorlds(), std::invalid_argument) << name;
    }
    // A word the player could never type or see is refused with its grid and its own name.
    const std::vector<std::tuple<const char*, std::string, const char*>> words = {
        {"unknown direction", R"({"word": "mer", "col": 1, "row": 1, "direction": 7})", "\"mer\""},
        {"direction 2", R"({"word": "mer", "col": 1, "row": 1, "direction": 2})", "\"mer\""},
        {"empty word", R"({"word": "", "col": 1, "row": 1, "direction": 1})", "an empty word"},
        {"no word", R"({"col": 1, "row": 1, "direction": 1})", "an empty word"},
    };
    for (const auto& [name, word, named] : words) {
        SCOPED_TRACE(name);
        const UpdateConfig config = Read(world(R"({"identifier": "A2", "levels": [{"identifier": "level_9", )"
                                               R"("crosswords": [{"letters": ["a"], "words": [)" +
                                               word + "]}]}], " + chest + "}"));
        try {
            config.GetWorlds();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("level \"level_9\""), std::string::npos) << text;
            EXPECT_NE(text.find(named), std::string::npos) << text;
        }
    }
    // Worlds without questions, and the other way round.
    EXPECT_THROW(Read(R"({"updateData": {"universes": [{"identifier": "A2", "levels": [], "chest": {}}]}})")
                     .GetQuestions(),
                 std::invalid_argument);
    EXPECT_THROW(Read(R"({"updateData": {"questions": [{"id": 1}]}})").GetWorlds(), std::invalid_argument);
    UpdateConfig noUi =
        Read(R"({"updateData": {"universes": [{"identifier": "A2", "levels": [], "chest": {}}]}})");
    EXPECT_THROW(noUi.GetUiDatas(), std::invalid_argument);
}

}  // namespace
}  // namespace Vexo

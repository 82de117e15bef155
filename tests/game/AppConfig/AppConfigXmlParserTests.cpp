/*
 * Feeds catalogue XML to AppConfigXmlParser and checks the resulting worlds, levels, chests and
 * achievements. One inline catalogue serves two tests: the first checks its values in detail, the
 * second parses it again with the comments cut out and compares the counts. A table of small
 * documents, assembled from valid fragments with one defect apiece, covers what must throw. The
 * last test parses the catalogue in the source tree, so an edit to that content can fail it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/AppConfig/AppConfigXmlParser.h"

namespace Vexo {
namespace {

// The irregularities here are test input, so tidying them would weaken the tests: comments at
// several depths, a leading space in a quantity, unusual element names, a second chest, and
// containers wrapped around an exploit and a world.
const char* const Catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a comment before the root -->
<root>
  <achievements>
    <exploit id="partie_1" type="partie" quantity="1" title="Premiers pas" condition="Joue."/>
    <!-- between exploits -->
    <group><exploit id="noel" type="date" quantity=" 2" title="Noël" condition="En décembre." date1="24/12" date2="26/12"/></group>
  </achievements>
  <world id="A1">
    <!-- before the children -->
    <decos>
      <!-- inside decos -->
      <tree posX="10" posY="-20" link="deco_tree"/>
      <anything posX="30" posY="40" link="deco_rock"/>
    </decos>
    <levels>
      <level id="level_1" reward="questions" rewardQuantity="5" type="Step1" posX="512" posY="720">
        <!-- inside a level -->
        <grid id="g1" levelClassName="Step1" link="A1_01" difficulty="1"/>
        <other id="g2" levelClassName="Step1" link="A1_01b" difficulty="3"/>
      </level>
      <!-- between levels -->
      <level id="level_2" reward="nothing" rewardQuantity="many" type="Mission" posX="1" posY="2"/>
    </levels>
    <chest posX="880" posY="70">
      <questions value="10"/>
      <definition amount="2"/>
      <letter x="3" y="99"/>
      <bomb value="1"/>
    </chest>
    <chest posX="0" posY="0"><questions value="99"/><definition value="0"/><letter value="0"/><bomb value="0"/></chest>
  </world>
  <worlds><world id="B1"><decos/><chest posX="1" posY="1"><questions v="0"/><definition v="0"/><letter v="0"/><bomb v="0"/></chest><levels/></world></worlds>
</root>
)";

TEST(AppConfigXmlParserTest, ReadsEveryElementWithCommentsAnywhere) {
    const auto config = AppConfigXmlParser::Parse(Catalogue);
    ASSERT_EQ(config->Achievements.size(), 2u);
    const auto& plain = *config->Achievements[0];
    EXPECT_EQ(plain.Id, "partie_1");
    EXPECT_EQ(plain.Type, "partie");
    EXPECT_EQ(plain.Quantity, 1);
    EXPECT_EQ(plain.Title, "Premiers pas");
    EXPECT_EQ(plain.Condition, "Joue.");
    EXPECT_FALSE(plain.Date1.has_value());
    EXPECT_FALSE(plain.Date2.has_value());
    const auto& dated = *config->Achievements[1];
    // The source says " 2": leading white space does not stop an integer from being read.
    EXPECT_EQ(dated.Quantity, 2);
    EXPECT_EQ(dated.Title, "Noël");
    EXPECT_EQ(dated.Date1, "24/12");
    EXPECT_EQ(dated.Date2, "26/12");

    // B1 sits inside an extra worlds element and has its chest before its levels, so neither the
    // depth of a world nor the order of its parts matters.
    ASSERT_EQ(config->Worlds.size(), 2u);
    const auto& world = *config->Worlds[0];
    EXPECT_EQ(world.Id, "A1");
    // Children of decos count whatever their element name: both tree and anything become
    // decorations.
    ASSERT_EQ(world.Decorations.size(), 2u);
    EXPECT_EQ(world.Decorations[0].Link, "deco_tree");
    EXPECT_EQ(world.Decorations[0].Position, (Vector2Int{10, -20}));
    EXPECT_EQ(world.Decorations[1].Link, "deco_rock");

    // The first chest element counts; each reward is its element's first attribute.
    EXPECT_EQ(world.Chest.Position, (Vector2Int{880, 70}));
    // The second chest offers 99 questions, so a parser that let the last chest win would fail
    // here.
    EXPECT_EQ(world.Chest.QuestionsReward, 10);
    EXPECT_EQ(world.Chest.DefinitionsReward, 2);
    // The letter element carries x="3" and y="99"; the name of the attribute is ignored and its
    // position decides.
    EXPECT_EQ(world.Chest.LettersReward, 3);
    EXPECT_EQ(world.Chest.BombsReward, 1);

    ASSERT_EQ(world.Levels.size(), 2u);
    const auto& first = *world.Levels[0];
    EXPECT_EQ(first.Id, "level_1");
    EXPECT_EQ(first.RewardType, Currency::Questions);
    EXPECT_EQ(first.RewardQuantity, 5);
    EXPECT_EQ(first.GetLevelType(), LevelType::Step1);
    EXPECT_EQ(first.Position, (Vector2Int{512, 720}));
    ASSERT_EQ(first.GridLinks.size(), 2u);
    EXPECT_EQ(first.GridLinks[0].Id, "g1");
    EXPECT_EQ(first.GridLinks[0].LevelClassName, "Step1");
    EXPECT_EQ(first.GridLinks[0].Link, "A1_01");
    EXPECT_EQ(first.GridLinks[1].Link, "A1_01b");
    EXPECT_EQ(first.GridLinks[1].Difficulty, 3);
    // Parsing yields links to grids, not the grids themselves.
    EXPECT_TRUE(first.Grids.empty());

    const auto& second = *world.Levels[1];
    // An unknown reward name and an unreadable quantity are tolerated as None and 0. That leniency
    // is narrow: the failure table shows that a missing rewardQuantity or a posX that is no
    // integer throws.
    EXPECT_EQ(second.RewardType, Currency::None);
    EXPECT_EQ(second.RewardQuantity, 0);  // not an integer
    EXPECT_TRUE(second.GridLinks.empty());
    EXPECT_TRUE(second.GetGrids().empty());

    EXPECT_EQ(config->Worlds[1]->Id, "B1");
    EXPECT_TRUE(config->RemoteWorlds.empty());
}

TEST(AppConfigXmlParserTest, CommentsChangeNothing) {
    std::string stripped = Catalogue;
    for (auto at = stripped.find("<!--"); at != std::string::npos; at = stripped.find("<!--")) {
        // Erases from the opening mark through the closing one, whose length is the 3. With a
        // comment opening at 10 and "-->" found at 17, the count is 17 + 3 - 10 = 10 characters.
        // Each comment in the catalogue has to be closed, or the count would wrap around.
        stripped.erase(at, stripped.find("-->", at) + 3 - at);
    }
    const auto a = AppConfigXmlParser::Parse(Catalogue);
    const auto b = AppConfigXmlParser::Parse(stripped);
    // The lines below index the first world of both results, hence an assertion rather than an
    // expectation.
    ASSERT_EQ(a->Worlds.size(), b->Worlds.size());
    EXPECT_EQ(a->Worlds[0]->Levels.size(), b->Worlds[0]->Levels.size());
    EXPECT_EQ(a->Worlds[0]->Levels[0]->GridLinks.size(), b->Worlds[0]->Levels[0]->GridLinks.size());
    EXPECT_EQ(a->Achievements.size(), b->Achievements.size());
}

TEST(AppConfigXmlParserTest, MissingOrBadRequiredPartsFail) {
    // This chest is complete, so a case that uses it fails for its own defect and not for the
    // chest.
    const std::string chest =
        R"(<chest posX="1" posY="1"><questions v="0"/><definition v="0"/><letter v="0"/><bomb v="0"/></chest>)";
    // The level element is left open: a case appends its children and the closing tag.
    const std::string level =
        R"(<level id="level_1" reward="bomb" rewardQuantity="1" type="Step1" posX="1" posY="2">)";
    const auto world = [&](const std::string& inner) {
        return "<r><world id=\"A1\">" + inner + "</world></r>";
    };
    // The world helper supplies an id, so the case without one spells out its own document. The
    // last two rows set a limit to the tolerance for comments: stray text between levels or grid
    // links is an error.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"malformed XML", "<r><world id=\"A1\"></r>"},
        {"exploit without title", R"(<r><exploit id="a" type="mot" quantity="1" condition="c"/></r>)"},
        {"exploit quantity not an integer",
         R"(<r><exploit id="a" type="mot" quantity="1.5" title="t" condition="c"/></r>)"},
        {"world without id", "<r><world><decos/>" + chest + "<levels/></world></r>"},
        {"world without decos", world(chest + "<levels/>")},
        {"world without chest", world("<decos/><levels/>")},
        {"world without levels", world("<decos/>" + chest)},
        {"deco without link", world(R"(<decos><d posX="1" posY="2"/></decos>)" + chest + "<levels/>")},
        {"chest without bomb",
         world(
             R"(<decos/><chest posX="1" posY="1"><questions v="0"/><definition v="0"/><letter v="0"/></chest><levels/>)")},
        {"chest reward without attribute",
         world(
             R"(<decos/><chest posX="1" posY="1"><questions/><definition v="0"/><letter v="0"/><bomb v="0"/></chest><levels/>)")},
        {"chest without posY",
         world(
             R"(<decos/><chest posX="1"><questions v="0"/><definition v="0"/><letter v="0"/><bomb v="0"/></chest><levels/>)")},
        {"level without rewardQuantity",
         world("<decos/>" + chest +
               R"(<levels><level id="l" reward="bomb" type="Step1" posX="1" posY="2"/></levels>)")},
        {"level posX not an integer",
         world(
             "<decos/>" + chest +
             R"(<levels><level id="l" reward="bomb" rewardQuantity="1" type="Step1" posX="x" posY="2"/></levels>)")},
        {"grid link without difficulty",
         world("<decos/>" + chest + "<levels>" + level +
               R"(<g id="g" levelClassName="S" link="k"/></level></levels>)")},
        {"text among levels", world("<decos/>" + chest + "<levels>oops</levels>")},
        {"text among grid links", world("<decos/>" + chest + "<levels>" + level + "text</level></levels>")},
    };
    for (const auto& [name, xml] : cases) {
        // Another exception type would fail the case too; callers may count on
        // std::invalid_argument even for malformed XML.
        EXPECT_THROW(AppConfigXmlParser::Parse(xml), std::invalid_argument) << name;
    }
}

TEST(AppConfigXmlParserTest, ReadsTheShippedCatalogue) {
    std::ifstream file(std::string(VEXO_SOURCE_DIR) + "/content/app-config.xml");
    ASSERT_TRUE(file) << "content/app-config.xml";
    std::stringstream text;
    text << file.rdbuf();
    const auto config = AppConfigXmlParser::Parse(text.str());
    // Without these two checks an empty result would pass, since the loops below would have
    // nothing to look at.
    EXPECT_FALSE(config->Worlds.empty());
    EXPECT_FALSE(config->Achievements.empty());
    for (const auto& world : config->Worlds) {
        for (const auto& level : world->Levels) {
            EXPECT_NE(level->GetLevelType(), LevelType::Unknown) << level->Id;
            EXPECT_FALSE(level->GridLinks.empty()) << level->Id;
        }
    }
}

}  // namespace
}  // namespace Vexo

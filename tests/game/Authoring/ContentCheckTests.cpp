/*
 * Tests the content tools from reading sources to writing assets. Most of it rests on Fixture, a
 * tiny sound content set that passes CheckContent; a table then spoils one thing at a time and
 * looks for the expected problem. Smaller tests cover typography, text folding, language files,
 * broken sources and the search for text keys in code. Two tests use the real content and
 * dictionaries, so they depend on the source tree and on installed dictionary files. The last
 * group builds assets from Fixture in a temporary folder and counts which files are rewritten.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "content/lib/CodeKeys.h"
#include "content/lib/ContentAssets.h"
#include "content/lib/ContentCheck.h"
#include "content/lib/ContentSources.h"
#include "content/lib/Dictionaries.h"
#include "content/lib/FrenchTypography.h"
#include "content/lib/ShippedRules.h"
#include "content/lib/TextFolding.h"
#include "engine/data/Json.h"
#include "game/Models/Achievement.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo::Authoring {
namespace {

// A spell checker that knows exactly the words it was given.
class ListSpeller final : public ISpellChecker {
public:
    explicit ListSpeller(std::set<std::string> words) : words_(std::move(words)) {}
    // The match is exact, capitals included: with "Oui" and "non" in the list, "oui" is unknown.
    bool IsKnown(const std::string& word) const override { return words_.contains(word); }

private:
    std::set<std::string> words_;
};

// Columns and lines count from 1, and the position is that of the first letter. "H" runs across
// and "V" runs down.
std::shared_ptr<GridWord> Word(std::string mot, int col, int line, std::string direction, std::string def) {
    return std::make_shared<GridWord>(std::move(mot), col, line, std::move(direction), std::move(def), "");
}

// An answer for each letter of the fixture, none of them a word of its grid.
const std::map<std::string, std::string>& Answers() {
    // The lower-case "h" serves the case about a question filed under the wrong case. "Âne" under
    // A shows that an accented initial counts as its plain letter.
    static const std::map<std::string, std::string> answers{
        {"C", "Cygne"}, {"H", "Hibou"}, {"A", "Âne"},    {"T", "Tigre"},
        {"I", "Ibis"},  {"E", "Émeu"},  {"N", "Nandou"}, {"h", "hibou"},
    };
    return answers;
}

std::shared_ptr<Question> QuestionFor(std::string letter) {
    auto q = std::make_shared<Question>();
    q->Letter = std::move(letter);
    q->QuestionText = "Animal";
    // A letter without an entry throws here, so a new letter in the fixture's words needs an
    // answer above.
    q->Response = Answers().at(q->Letter);
    return q;
}

// A sellable catalogue: a questions pack, a bomb pack, the promotion pack, and a promotion
// variant of the questions pack.
std::shared_ptr<ShopContent> SoundShop() {
    auto shop = std::make_shared<ShopContent>();
    const auto add = [&](std::string key, std::shared_ptr<ShopItem> item, bool regular) {
        // The id must be set before the item is moved into its source two lines below. It equals
        // the key, which is the agreement that the duplicate id case breaks.
        item->id = key;
        (regular ? shop->config.shopItems : shop->config.promoItems).push_back(key);
        shop->items.push_back(ShopItemSource{key, "", std::move(item), ""});
    };
    // The flag selects the list: true for the regular shop, false for the promotions. The case
    // without a questions item depends on the variant below being in the second list.
    add("questions_30", std::make_shared<ShopQuestionsPack>(), true);
    auto bomb = std::make_shared<ShopBonusPack>();
    bomb->bonusType = BonusType::Bomb;
    add("bonus_bomb", bomb, true);
    add("pack_promo", std::make_shared<ShopPromoPack>(), true);
    add("questions_30_promo", std::make_shared<ShopQuestionsPack>(), false);
    return shop;
}

// Returns a reference into the items, so a case can alter an entry in place; adding items
// afterwards may invalidate it. An unknown key throws, which keeps a mistyped case from spoiling
// nothing.
ShopItemSource& ShopSource(ShopContent& shop, std::string_view key) {
    for (auto& source : shop.items)
        if (source.key == key) return source;
    throw std::out_of_range(std::string(key));
}

// One world, one level, one grid: CHAT across and CHIEN down from the same C.
struct Fixture {
    // The members are open so that a case can change them before Check reads them.
    ContentSet content;
    std::set<std::string> codeKeys{"STEP1_GO"};
    std::set<std::string> allowed{"Vexo"};

    Fixture() {
        // The letter list is in lower case while the questions stand under capitals, and this
        // content must pass: the list's case is not held against it, whereas that of a question
        // is.
        content.grids["g1"] = std::make_shared<Grid>(
            std::vector{Word("CHAT", 1, 1, "H", "Animal"), Word("CHIEN", 1, 1, "V", "Animal")}, "Animal",
            std::vector<std::string>{"c", "h"});
        // These are the distinct letters of CHAT and CHIEN. Their order fixes the numbers in the
        // reported places: index 0 is "question 1 (C)" and index 1 is "question 2 (H)".
        for (const char* letter : {"C", "H", "A", "T", "I", "E", "N"}) {
            content.questions.push_back(QuestionFor(letter));
        }
        auto level = std::make_shared<Level>();
        level->Id = "level_1";
        // Step1 is a type whose grids ask questions, so the answers are compared with the grid's
        // words; Step2 turns that comparison off.
        level->Type = "Step1";
        level->GridLinks.push_back(GridLink{"g1", "Step1", "g1", 1});
        // The asset test expects this position again as the level's entry in the world layout.
        level->Position = {300, 500};
        auto world = std::make_shared<World>();
        world->Id = "A1";
        world->Levels.push_back(level);
        content.appConfig = std::make_shared<AppConfig>();
        content.appConfig->Worlds.push_back(world);
        // Sound only if the tags and the _VAL_ placeholder are left out of the spelling check and
        // Vexo is let through by the allowed words, since the speller does not list it.
        content.languages.push_back(
            {"French", {{"STEP1_GO", "<FONT COLOR=\"#FF0000\">Vexo</FONT> _VAL_ Animal"}}});
        content.shop = SoundShop();
    }

    Grid& OnlyGrid() { return *content.grids.at("g1"); }

    std::vector<ContentProblem> Check() const {
        // The rules hold plain pointers to the word list and the speller, so both must live
        // through the check. As static locals they do, and they are built once for all the cases.
        static const FoldedWordList words = FoldedWordList::FromWords({"chat", "chien", "chât"});
        static const ListSpeller speller = [] {
            std::set<std::string> known{"Animal", "Chat", "Chien", "l’eau", "l'eau", "Oui", "non"};
            // Adds the answers from the same map the questions use, so a new answer there needs no
            // second entry here.
            for (const auto& [letter, answer] : Answers()) known.insert(answer);
            return ListSpeller(known);
        }();
        ContentCheckRules rules;
        rules.gridWords = &words;
        rules.spelling = &speller;
        rules.allowedWords = allowed;
        rules.codeKeys = codeKeys;
        return CheckContent(content, rules);
    }
};

TEST(ContentCheck, PassesSoundContent) {
    Fixture fixture;
    const auto problems = fixture.Check();
    for (const auto& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
}

// One row of the table: spoil edits a fresh sound fixture, and kind and where say which problem
// must follow. The place is matched as a part of the reported one, so it can be shorter.
struct BadContentCase {
    const char* name;
    std::function<void(Fixture&)> spoil;
    ContentProblemKind kind;
    const char* where;
};

class ContentCheckFailsOn : public ::testing::TestWithParam<BadContentCase> {};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadContentCase& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(ContentCheckFailsOn, EachKindOfBadContent) {
    Fixture fixture;
    GetParam().spoil(fixture);
    const auto problems = fixture.Check();
    // A spoilt word can spoil more than one rule (an X nobody asks about); the one under test
    // must be among them.
    const bool found = std::any_of(problems.begin(), problems.end(), [](const ContentProblem& p) {
        // Kind and place must match on the same problem: the right kind reported elsewhere does
        // not count.
        return p.kind == GetParam().kind && p.where.find(GetParam().where) != std::string::npos;
    });
    std::string all;
    for (const auto& problem : problems) {
        all += problem.ToString() + "\n";
    }
    EXPECT_TRUE(found) << "found instead:\n" << all;
}

// Swaps the whole grid under the same id, so the level's link still holds. The letter list shrinks
// to C, which the words of the cases still contain.
void ReplaceWords(Fixture& f, std::vector<std::shared_ptr<GridWord>> words) {
    f.content.grids["g1"] = std::make_shared<Grid>(std::move(words), "Animal", std::vector<std::string>{"C"});
}

// The last argument turns each name into part of a test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentCheckFailsOn,
    ::testing::Values(
        // CHIEN down from line 5 ends on line 9 of an 8-line board.
        BadContentCase{
            "WordBelowTheBoard",
            [](Fixture& f) {
                ReplaceWords(f, {Word("CHAT", 1, 5, "H", "Animal"), Word("CHIEN", 1, 5, "V", "Animal")});
            },
            ContentProblemKind::WordOutsideBoard, "word CHIEN"},
        BadContentCase{
            "WordPastTheRightEdge",
            [](Fixture& f) {
                // CHAT from column 7 needs columns 7 to 10, while CHIEN runs down within column 7,
                // so the width of the board concerns CHAT alone.
                ReplaceWords(f, {Word("CHAT", 7, 1, "H", "Animal"), Word("CHIEN", 7, 1, "V", "Animal")});
            },
            ContentProblemKind::WordOutsideBoard, "word CHAT"},
        BadContentCase{
            "WordWithoutDirection",
            [](Fixture& f) {
                // A word with neither direction has no cells to place, and that is reported under
                // the same kind as a word off the board.
                ReplaceWords(f, {Word("CHAT", 1, 1, "H", "Animal"), Word("CHIEN", 1, 1, "", "Animal")});
            },
            ContentProblemKind::WordOutsideBoard, "word CHIEN"},
        // CHIEN down from column 2 meets the H of CHAT with its C.
        BadContentCase{
            "CrossingOfDifferentLetters",
            [](Fixture& f) {
                // The mismatch is reported on CHIEN, the later of the two words in the list.
                ReplaceWords(f, {Word("CHAT", 1, 1, "H", "Animal"), Word("CHIEN", 2, 1, "V", "Animal")});
            },
            ContentProblemKind::CrossingMismatch, "word CHIEN"},
        BadContentCase{
            "AccentedLetter",
            [](Fixture& f) {
                // The word list folds accents away, so it could not catch this one; the alphabet
                // rule for grid words does.
                ReplaceWords(f, {Word("CHÂT", 1, 1, "H", "Animal"), Word("CHIEN", 1, 1, "V", "Animal")});
            },
            ContentProblemKind::LetterOutsideAlphabet, "word CHÂT"},
        BadContentCase{
            "WordNotFrench",
            [](Fixture& f) {
                ReplaceWords(f, {Word("CHAX", 1, 1, "H", "Animal"), Word("CHIEN", 1, 1, "V", "Animal")});
            },
            ContentProblemKind::WordNotInWordList, "word CHAX"},
        BadContentCase{
            "MisspeltDefinition",
            [](Fixture& f) {
                ReplaceWords(f, {Word("CHAT", 1, 1, "H", "Animall"), Word("CHIEN", 1, 1, "V", "Animal")});
            },
            ContentProblemKind::UnknownFrenchWord, "word CHAT, definition"},
        BadContentCase{"MisspeltQuestion",
                       [](Fixture& f) { f.content.questions[0]->QuestionText = "Animol"; },
                       ContentProblemKind::UnknownFrenchWord, "question 1 (C)"},
        BadContentCase{
            "MisspeltText",
            [](Fixture& f) { f.content.languages[0].entries[0].second = "<FONT SIZE=\"30\">Anymal</FONT>"; },
            ContentProblemKind::UnknownFrenchWord, "French, STEP1_GO"},
        BadContentCase{
            "LinkToAMissingGrid",
            [](Fixture& f) { f.content.appConfig->Worlds[0]->Levels[0]->GridLinks[0].Link = "g2"; },
            ContentProblemKind::MissingGrid, "level_1"},
        BadContentCase{"DateAchievementOfTwoVisits",
                       [](Fixture& f) {
                           // The parser itself accepts a date achievement with a quantity of 2, as
                           // its own tests show, so this check is where such an entry is stopped.
                           auto achievement = std::make_shared<Achievement>();
                           achievement->Id = "date_noel";
                           achievement->Type = "date";
                           achievement->Quantity = 2;
                           achievement->Title = "Noël";
                           achievement->Condition = "Viens jouer à Noël.";
                           achievement->Date1 = "24/12";
                           achievement->Date2 = "26/12";
                           f.content.appConfig->Achievements.push_back(achievement);
                       },
                       ContentProblemKind::AchievementQuantity, "achievement date_noel"},
        BadContentCase{"LevelWithoutGrid",
                       [](Fixture& f) { f.content.appConfig->Worlds[0]->Levels[0]->GridLinks.clear(); },
                       ContentProblemKind::MissingGrid, "level_1"},
        // T stands only in a word: the round asks for it once the letter list is used up.
        BadContentCase{
            "WordLetterWithoutQuestion",
            [](Fixture& f) { std::erase_if(f.content.questions, [](auto& q) { return q->Letter == "T"; }); },
            ContentProblemKind::LetterWithoutQuestion, "grid g1"},
        BadContentCase{"QuestionOfTheWrongCase",
                       [](Fixture& f) {
                           // A question for H exists after this, but under "h". Question letters
                           // are compared with case, so the H of both words counts as unasked.
                           std::erase_if(f.content.questions, [](auto& q) { return q->Letter == "H"; });
                           f.content.questions.push_back(QuestionFor("h"));
                       },
                       ContentProblemKind::LetterWithoutQuestion, "grid g1"},
        BadContentCase{"KeyWithoutText", [](Fixture& f) { f.codeKeys.insert("UI_QUIT"); },
                       ContentProblemKind::MissingTextKey, "French, UI_QUIT"},
        BadContentCase{"TypographyOfAText",
                       [](Fixture& f) { f.content.languages[0].entries[0].second = "Animal !"; },
                       ContentProblemKind::Typography, "French, STEP1_GO"},
        BadContentCase{
            "TypographyOfADefinition",
            [](Fixture& f) {
                // Three full stops stand where the typography rules want the single ellipsis
                // character; the word itself is spelt correctly.
                ReplaceWords(f, {Word("CHAT", 1, 1, "H", "Animal..."), Word("CHIEN", 1, 1, "V", "Animal")});
            },
            ContentProblemKind::Typography, "word CHAT, definition"},
        BadContentCase{"AnswerOfAnotherLetter",
                       [](Fixture& f) { f.content.questions[1]->Response = "Cygne"; },
                       ContentProblemKind::AnswerLetterMismatch, "question 2 (H)"},
        // Accents, case and hyphens aside, « Chât » is the grid's CHAT.
        BadContentCase{"AnswerThatIsAWordOfTheLevelsGrid",
                       [](Fixture& f) { f.content.questions[0]->Response = "Chât"; },
                       ContentProblemKind::AnswerIsGridWord, "question 1 (C), world A1, level_1"},
        BadContentCase{
            "ShopIdTwice",
            [](Fixture& f) { ShopSource(*f.content.shop, "questions_30_promo").item->id = "questions_30"; },
            ContentProblemKind::ShopCatalogue, "ShopConfig, questions_30_promo"},
        BadContentCase{"ShopKeyListedTwice",
                       [](Fixture& f) { f.content.shop->config.shopItems.push_back("bonus_bomb"); },
                       ContentProblemKind::ShopCatalogue, "ShopConfig, bonus_bomb"},
        BadContentCase{"ShopKeyWithoutItem",
                       [](Fixture& f) { f.content.shop->config.promoItems.push_back("bonus_gone"); },
                       ContentProblemKind::ShopCatalogue, "ShopConfig, bonus_gone"},
        BadContentCase{
            "BonusTypeNone",
            [](Fixture& f) {
                // The cast is unchecked at run time, so the key has to name an item that SoundShop
                // created as a ShopBonusPack.
                static_cast<ShopBonusPack&>(*ShopSource(*f.content.shop, "bonus_bomb").item).bonusType =
                    BonusType::None;
            },
            ContentProblemKind::ShopCatalogue, "ShopConfig, bonus_bomb"},
        BadContentCase{
            "BonusTypeAboveAllThree",
            [](Fixture& f) {
                // An enum can hold a number that matches no accepted value, so the check has to
                // refuse more than None.
                static_cast<ShopBonusPack&>(*ShopSource(*f.content.shop, "bonus_bomb").item).bonusType =
                    static_cast<BonusType>(8);
            },
            ContentProblemKind::ShopCatalogue, "ShopConfig, bonus_bomb"},
        // A questions item only among the promotions is none the shortage popups can sell.
        BadContentCase{"NoQuestionsItem",
                       [](Fixture& f) { std::erase(f.content.shop->config.shopItems, "questions_30"); },
                       ContentProblemKind::ShopCatalogue, "ShopConfig"},
        BadContentCase{"NoPromotionPack",
                       [](Fixture& f) { std::erase(f.content.shop->config.shopItems, "pack_promo"); },
                       ContentProblemKind::ShopCatalogue, "ShopConfig"},
        BadContentCase{"PromotionPackOfAnotherKind",
                       [](Fixture& f) {
                           ShopSource(*f.content.shop, "pack_promo").item =
                               std::make_shared<ShopQuestionsPack>();
                           // The replacement comes without an id. Giving it the old one back
                           // leaves the kind of the item as the single fault.
                           ShopSource(*f.content.shop, "pack_promo").item->id = "pack_promo";
                       },
                       ContentProblemKind::ShopCatalogue, "ShopConfig"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentCheck, AnswersAreComparedOnlyWithTheGridsThatAskQuestions) {
    Fixture fixture;
    // Chien is a word of the grid but also a wrong-letter-free answer for C, so nothing except the
    // comparison with the grid can object to it.
    fixture.content.questions[0]->Response = "Chien";
    fixture.content.appConfig->Worlds[0]->Levels[0]->Type = "Step2";
    EXPECT_TRUE(fixture.Check().empty()) << "a card grid asks no question";
    // The same content under the other type gives exactly one problem, which shows that the type
    // alone made the difference above.
    fixture.content.appConfig->Worlds[0]->Levels[0]->Type = "Step1";
    const auto problems = fixture.Check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, ContentProblemKind::AnswerIsGridWord);
}

TEST(FrenchTypography, CatchesEachRuleAndPassesRightText) {
    struct Case {
        const char* text;
        const char* rule;  // part of the fault's wording; null when the text is right
    };
    // The right texts mark the exceptions: the colon in 10:30 takes no space, "?!" takes one
    // before the pair, and colours or percentages inside tags are ignored. Either kind of no-break
    // space may group the digits of a number. The wrong texts then break the rules, some with an
    // ordinary space, some with none and one with the other no-break space.
    const Case cases[] = {
        {"Bravo\u202F! Une question\u202F? Oui\u202F; non.", nullptr},
        {"Score\u00A0: _VALSCORE_ et 78\u00A0% de l\u2019air, à 10:30.", nullptr},
        {"Le mont Everest culmine à 8\u00A0849 mètres, 10\u202F000 fois rien.", nullptr},
        {"La réponse était «\u00A0_VAL_\u00A0»\u202F!", nullptr},
        {"Quoi\u202F?! Et alors\u2026\u202F!", nullptr},
        {"<FONT COLOR=\"#2A9D8F\">_VAL_</FONT>\u202F!", nullptr},
        {"<size=125%>Oui</size>", nullptr},
        {"Bravo !", "U+202F"},
        {"Bravo!", "U+202F"},
        {"Une question\u00A0?", "U+202F"},
        {"Oui ; non", "U+202F"},
        {"Score : 10", "U+00A0"},
        {"78 % de l\u2019air", "U+00A0"},
        {"78% de l\u2019air", "U+00A0"},
        {"8 849 mètres", "groups of a number"},
        {"10000 mètres", "groups of three"},
        {"la réponse était \"_VAL_\"", "straight quotes"},
        {"la réponse était « _VAL_ »", "after « « »"},
        {"la réponse était «\u00A0_VAL_ »", "before « » »"},
        {"l'eau", "apostrophe"},
        {"Temps écoulé...", "ellipsis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto faults = FindTypographyFaults(c.text);
        if (!c.rule) {
            // A right text must give no fault at all, so each one found is reported by its
            // wording.
            for (const auto& fault : faults) ADD_FAILURE() << fault;
            continue;
        }
        ASSERT_FALSE(faults.empty());
        // Only the first fault is compared, so a text that breaks several rules must name the one
        // under test first.
        EXPECT_NE(faults.front().find(c.rule), std::string::npos) << faults.front();
    }
}

TEST(TextFolding, FoldsFrenchLettersToPlainCapitals) {
    // A ligature opens into two letters, so "cœur" becomes the five of COEUR. A character that
    // cannot become plain capitals voids the whole result instead of being skipped, and an empty
    // text has no result either.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"élève", "ELEVE"}, {"Noël", "NOEL"},         {"cœur", "COEUR"},     {"garçon", "GARCON"},
        {"CHAT", "CHAT"},   {"straße", std::nullopt}, {"a-b", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(FoldToPlainCapitals(text), plain) << text;
    }
}

TEST(TextFolding, SplitsWordsKeepingElisionsAndCompounds) {
    // Apostrophes and hyphens inside a word hold it together. A hyphen standing alone, the number
    // 78 and the punctuation yield no words.
    EXPECT_EQ(SplitWords("L'eau, c'est 78 % de la basse-cour - non ?"),
              (std::vector<std::string>{"L'eau", "c'est", "de", "la", "basse-cour", "non"}));
    // Stripping comes first, or names and attributes from the tags and the placeholders would
    // reach the speller as words.
    EXPECT_EQ(SplitWords(StripMarkupAndPlaceholders(
                  "<FONT COLOR=\"#E63946\">_VAL_ bonus</FONT> au lieu de _VAL2_ !")),
              (std::vector<std::string>{"bonus", "au", "lieu", "de"}));
    EXPECT_EQ(SplitWords(StripMarkupAndPlaceholders("<color=#FF0000>Cadeau</color> <size=125%>x</size>")),
              (std::vector<std::string>{"Cadeau", "x"}));
}

TEST(ContentSources, LanguageFileIsReadAsTheGameReadsItAndNamedByItsLanguage) {
    const auto folder = std::filesystem::temp_directory_path() / "vexo_content_language_test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "French.xml";
    {
        // The inner block closes the stream, so the text is on disk before the file is read.
        std::ofstream out(file);
        out << "<r><string name=\"A\"><![CDATA[<FONT SIZE=\"30\">Oui</FONT>]]></string><string "
               "name=\"B\">Non</string></r>";
    }
    const auto texts = ReadLanguageFile(file);
    EXPECT_EQ(texts.language, "French");
    ASSERT_EQ(texts.entries.size(), 2u);
    // The markup is converted on reading: the FONT tag with SIZE 30 comes out as a size of 125%,
    // so later checks see the converted form.
    EXPECT_EQ(texts.entries[0].second, "<size=125%>Oui</size>");
    {
        std::ofstream out(file);
        // Opening the file again replaces its content. The two entries share a name, which is an
        // error and not a case of the last one winning.
        out << "<r><string name=\"A\">Oui</string><string name=\"A\">Non</string></r>";
    }
    EXPECT_THROW(ReadLanguageFile(file), ContentReadError);
    // The XML is well formed, so what is refused is the file name, which stands for no known
    // language.
    std::ofstream(folder / "Klingon.xml") << "<r/>";
    EXPECT_THROW(ReadLanguageFile(folder / "Klingon.xml"), ContentReadError);
    std::filesystem::remove_all(folder);
}

// A broken source stops the tool with the file to mend, whatever the reader threw.
TEST(ContentSources, ABrokenSourceNamesItsFile) {
    const auto folder = std::filesystem::temp_directory_path() / "vexo_content_broken_test";
    std::filesystem::create_directories(folder / "grids");
    // The JSON breaks off inside the array; the catalogue on the next line is well-formed XML but
    // its world has no id. A syntax fault and a content fault must both end in the same error
    // type.
    std::ofstream(folder / "grids" / "A1_01.json") << "{\"words\": [";
    std::ofstream(folder / "app-config.xml") << "<appConfig><world/></appConfig>";
    for (const auto& [read, file] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { ReadGrids(folder / "grids"); }, "A1_01.json"},
             {[&] { ReadContent(ContentLayout{folder}); }, "app-config.xml"},
         }) {
        try {
            read();
            // Records the failure without leaving the loop, so the second reader is still tried.
            // An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "no error for " << file;
        } catch (const ContentReadError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(CodeKeys, FindsLiteralsAndTemplateKeysButNotConstants) {
    const auto root = std::filesystem::temp_directory_path() / "vexo_code_keys_test";
    std::filesystem::create_directories(root / "src");
    std::filesystem::create_directories(root / "templates");
    {
        // The three strings differ in purpose: STEP1_GO must be found, the log text does not have
        // the form of a key, and STATUS_TEST has that form but must be left out.
        std::ofstream(root / "src" / "A.cpp")
            << "Show(\"STEP1_GO\"); Log(\"[A] not_a_key\"); X(\"STATUS_TEST\");";
        std::ofstream(root / "templates" / "View.json") << "{\"fieldKey\": \"UI_OK\"}";
    }
    // UI_OK comes from the template and STEP1_GO from the code, so both folders contribute to one
    // set.
    EXPECT_EQ(FindTextKeys(root / "src", root / "templates", NonTextConstants()),
              (std::set<std::string>{"STEP1_GO", "UI_OK"}));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Vexo::Authoring

namespace Vexo::Authoring {
namespace {

// What ships must pass the same check the build runs.
TEST(ShippedContent, PassesTheContentCheck) {
    const std::filesystem::path source = VEXO_SOURCE_DIR;
    const ContentLayout layout{source / "content"};
    const ContentSet content = ReadContent(layout);
    ASSERT_TRUE(content.appConfig);
    // The number of worlds is fixed here, so adding or removing one in the catalogue means
    // changing this line as well.
    EXPECT_EQ(content.appConfig->Worlds.size(), 2u);
    EXPECT_FALSE(content.grids.empty());

    ShippedRules::Sources sources;
    sources.allowedWords = layout.AllowedWords();
    // Text keys are looked for in the game code and the asset templates, so a key used in either
    // place needs a text in the content.
    sources.code = source / "src" / "game";
    sources.templates = source / "assets";
    const ShippedRules shipped(sources);
    for (const auto& problem : CheckContent(content, shipped.Rules())) {
        ADD_FAILURE() << problem.ToString();
    }
}

// The French dictionaries reject what the fake speller of the table stands in for.
TEST(ShippedContent, DictionariesKnowFrenchAndRejectNonsense) {
    // Loaded from the default location, so this test needs the dictionaries installed on the
    // machine that runs it. Lookups use the folded form, hence ELEVE and COEUR.
    const auto words = FoldedWordList::Load(FoldedWordList::DefaultPath);
    EXPECT_TRUE(words.Contains("ELEVE"));
    EXPECT_TRUE(words.Contains("COEUR"));
    EXPECT_FALSE(words.Contains("CHATX"));
    const HunspellChecker speller(HunspellChecker::DefaultAffix, HunspellChecker::DefaultDictionary);
    for (const char* known : {"l'eau", "basse-cour", "Athènes", "peut-être"}) {
        EXPECT_TRUE(speller.IsKnown(known)) << known;
    }
    // Vexo belongs here on purpose: the dictionary does not know it, so texts that use it depend
    // on the allowed words.
    for (const char* unknown : {"Vexo", "aniaml", "chevall"}) {
        EXPECT_FALSE(speller.IsKnown(unknown)) << unknown;
    }
}

}  // namespace
}  // namespace Vexo::Authoring

namespace Vexo::Authoring {
namespace {

class ContentAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("vexo_content_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "content" / "configs");
        // The catalogue in the built assets comes from the content set passed in, not from this
        // empty file: the test below finds world A1 although none stands here.
        std::ofstream(root / "content" / "app-config.xml") << "<appConfig/>";
        std::ofstream(root / "content" / "configs" / "GameplayConfig.json") << "{\"step2\": {\"timer\": 90}}";
        std::ofstream(root / "content" / "configs" / "GameStateConfig.json") << "{\"emptyGameState\": {}}";
        std::ofstream(root / "content" / "configs" / "MapViewPixelConfig.json") << "{}";
        std::ofstream(root / "content" / "configs" / "MapCameraConfig.json") << "{}";
        // The shipped world's entry lays out no levels: the catalogue gives their positions.
        std::ofstream(root / "content" / "configs" / "WorldsViewConfig.json")
            << R"({"worldInfos": [{"id": "A1", "archetypeData": {"chestPosition": {"x": 1, "y": 2}}}]})";
        WriteRateApp("androidMarket");
    }
    // Writes over the existing file, so a test can replace the valid key from SetUp with a wrong
    // one before building.
    void WriteRateApp(const char* androidKey) {
        std::ofstream(root / "content" / "configs" / "RateAppConfig.json")
            << "{\"" << androidKey << "\": \"https://a\", \"iosMarket\": \"https://i\"}";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(ContentAssetsTest, NumbersQuestionsKeysGridsAndRewritesOnlyWhatChanged) {
    Fixture fixture;
    fixture.content.shop.reset();  // this layout authors no shop catalogue
    const ContentLayout layout{root / "content"};
    auto files = BuildAssets(layout, fixture.content);

    std::map<std::string, Engine::JsonValue> json;
    // Indexes the built JSON by relative path. Nothing is on disk yet at this point, and a file
    // that was not built makes the at calls below throw.
    for (const auto& file : files) {
        if (file.relative.extension() == ".json") {
            json[file.relative.generic_string()] = Engine::Json::Parse(file.text);
        }
    }
    const auto& questions = json.at("configs/QuestionConfig.json")["questionDatas"];
    ASSERT_EQ(questions.size(), fixture.content.questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // Ids start at 1 and follow the order of the questions, the same numbering that the
        // content check uses in "question 1 (C)".
        EXPECT_EQ(questions[i]["Id"], static_cast<int>(i + 1));
    }
    const auto& grids = json.at("configs/GridsConfig.json")["Grids"];
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]["Id"], "g1");
    EXPECT_EQ(grids[0]["Grid"]["words"][1]["mot"], "CHIEN");
    EXPECT_EQ(json.at("configs/AppConfigConfig.json")["appConfig"]["Worlds"][0]["Id"], "A1");
    EXPECT_EQ(json.at("configs/GameplayConfig.json")["step2"]["timer"], 90);
    const auto& layout0 = json.at("configs/WorldsViewConfig.json")["worldInfos"][0]["archetypeData"];
    // The file in SetUp lists no level positions; this one is the position Fixture gives its
    // level.
    EXPECT_EQ(layout0["levelPositions"], Engine::Json::Parse(R"([{"x": 300, "y": 500}])"));
    // The layout file says 1, 2, but the catalogue wins: Fixture leaves its chest unset, which
    // comes out as 0, 0.
    EXPECT_EQ(layout0["chestPosition"], Engine::Json::Parse(R"({"x": 0, "y": 0})"))
        << "the catalogue's chest";

    const auto assets = root / "assets";
    std::filesystem::create_directories(assets);
    // Entries the tool does not own stay where they are; its own are replaced in place.
    std::ofstream(assets / "catalog.json")
        << R"({"assets": [{"key": "bad", "type": "AudioClip", "file": "sounds/bad.ogg", "labels": []},)"
        << R"( {"key": "GridsConfig", "type": "GridsConfig", "file": "old.json", "labels": []}]})";
    // The extra one is catalog.json, which changes along with the first write of the assets.
    EXPECT_EQ(WriteAssets(assets, files), static_cast<int>(files.size()) + 1);
    const auto index = Engine::Json::Parse(ReadTextFile(assets / "catalog.json"))["assets"];
    // The old GridsConfig entry is reused, so the index holds one entry per built file plus the
    // foreign sound. Both keep their places, 0 and 1.
    ASSERT_EQ(index.size(), files.size() + 1);
    EXPECT_EQ(index[0]["key"], "bad");
    EXPECT_EQ(index[1]["file"], "configs/GridsConfig.json");
    // Writing the same files again touches nothing, the index included.
    EXPECT_EQ(WriteAssets(assets, files), 0);
    fixture.content.questions.pop_back();
    // Without its last question only QuestionConfig.json differs. The index lists paths and not
    // contents, so it stays as it is and the count is 1.
    EXPECT_EQ(WriteAssets(assets, BuildAssets(layout, fixture.content)), 1);
    EXPECT_FALSE(std::filesystem::exists(assets / "configs" / "QuestionConfig.json.tmp"));
}

// A misspelt key would be dropped by the record and the game would run on the default.
TEST_F(ContentAssetsTest, RefusesAConfigurationKeyItsRecordDoesNotKnow) {
    Fixture fixture;
    fixture.content.shop.reset();  // this layout authors no shop catalogue
    // One letter too many is enough. The rest of the layout stays valid, so the error can come
    // from this key alone.
    WriteRateApp("androidMarkett");
    try {
        BuildAssets(ContentLayout{root / "content"}, fixture.content);
        FAIL() << "no error";
    } catch (const ContentReadError& e) {
        // The message must give the path of the key inside the JSON, so that an author can find
        // the entry to mend.
        EXPECT_NE(std::string(e.what()).find("$.androidMarkett"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Vexo::Authoring

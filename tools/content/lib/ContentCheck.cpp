/*
 * Tests loaded content against rules and gathers what is wrong as a list of problems, without
 * stopping at the first. CheckContent builds a Checker, whose Run goes through grids, catalogue,
 * letters, questions, answers, languages and shop; each pass adds to one shared list through
 * Report. CheckText is the common path for prose, doing typography first and spelling after. Tests
 * whose basis is absent, such as a word list, a dictionary, a catalogue or a shop, are left out
 * rather than reported.
 */
#include "content/lib/ContentCheck.h"

#include <fmt/format.h>

#include "content/lib/FrenchTypography.h"
#include "content/lib/TextFolding.h"
#include "engine/text/Utf.h"
#include "game/Models/Achievement.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo::Authoring {

namespace {

// Serves as a map key: the defaulted comparison orders by column and then by line.
struct Cell {
    int column;
    int line;
    auto operator<=>(const Cell&) const = default;
};

class Checker {
public:
    Checker(const ContentSet& content, const ContentCheckRules& rules) : content_(content), rules_(rules) {}

    std::vector<ContentProblem> Run() {
        // No pass relies on the result of another, so their order only decides the order of the
        // report.
        for (const auto& [key, grid] : content_.grids) {
            CheckGrid(key, grid);
        }
        CheckCatalogue();
        CheckLetters();
        CheckQuestionTexts();
        CheckAnswersAgainstGrids();
        CheckLanguages();
        CheckShop();
        // A member is not moved implicitly on return, hence the explicit move. It gives the list
        // away, so a Checker is good for one Run.
        return std::move(problems_);
    }

private:
    void Report(ContentProblemKind kind, std::string where, std::string detail) {
        problems_.push_back({kind, std::move(where), std::move(detail)});
    }

    void CheckGrid(const std::string& key, const std::shared_ptr<Grid>& grid) {
        // A null grid is reported here and goes no further. Later passes meet the same entry again
        // and have to test for null themselves.
        if (!grid || grid->Words().empty()) {
            Report(ContentProblemKind::WordOutsideBoard, "grid " + key, "the grid has no words");
            return;
        }
        CheckText("grid " + key + ", theme", grid->Theme());
        std::map<Cell, std::pair<char16_t, std::string>> cells;
        for (const auto& word : grid->Words()) {
            const std::string text = Engine::Utf16ToUtf8(word->Word());
            const std::string where = "grid " + key + ", word " + text;
            CheckText(where + ", definition", word->Definition());
            CheckText(where + ", second definition", word->Definition2());
            // Only a word that passes the alphabet is looked up in the word list, so a stray
            // character is reported once and not a second time as an unknown word.
            const bool typeable = CheckAlphabet(where, word->Word());
            if (typeable && rules_.gridWords && !rules_.gridWords->Contains(text)) {
                Report(ContentProblemKind::WordNotInWordList, where, "not in the French word list");
            }
            // A word that does not fit takes no part in the crossing test; its letters fill no
            // cells and cause no follow-up reports.
            if (!FitsBoard(where, *word)) {
                continue;
            }
            for (const auto& [position, letter] : word->GetLetters()) {
                const Cell cell{position.x, position.y};
                // When the cell is taken, emplace changes nothing and returns the earlier entry,
                // so later words are all compared with the first one.
                auto [it, added] = cells.emplace(cell, std::make_pair(letter, text));
                if (!added && it->second.first != letter) {
                    // Cells count from 0 and the message counts from 1, as the authored columns
                    // and lines do.
                    Report(ContentProblemKind::CrossingMismatch, where,
                           fmt::format("crosses {} at column {}, line {} with {} against {}",
                                       it->second.second, cell.column + 1, cell.line + 1,
                                       Engine::Utf16ToUtf8(std::u16string(1, letter)),
                                       Engine::Utf16ToUtf8(std::u16string(1, it->second.first))));
                }
            }
        }
    }

    bool CheckAlphabet(const std::string& where, const std::u16string& word) {
        if (word.empty()) {
            Report(ContentProblemKind::LetterOutsideAlphabet, where, "the word is empty");
            return false;
        }
        for (char16_t c : word) {
            // Lower-case and accented letters fail as well: É is U+00C9, which lies above Z. Only
            // the first offending character of a word is reported.
            if (c < u'A' || c > u'Z') {
                Report(ContentProblemKind::LetterOutsideAlphabet, where,
                       "\"" + Engine::Utf16ToUtf8(std::u16string(1, c)) + "\" is not one of the 26 keys A-Z");
                return false;
            }
        }
        return true;
    }

    bool FitsBoard(const std::string& where, const GridWord& word) {
        // This has to come before the extents, which would treat an unknown direction as vertical.
        if (word.Direction() == Direction::Unknown) {
            Report(ContentProblemKind::WordOutsideBoard, where, "direction \"H\" or \"V\" is missing");
            return false;
        }
        const int length = static_cast<int>(word.Word().size());
        const bool horizontal = word.Direction() == Direction::Horizontal;
        // The end is inclusive, hence the minus one. A horizontal word of 5 letters at column 8
        // ends at column 12: a board of 12 columns holds it, one of 11 does not. Its line stays
        // the same.
        const int lastColumn = word.Column() + (horizontal ? length - 1 : 0);
        const int lastLine = word.Line() + (horizontal ? 0 : length - 1);
        if (word.Column() < 1 || word.Line() < 1 || lastColumn > rules_.boardColumns ||
            lastLine > rules_.boardLines) {
            Report(ContentProblemKind::WordOutsideBoard, where,
                   fmt::format("runs from column {}, line {} to column {}, line {}; the board is {} x {}",
                               word.Column(), word.Line(), lastColumn, lastLine, rules_.boardColumns,
                               rules_.boardLines));
            return false;
        }
        return true;
    }

    void CheckCatalogue() {
        if (!content_.appConfig) {
            // Having no catalogue is not a problem in itself; there is simply nothing to go
            // through.
            return;
        }
        for (const auto& achievement : content_.appConfig->Achievements) {
            const std::string where = "achievement " + achievement->Id;
            CheckText(where + ", title", achievement->Title);
            CheckText(where + ", condition", achievement->Condition);
            // The main menu counts one step per visit on a day of the window, and a day's
            // visits after the first are as many steps: only one visit is a fair goal.
            if (achievement->GetAchievementType() == AchievementType::date && achievement->Quantity != 1) {
                Report(ContentProblemKind::AchievementQuantity, where,
                       fmt::format("a date achievement takes one visit, not {}", achievement->Quantity));
            }
        }
        for (const auto& world : content_.appConfig->Worlds) {
            for (const auto& level : world->Levels) {
                const std::string where = "world " + world->Id + ", " + level->Id;
                // Grids may sit in the level itself or be linked by key, and either one is enough.
                if (level->GridLinks.empty() && level->Grids.empty()) {
                    Report(ContentProblemKind::MissingGrid, where, "the level has no grid");
                }
                for (const auto& link : level->GridLinks) {
                    // Only the presence of the key matters here. A key that leads to a null grid
                    // is reported by CheckGrid.
                    if (!content_.grids.contains(link.Link)) {
                        Report(ContentProblemKind::MissingGrid, where,
                               "links the grid \"" + link.Link + "\", which does not exist");
                    }
                }
            }
        }
    }

    // The question round asks for the letters of a grid's letter list and, once those are
    // used up, for any letter of its words; each needs a question or the round has nothing
    // to show.
    void CheckLetters() {
        std::set<std::string> answered;
        for (const auto& question : content_.questions) {
            answered.insert(question->Letter);
        }
        // Shared by all grids, so a letter without a question is reported once, under the first
        // grid that needs it, and not again for each further grid.
        std::set<std::string> reported;
        for (const auto& [key, grid] : content_.grids) {
            if (!grid) {
                continue;
            }
            // A copy, because the letters of the words are appended to it below.
            std::vector<std::u16string> asked = grid->Letters();
            for (const auto& word : grid->Words()) {
                for (char16_t c : word->Word()) {
                    asked.emplace_back(1, c);
                }
            }
            for (const auto& letter : asked) {
                const std::string text = Engine::Utf16ToUtf8(letter);
                // The order of the two tests matters: only an unanswered letter may enter the set
                // of reported ones, and insert tells whether it is new.
                if (!answered.contains(text) && reported.insert(text).second) {
                    Report(ContentProblemKind::LetterWithoutQuestion, "grid " + key,
                           "no question answers the letter \"" + text + "\"");
                }
            }
        }
    }

    void CheckQuestionTexts() {
        for (std::size_t i = 0; i < content_.questions.size(); ++i) {
            const Question& q = *content_.questions[i];
            // Counting from 1 in list order gives the same number that BuildAssets assigns as the
            // question's Id, so a report can be matched with the asset.
            const std::string where = fmt::format("question {} ({})", i + 1, q.Letter);
            CheckText(where + ", category", q.Category);
            CheckText(where + ", question", q.QuestionText);
            CheckText(where + ", more", q.QuestionMoreText);
            CheckText(where + ", answer", q.Response);
            CheckText(where + ", explanation", q.ResponseExplain);
            // Only the first word of the answer counts here, with hyphens and apostrophes taken
            // out. If folding yields nothing, the answer cannot be compared with its letter and is
            // reported as a mismatch too.
            const auto plain = FoldToPlainCapitals(Squeezed(FirstWord(q.Response)));
            if (!plain || !plain->starts_with(q.Letter)) {
                Report(ContentProblemKind::AnswerLetterMismatch, where,
                       "the answer \"" + q.Response + "\" does not begin with " + q.Letter);
            }
        }
    }

    static std::string FirstWord(const std::string& text) {
        const auto words = SplitWords(text);
        return words.empty() ? std::string() : words.front();
    }

    // The round draws its questions by letter alone, so a question whose answer is a word of the
    // level's own grid hands that word to the player.
    void CheckAnswersAgainstGrids() {
        if (!content_.appConfig) {
            return;
        }
        for (const auto& world : content_.appConfig->Worlds) {
            for (const auto& level : world->Levels) {
                // Only Step1 levels are compared; in levels of other types an answer may equal a
                // grid word without a report.
                if (level->Type != Level::Step1) {
                    continue;
                }
                // Built anew for each level: an answer is only held against the grids of the same
                // level. The same question can thus be reported for several levels.
                std::set<std::string> words;
                for (const auto& grid : LevelGrids(*level)) {
                    for (const auto& word : grid->Words()) {
                        words.insert(Engine::Utf16ToUtf8(word->Word()));
                    }
                }
                for (std::size_t i = 0; i < content_.questions.size(); ++i) {
                    const Question& q = *content_.questions[i];
                    // The whole answer is used here, unlike the test of its first letter, since a
                    // grid word stands for the complete answer. An answer that cannot be folded is
                    // passed over, as there is nothing to compare.
                    const auto plain = FoldToPlainCapitals(Squeezed(q.Response));
                    if (plain && words.contains(*plain)) {
                        Report(ContentProblemKind::AnswerIsGridWord,
                               fmt::format("question {} ({}), world {}, {}", i + 1, q.Letter, world->Id,
                                           level->Id),
                               "the answer \"" + q.Response + "\" is a word of the level's grid");
                    }
                }
            }
        }
    }

    // A grid spells « porte-avions » and « aujourd’hui » as PORTEAVIONS and AUJOURDHUI.
    static std::string Squeezed(const std::string& text) {
        std::string squeezed;
        // Taken by value because the joiners are erased from it.
        for (auto word : SplitWords(text)) {
            for (const std::string_view joiner : {"-", "'", "\u2019"}) {
                // Each pass removes one joiner and searches again, so the loop ends when none is
                // left. Erasing by the joiner's size matters: the typographic apostrophe takes
                // three bytes in UTF-8, the other two take one.
                for (auto at = word.find(joiner); at != std::string::npos; at = word.find(joiner)) {
                    word.erase(at, joiner.size());
                }
            }
            // Words are joined without a space, so "porte avions" and "porte-avions" give the same
            // result.
            squeezed += word;
        }
        return squeezed;
    }

    std::vector<std::shared_ptr<Grid>> LevelGrids(const Level& level) const {
        // Starts from a copy of the level's own grids, so adding the linked ones leaves the level
        // as it is.
        std::vector<std::shared_ptr<Grid>> grids = level.Grids;
        for (const auto& link : level.GridLinks) {
            const auto found = content_.grids.find(link.Link);
            // Links without a grid are passed over in silence, because CheckCatalogue already
            // reports those whose key does not exist.
            if (found != content_.grids.end() && found->second) {
                grids.push_back(found->second);
            }
        }
        return grids;
    }

    void CheckLanguages() {
        for (const auto& language : content_.languages) {
            std::set<std::string> keys;
            for (const auto& [key, text] : language.entries) {
                // The key is noted before its text is looked at, so a key with an empty text
                // counts as present.
                keys.insert(key);
                CheckText(language.language + ", " + key, text);
            }
            for (const auto& key : rules_.codeKeys) {
                if (!keys.contains(key)) {
                    Report(ContentProblemKind::MissingTextKey, language.language + ", " + key,
                           "the code uses this key but the language file has no text for it");
                }
            }
        }
        // With no language the loop above never runs, so each key the code uses is reported here
        // once, without a language name.
        if (content_.languages.empty()) {
            for (const auto& key : rules_.codeKeys) {
                Report(ContentProblemKind::MissingTextKey, key,
                       "the code uses this key and there is no language file");
            }
        }
    }

    void CheckText(const std::string& where, const std::string& text) {
        if (text.empty()) {
            return;
        }
        // Typography is judged on the text as written, while spelling further down works on a
        // stripped copy; otherwise the names of tags and placeholders would be taken for words.
        for (const auto& fault : FindTypographyFaults(text)) {
            Report(ContentProblemKind::Typography, where, fault);
        }
        if (!rules_.spelling) {
            return;
        }
        for (const auto& word : SplitWords(StripMarkupAndPlaceholders(text))) {
            // The dictionary is asked first, and the allowed words are the exception for what it
            // does not know.
            if (!rules_.spelling->IsKnown(word) && !IsAllowed(word)) {
                Report(ContentProblemKind::UnknownFrenchWord, where, "\"" + word + "\" is not a French word");
            }
        }
    }

    bool IsAllowed(const std::string& word) const {
        if (rules_.allowedWords.contains(word)) {
            return true;
        }
        // "d'Ithaque": the elided article is French, the name after it is the allowed part.
        for (const std::string_view mark : {"'", "\u2019"}) {
            // The search runs from the end, so the part after the last apostrophe is tested. In
            // "d'Ithaque" the mark is at 1 and the name starts at 2; with the typographic mark of
            // three bytes it starts at 4. The part before the mark is not looked up.
            const auto apostrophe = word.rfind(mark);
            if (apostrophe != std::string::npos &&
                rules_.allowedWords.contains(word.substr(apostrophe + mark.size()))) {
                return true;
            }
        }
        return false;
    }

    void CheckShop() {
        if (!content_.shop) return;
        const ShopContent& shop = *content_.shop;
        const auto report = [this](std::string where, std::string detail) {
            Report(ContentProblemKind::ShopCatalogue, std::move(where), std::move(detail));
        };
        std::map<std::string, const ShopItemSource*> byKey;
        // The pointers refer into shop.items, which stays unchanged throughout. If two items share
        // a key, the later one takes its place in the map.
        for (const auto& source : shop.items) byKey[source.key] = &source;
        std::map<std::string, std::string> ids;  // id -> the key that has it
        std::set<std::string> listed;
        bool questions = false;
        bool promoPack = false;
        // Tests one listed key. The flag tells shopItems from promoItems, because only the former
        // can meet the two demands made at the end.
        const auto check = [&](const std::string& key, bool regular) {
            const std::string where = "ShopConfig, " + key;
            // The set spans both lists, so a key in shopItems and again in promoItems is a
            // duplicate too. Returning here keeps the second listing from also being reported as
            // sharing its id with itself.
            if (!listed.insert(key).second) {
                report(where, "listed twice");
                return;
            }
            const auto found = byKey.find(key);
            // A key without a usable item ends here, as the tests below read the item.
            if (found == byKey.end() || !found->second->item) {
                report(where, "no item of that key");
                return;
            }
            const ShopItemSource& source = *found->second;
            const std::string& id = source.item->Id();
            if (id.empty()) report(where, "the item has no id");
            // The first key to use an id keeps it, and emplace hands back that entry, so the
            // message can name the earlier key.
            const auto [other, fresh] = ids.emplace(id, key);
            if (!fresh) report(where, fmt::format("the id {} is also the id of {}", id, other->second));
            if (const auto* bonus = dynamic_cast<const ShopBonusPack*>(source.item.get())) {
                // The range is tested on the plain number, since an enum read from data can hold a
                // value that matches none of its names.
                const int type = static_cast<int>(bonus->bonusType);
                if (type < 1 || type > 7)
                    report(where, fmt::format("bonusType {} is not one of 1 to 7", type));
            }
            if (!regular) return;
            if (dynamic_cast<const ShopQuestionsPack*>(source.item.get()) != nullptr) questions = true;
            // Both the id and the kind have to match: another kind of item under this id does not
            // count, nor does a promo pack with a different id.
            if (id == ShopPromoPack::PackId &&
                dynamic_cast<const ShopPromoPack*>(source.item.get()) != nullptr)
                promoPack = true;
        };
        // Only listed keys are tested, so an item that neither list names is not reported. The
        // regular list goes first; a key in both is therefore credited as regular and reported as
        // a duplicate when the second list is read.
        for (const auto& key : shop.config.shopItems) check(key, true);
        for (const auto& key : shop.config.promoItems) check(key, false);
        if (!questions)
            report("ShopConfig", "shopItems hold no questions pack for the shortage popups to sell");
        if (!promoPack)
            report("ShopConfig",
                   fmt::format("shopItems hold no {} of kind ShopPromoPack for the promotion offer",
                               ShopPromoPack::PackId));
    }

    // Content and rules are held by reference, so the caller's objects must outlive the Checker.
    const ContentSet& content_;
    const ContentCheckRules& rules_;
    std::vector<ContentProblem> problems_;
};

}  // namespace

const char* ToString(ContentProblemKind kind) {
    // There is no default branch, which lets compilers warn when a new kind has no text. The
    // return after the switch covers values outside the enumeration.
    switch (kind) {
        case ContentProblemKind::WordOutsideBoard:
            return "word outside the board";
        case ContentProblemKind::CrossingMismatch:
            return "crossing of different letters";
        case ContentProblemKind::LetterOutsideAlphabet:
            return "letter outside A-Z";
        case ContentProblemKind::WordNotInWordList:
            return "grid word not in the word list";
        case ContentProblemKind::UnknownFrenchWord:
            return "unknown French word";
        case ContentProblemKind::MissingGrid:
            return "missing grid";
        case ContentProblemKind::LetterWithoutQuestion:
            return "letter without a question";
        case ContentProblemKind::MissingTextKey:
            return "missing text";
        case ContentProblemKind::Typography:
            return "typography";
        case ContentProblemKind::AnswerLetterMismatch:
            return "answer not beginning with its letter";
        case ContentProblemKind::AnswerIsGridWord:
            return "answer that is a grid word";
        case ContentProblemKind::ShopCatalogue:
            return "shop catalogue";
        case ContentProblemKind::AchievementQuantity:
            return "achievement quantity";
    }
    return "problem";
}

std::string ContentProblem::ToString() const {
    // The qualification is needed because the member ToString hides the free function of the same
    // name. A result reads like "missing grid: world w, l: the level has no grid".
    return std::string(Authoring::ToString(kind)) + ": " + where + ": " + detail;
}

std::vector<ContentProblem> CheckContent(const ContentSet& content, const ContentCheckRules& rules) {
    return Checker(content, rules).Run();
}

}  // namespace Vexo::Authoring

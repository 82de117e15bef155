#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/lib/Dictionaries.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Grid.h"
#include "game/Models/Question.h"
#include "game/Shop/ShopConfig.h"

namespace Vexo::Authoring {

// The texts of one language file, in file order: key, then the text with its mark-up.
struct LanguageTexts {
    std::string language;
    std::vector<std::pair<std::string, std::string>> entries;
};

// One shop item as authored: its asset key, its kind (the asset type the index lists it under)
// and the record.
struct ShopItemSource {
    std::string key;
    std::string kind;
    std::shared_ptr<ShopItem> item;
    std::string authored;  // the file's text
};

// The shop's catalogue: the list of keys and the items, by key order of their files.
struct ShopContent {
    ShopConfig config;
    std::vector<ShopItemSource> items;
};

// Everything the game ships, as the game reads it.
struct ContentSet {
    std::shared_ptr<AppConfig> appConfig;
    std::map<std::string, std::shared_ptr<Grid>> grids;  // by the key grid links use
    std::vector<std::shared_ptr<Question>> questions;
    std::vector<LanguageTexts> languages;
    // None when the content has no shop catalogue (a content update).
    std::shared_ptr<ShopContent> shop;
};

enum class ContentProblemKind {
    WordOutsideBoard,       // a grid word that does not fit the board (or has no direction)
    CrossingMismatch,       // two grid words share a cell with different letters
    LetterOutsideAlphabet,  // a grid word with a letter the 26-key keyboard cannot type
    WordNotInWordList,      // a grid word that is not a French word
    UnknownFrenchWord,      // a word of a player-facing text that the spell checker rejects
    MissingGrid,            // a level without a grid, or a link to a grid that does not exist
    LetterWithoutQuestion,  // a letter some grid can ask that no question answers
    MissingTextKey,         // a key the code uses that a language file lacks
    Typography,             // a player-facing text that breaks a French typesetting rule
    AnswerLetterMismatch,   // a question whose answer does not begin with its letter
    AnswerIsGridWord,       // a question whose answer is a word of a grid that asks questions
    ShopCatalogue,          // a shop catalogue the shop cannot sell from as the game expects
    AchievementQuantity,    // a date achievement that asks for more or less than one visit
};

const char* ToString(ContentProblemKind kind);

struct ContentProblem {
    ContentProblemKind kind;
    std::string where;   // "grid A1_05, word VAGUE", "French.xml, STEP1_GO", ...
    std::string detail;  // what is wrong, for a person to mend it

    std::string ToString() const;
};

struct ContentCheckRules {
    const IWordList* gridWords = nullptr;
    const ISpellChecker* spelling = nullptr;
    // Names and game terms the spell checker does not know ("Vexo", "Reykjavik").
    std::set<std::string> allowedWords;
    // The localisation keys the code asks for.
    std::set<std::string> codeKeys;
    // The grid view's board.
    int boardColumns = 9;
    int boardLines = 8;
};

// Every fault found, in a stable order (grids by key, then the catalogue, questions, texts).
std::vector<ContentProblem> CheckContent(const ContentSet& content, const ContentCheckRules& rules);

}  // namespace Vexo::Authoring

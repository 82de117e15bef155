#pragma once

#include <filesystem>

#include "content/lib/ContentCheck.h"
#include "content/lib/Dictionaries.h"

namespace Vexo::Authoring {

// The rules the build checks the shipped content with: the French word list and dictionary,
// the names the content folder allows, and the text keys the code asks for. Holds the
// dictionaries the rules point to.
class ShippedRules {
public:
    struct Sources {
        std::filesystem::path wordList = FoldedWordList::DefaultPath;
        std::filesystem::path affix = HunspellChecker::DefaultAffix;
        std::filesystem::path dictionary = HunspellChecker::DefaultDictionary;
        std::filesystem::path allowedWords;  // none when empty or missing
        std::filesystem::path code;          // no text keys when empty
        std::filesystem::path templates;
    };

    // Throws std::runtime_error naming the file when a dictionary cannot be read.
    explicit ShippedRules(const Sources& sources);
    ShippedRules(const ShippedRules&) = delete;
    ShippedRules& operator=(const ShippedRules&) = delete;

    const ContentCheckRules& Rules() const { return rules_; }

private:
    FoldedWordList words_;
    HunspellChecker speller_;
    ContentCheckRules rules_;
};

}  // namespace Vexo::Authoring

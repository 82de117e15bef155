/*
 * Provides the two lookups behind the word checks. FoldedWordList passes each entry through Add,
 * which folds it into a hash set, and then answers from memory. HunspellChecker opens its
 * dictionary in the constructor and passes each question on to the library.
 */
#include "content/lib/Dictionaries.h"

#include <hunspell.h>

#include <fstream>
#include <stdexcept>

#include "content/lib/TextFolding.h"

namespace Vexo::Authoring {

FoldedWordList FoldedWordList::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the word list " + path.string());
    }
    FoldedWordList list;
    std::string line;
    while (std::getline(in, line)) {
        list.Add(line);
    }
    return list;
}

FoldedWordList FoldedWordList::FromWords(std::initializer_list<std::string_view> words) {
    FoldedWordList list;
    for (auto word : words) {
        list.Add(word);
    }
    return list;
}

// Entries that differ just by accents or case fall together: "cote" and "côté" both become "COTE".
// A word that cannot be folded is left out silently.
void FoldedWordList::Add(std::string_view word) {
    while (!word.empty() && (word.back() == '\r' || word.back() == ' ')) {
        word.remove_suffix(1);
    }
    if (auto plain = FoldToPlainCapitals(word)) {
        words_.insert(std::move(*plain));
    }
}

// The argument is looked up as it stands, so the caller must fold it first: "côté" would not be
// found.
bool FoldedWordList::Contains(std::string_view plainCapitals) const {
    return words_.contains(std::string(plainCapitals));
}

struct HunspellChecker::Handle {
    Hunhandle* hunspell = nullptr;
    ~Handle() {
        if (hunspell) {
            Hunspell_destroy(hunspell);
        }
    }
};

HunspellChecker::HunspellChecker(const std::filesystem::path& affix, const std::filesystem::path& dictionary)
    : handle_(std::make_unique<Handle>()) {
    // Tested beforehand because Hunspell_create can return a handle even when a file is missing,
    // and words would then simply be reported as unknown.
    if (!std::filesystem::exists(affix) || !std::filesystem::exists(dictionary)) {
        throw std::runtime_error("missing hunspell dictionary " + affix.string() + " / " +
                                 dictionary.string());
    }
    handle_->hunspell = Hunspell_create(affix.c_str(), dictionary.c_str());
    if (!handle_->hunspell) {
        throw std::runtime_error("hunspell cannot load " + dictionary.string());
    }
}

// Defined here, where Handle is a complete type, because unique_ptr needs that to delete it.
HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::IsKnown(const std::string& word) const {
    return Hunspell_spell(handle_->hunspell, word.c_str()) != 0;
}

}  // namespace Vexo::Authoring

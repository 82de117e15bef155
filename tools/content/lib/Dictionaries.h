#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Vexo::Authoring {

// Answers whether a grid word (plain capitals, A-Z) is a French word.
class IWordList {
public:
    virtual ~IWordList() = default;
    virtual bool Contains(std::string_view plainCapitals) const = 0;
};

// Answers whether one word of a French text is spelled right.
class ISpellChecker {
public:
    virtual ~ISpellChecker() = default;
    virtual bool IsKnown(const std::string& word) const = 0;
};

// A word list with one word a line (Debian's /usr/share/dict/french), held folded to plain
// capitals so that grid words, written without accents, find their accented entries.
class FoldedWordList final : public IWordList {
public:
    static constexpr const char* DefaultPath = "/usr/share/dict/french";

    // Throws std::runtime_error naming the path when the file cannot be read.
    static FoldedWordList Load(const std::filesystem::path& path);
    static FoldedWordList FromWords(std::initializer_list<std::string_view> words);

    bool Contains(std::string_view plainCapitals) const override;
    std::size_t Size() const { return words_.size(); }

private:
    void Add(std::string_view word);

    std::unordered_set<std::string> words_;
};

// Hunspell over an .aff/.dic pair (the French dictionary of hunspell-fr by default).
class HunspellChecker final : public ISpellChecker {
public:
    static constexpr const char* DefaultAffix = "/usr/share/hunspell/fr_FR.aff";
    static constexpr const char* DefaultDictionary = "/usr/share/hunspell/fr_FR.dic";

    // Throws std::runtime_error naming the files when either is missing.
    HunspellChecker(const std::filesystem::path& affix, const std::filesystem::path& dictionary);
    ~HunspellChecker() override;
    HunspellChecker(const HunspellChecker&) = delete;
    HunspellChecker& operator=(const HunspellChecker&) = delete;

    bool IsKnown(const std::string& word) const override;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace Vexo::Authoring

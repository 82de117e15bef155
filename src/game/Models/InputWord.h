#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vexo {

// The word being typed over a word's revealed letters. Fixed positions hold their letter,
// free positions NUL; the cursor skips fixed letters, and typing the fixed letter that
// stands next only confirms it. Lives for one word entry.
class InputWord {
public:
    explicit InputWord(std::vector<char16_t> unlockedChars);
    // Over letters shared with whoever reveals more of them while the word is typed: a letter
    // revealed later shows in preference to the one typed there.
    struct SharedLetters {};
    InputWord(SharedLetters, std::shared_ptr<std::vector<char16_t>> unlockedChars);

    int Length() const { return length_; }
    // The last free position, or 0 when every position is fixed.
    int LastEditableIndex() const { return lastEditableIndex_; }
    int CurrentInputIndex() const { return index_; }
    int SlowIndex() const { return slowIndex_; }

    // Types `c` and answers the new cursor. `animateLetterIndex` is the position of a fixed
    // letter that `c` confirmed, or -1. On a word whose letters are all shown nothing is
    // written and the cursor stays where it is.
    int AddChar(char16_t c, int& animateLetterIndex);
    int AddChar(char16_t c) {
        int ignored = -1;
        return AddChar(c, ignored);
    }
    // Clears the last typed letter, stepping back over fixed letters.
    void RemoveChar();
    // Moves the cursor over the fixed letters that stand at it.
    void FastForwardIndex();
    // NUL outside 0..Length-1 and at free positions not typed yet.
    char16_t GetChar(int i) const;
    // Length characters, NUL at empty positions.
    std::u16string ToString() const;

private:
    std::shared_ptr<std::vector<char16_t>> shared_;
    std::vector<char16_t>& unlockedChars_;
    std::vector<char16_t> currentChars_;
    int length_ = 0;
    int lastEditableIndex_ = 0;
    bool hasEditablePosition_ = false;
    int slowIndex_ = 0;
    int index_ = 0;
};

}  // namespace Vexo

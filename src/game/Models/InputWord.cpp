/*
 * Merges typed letters with a word's fixed ones by means of two cursors. index_ is where the next
 * typed letter goes and skips fixed letters, while slowIndex_ can lag behind on them, so that
 * typing a fixed letter is recognised as confirming it. Fixed letters are read from the shared
 * vector at each use, so one revealed elsewhere takes effect at once.
 */
#include "game/Models/InputWord.h"

#include <algorithm>

#include "game/Debug.h"

namespace Vexo {

InputWord::InputWord(std::vector<char16_t> unlockedChars)
    : InputWord(SharedLetters{}, std::make_shared<std::vector<char16_t>>(std::move(unlockedChars))) {}

// unlockedChars_ is a reference into shared_, so shared_ has to be initialised first, and a null
// pointer is replaced by an empty vector. The length is taken once here, so the shared vector must
// not shrink afterwards.
InputWord::InputWord(SharedLetters, std::shared_ptr<std::vector<char16_t>> unlockedChars)
    : shared_(unlockedChars ? std::move(unlockedChars) : std::make_shared<std::vector<char16_t>>()),
      unlockedChars_(*shared_),
      currentChars_(unlockedChars_.size(), u'\0'),
      length_(static_cast<int>(unlockedChars_.size())) {
    FastForwardIndex();
    for (int i = length_ - 1; i >= 0; --i) {
        if (unlockedChars_[i] == u'\0') {
            lastEditableIndex_ = i;
            hasEditablePosition_ = true;
            break;
        }
    }
}

void InputWord::FastForwardIndex() {
    while (index_ < length_ && unlockedChars_[index_] != u'\0') {
        currentChars_[index_] = unlockedChars_[index_];
        ++index_;
    }
}

int InputWord::AddChar(char16_t c, int& animateLetterIndex) {
    // A loop rather than the retry by recursion: each pass moves the cursor one step on.
    while (true) {
        animateLetterIndex = -1;
        if (slowIndex_ < length_ && c == unlockedChars_[slowIndex_]) {
            animateLetterIndex = slowIndex_;
            ++slowIndex_;
        }
        // Every letter is already shown: there is no place to type into, and the step back to
        // the last free place below would land on a fixed letter and step past it for ever.
        if (!hasEditablePosition_) return index_;
        // With fixed A and C around one free place, typing A, B, C leaves index_ at 3; a further D
        // goes back to place 1 and replaces B.
        if (index_ > lastEditableIndex_ && animateLetterIndex == -1) {
            index_ = lastEditableIndex_;
            slowIndex_ = lastEditableIndex_;
        }
        if (index_ < length_ && animateLetterIndex == -1) {
            if (unlockedChars_[index_] != u'\0') {
                if (Debug::isDebugBuild) {
                    Debug::Log("[InputWord] AddChar *lost track of index!* slowIndex=[" +
                               std::to_string(slowIndex_) + "] index=[" + std::to_string(index_) +
                               "] Length=[" + std::to_string(length_) + "]");
                }
                ++index_;
                continue;
            }
            currentChars_[index_] = c;
            slowIndex_ = index_ + 1;
            index_ = index_ + 1;
            FastForwardIndex();
        }
        return index_;
    }
}

void InputWord::RemoveChar() {
    if (index_ <= 0) return;
    const int old = index_;
    index_ = old > length_ ? length_ - 1 : old - 1;
    if (unlockedChars_[index_] != u'\0') {
        RemoveChar();
    } else {
        currentChars_[index_] = u'\0';
    }
    // Pulls slowIndex_ back with the cursor, so that fixed letters just stepped over can be
    // confirmed again.
    slowIndex_ = std::min(slowIndex_, index_);
}

char16_t InputWord::GetChar(int i) const {
    if (i < 0 || i >= length_) return u'\0';
    return unlockedChars_[i] != u'\0' ? unlockedChars_[i] : currentChars_[i];
}

std::u16string InputWord::ToString() const {
    std::u16string text;
    text.reserve(length_);
    for (int i = 0; i < length_; ++i) text.push_back(GetChar(i));
    return text;
}

}  // namespace Vexo

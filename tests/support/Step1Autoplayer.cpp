/*
 * Picks the next move from what the player is waiting for and which views are live. Step tries the
 * cases in a fixed order: typing a word, a question's key, a swipe, a tutorial's bonus, a forced
 * grid button. The question letter and the highlighted words are read back from the recorded
 * calls, newest first. The swiped word stays in entered_ until the entry view opens and it is
 * typed.
 */
#include "support/Step1Autoplayer.h"

#include <string_view>
#include <utility>

#include "engine/text/Utf.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo::Testing {

using Kind = PlayerAction::Kind;

void Step1Autoplayer::Step() {
    // Nothing is added while earlier moves are still to be taken, so one request is not answered
    // twice.
    if (!player_.ScriptDone()) return;
    const int entries = player_.Count("EnterWordView.InitAsync");
    const bool typing = player_.Spawner().Live("EnterWordView") > 0;
    if (typing && player_.IsWaiting(Kind::Key, "KeyboardView")) {
        // The count of InitAsync calls tells one word entry from the next. A new count means the
        // word is not typed yet; the same count on a later frame means it is, and only the submit
        // is left. typedEntry_ starts at -1, so the first entry always differs.
        if (typedEntry_ != entries) {
            typedEntry_ = entries;
            player_.Type(player_.Now(), entered_);
        } else if (player_.IsWaiting(Kind::Button, "KeyboardView")) {
            player_.Submit(player_.Now());
        }
        return;
    }
    if (!typing && player_.IsWaiting(Kind::Key, "KeyboardView")) {
        player_.At(player_.Now(), PlayerAction::Key(LastQuestionLetter()));
        return;
    }
    if (player_.IsWaiting(Kind::Swipe)) {
        if (const auto word = WordToSwipe()) {
            entered_ = Engine::Utf16ToUtf8(word->Word());
            player_.At(player_.Now(), PlayerAction::Swipe(entered_));
        }
        return;
    }
    for (const auto& [overlay, bonus] : {std::pair{"TutorialBonusBombView", BonusType::Bomb},
                                         std::pair{"TutorialBonusLetterView", BonusType::Letter}}) {
        if (player_.Spawner().Live(overlay) > 0 && player_.IsWaiting(Kind::Bonus)) {
            player_.At(player_.Now(), PlayerAction::Bonus(bonus));
            return;
        }
    }
    if (player_.IsWaiting(Kind::Button, "GridView"))
        player_.At(player_.Now(), PlayerAction::Button(0, "GridView"));
}

std::string Step1Autoplayer::LastQuestionLetter() const {
    constexpr std::string_view prefix = "QuestionView.SetQuestion(Question ";
    // The last character, the closing parenthesis, is cut off: "QuestionView.SetQuestion(Question
    // A)" gives "A".
    for (auto it = player_.calls.rbegin(); it != player_.calls.rend(); ++it)
        if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size(), it->size() - prefix.size() - 1);
    return {};
}

std::shared_ptr<GridWord> Step1Autoplayer::WordToSwipe() const {
    const auto& grid = *player_.Level().CurrentRuntimeGrid;
    if (!player_.Level().Vexo) {
        constexpr std::string_view prefix = "GridView.HighlightWords(";
        for (auto it = player_.calls.rbegin(); it != player_.calls.rend(); ++it) {
            if (it->rfind(prefix, 0) != 0) continue;
            // The added comma lets the loop end the last word like the others: "AB,CD" becomes
            // "AB,CD," and splits into AB and CD.
            std::string list = it->substr(prefix.size(), it->size() - prefix.size() - 1) + ",";
            for (std::size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos;
                 start = comma + 1) {
                const std::u16string text = Engine::Utf8ToUtf16(list.substr(start, comma - start));
                for (const auto& word : grid.LockedWords())
                    if (word->Word() == text && grid.IsWordClosed(word)) return word;
            }
            // Only the newest highlight call counts. When none of its words is still closed, the
            // search goes on to any closed word.
            break;
        }
    }
    for (const auto& word : grid.LockedWords())
        if (grid.IsWordClosed(word)) return word;
    return nullptr;
}

}  // namespace Vexo::Testing

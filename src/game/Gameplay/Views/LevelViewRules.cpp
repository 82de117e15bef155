/*
 * Makes the level screen's decisions as plain calculations: which word a swipe means, where the
 * clones of a row stand, which cells the chosen letters open and what a countdown frame shows. The
 * free functions keep no state. CountdownSchedule remembers the last second it handled for a beep,
 * so its answer depends on the calls before.
 */
#include "game/Gameplay/Views/LevelViewRules.h"

#include <cmath>

#include "engine/text/Utf.h"
#include "game/Models/GridWord.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo::LevelViewRules {

std::optional<Direction> SwipeDirection(float dx, float dy) {
    // The negated comparison also turns away a NaN distance, which a test for `<= 2` would let
    // through.
    if (!(std::sqrt(dx * dx + dy * dy) > 2.0f)) return std::nullopt;
    return std::fabs(dx) > std::fabs(dy) ? Direction::Horizontal : Direction::Vertical;
}

std::shared_ptr<GridWord> SwipedWord(const std::vector<std::shared_ptr<GridWord>>& words, Direction direction,
                                     const std::function<bool(const std::shared_ptr<GridWord>&)>& predicate) {
    const auto accepted = [&](const std::shared_ptr<GridWord>& word) {
        return word && (!predicate || predicate(word));
    };
    // Two passes let a word in the swipe's direction win even when an accepted word of the other
    // direction comes earlier in the list.
    for (const auto& word : words)
        if (accepted(word) && word->Direction() == direction) return word;
    for (const auto& word : words)
        if (accepted(word)) return word;
    return nullptr;
}

float KeptRowX(int index, int count, float width) {
    const float i = static_cast<float>(index);
    const float n = static_cast<float>(count);
    // Three clones 100 wide stand at -100, 0 and 100; four stand at -150, -50, 50 and 150.
    if (count % 2 == 1) return width * (i - (n - 1.0f) / 2.0f);
    return width * (i - n / 2.0f) + width / 2.0f;
}

std::vector<Reveal> Step2RevealOrder(const RuntimeGrid& grid, const std::vector<std::string>& letters) {
    std::vector<Reveal> order;
    const auto& open = grid.OpenLettersGrid();
    // A letter given twice lists its cells twice.
    for (const auto& text : letters) {
        const std::u16string letter = Engine::Utf8ToUtf16(text);
        if (letter.size() != 1) continue;  // a cell holds one letter: nothing else can equal it
        for (int column = 0; column < open.Columns(); ++column)
            for (int line = 0; line < open.Lines(); ++line)
                if (open.Get(column, line) == letter[0]) order.push_back({{column, line}, letter[0]});
    }
    return order;
}

CountdownFrame CountdownSchedule::Next(float secondsLeft, bool visible, std::optional<int> poseSecond) {
    CountdownFrame frame;
    frame.seconds = static_cast<int>(std::floor(secondsLeft));
    const int s = frame.seconds;
    if (s <= 10) {
        frame.halo = true;  // lit at each new second; it stays lit within one
        frame.flipTilt = !poseSecond || *poseSecond != s;
    }
    // A second that passes while hidden is not recorded, so a countdown that appears partway
    // through second 7 still beeps for it. Further frames within that second stay silent.
    if (visible && (!beepSecond_ || *beepSecond_ != s)) {
        beepSecond_ = s;
        if (s >= 4 && s <= 10) frame.beep = "chrono_bip_2";
        if (s >= 1 && s <= 3) frame.beep = "chrono_bip_1";
    }
    return frame;
}

bool CountdownSchedule::Visible(std::optional<float> secondsLeft, std::optional<float> hideAbove) {
    if (!secondsLeft) return false;
    // With a threshold of 10, 10.9 shows (9.9 is below 10) and 11.0 does not, so the countdown
    // appears as its whole second becomes 10.
    return !hideAbove || *secondsLeft - 1.0f < *hideAbove;
}

}  // namespace Vexo::LevelViewRules

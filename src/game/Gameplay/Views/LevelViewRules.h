#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "game/Models/Direction.h"

namespace Vexo {

class GridWord;
class RuntimeGrid;

// The rules the level screen's views follow that do not depend on drawing: the real views
// and the test fakes both use them, so a flow test sees what a player would.
namespace LevelViewRules {

// A drag on a grid cell: none for a move of 2 px or less, else the axis that moved more,
// vertical when both moved alike.
std::optional<Direction> SwipeDirection(float dx, float dy);

// The word a swipe on a cell selects among the words through that cell: the first of the
// swipe's direction that the predicate accepts, else the first the predicate accepts; none
// when it accepts none. No predicate accepts every word.
std::shared_ptr<GridWord> SwipedWord(const std::vector<std::shared_ptr<GridWord>>& words, Direction direction,
                                     const std::function<bool(const std::shared_ptr<GridWord>&)>& predicate);

// The index of a grid position in a line-major cell list.
constexpr int CellIndex(int column, int line, int width) {
    return column + width * line;
}

// The x of clone i of n, `width` wide each, in a row centred on 0.
float KeptRowX(int index, int count, float width);

// One cell the step-2 letter choice reveals, in the order it is revealed.
struct Reveal {
    Vector2Int position;
    char16_t letter = u'\0';
    bool operator==(const Reveal&) const = default;
};

// The cells the chosen step-2 letters reveal: for each letter in the order given, every
// position whose solution is that letter (an exact match), columns outer, lines inner.
std::vector<Reveal> Step2RevealOrder(const RuntimeGrid& grid, const std::vector<std::string>& letters);

// What the countdown shows for `seconds` left, from what it showed before.
struct CountdownFrame {
    int seconds = 0;        // whole seconds shown
    bool flipTilt = false;  // a new second at 10 or below: the pose tilts the other way
    bool halo = false;      // the pulsing halo is on
    std::string beep;       // the sound of a new second while shown, or empty
};

// The countdown's display rules: the shown whole second is the floor of what is left; from
// 10 down each new second tilts the pose and lights the halo; a shown countdown beeps each new
// second, "chrono_bip_2" from 10 to 4 and "chrono_bip_1" from 3 to 1.
class CountdownSchedule {
public:
    // `poseSecond` is the whole second the pose last turned at (none after the display was
    // stopped); `visible` whether the countdown shows.
    CountdownFrame Next(float secondsLeft, bool visible, std::optional<int> poseSecond);
    // Whether a countdown with `secondsLeft` (none while it is not running) shows, given the
    // threshold above which it hides (none: it always shows while running).
    static bool Visible(std::optional<float> secondsLeft, std::optional<float> hideAbove);

private:
    std::optional<int> beepSecond_;
};

}  // namespace LevelViewRules

}  // namespace Vexo

#pragma once

#include <memory>
#include <string>

namespace Vexo {
class GridWord;
}  // namespace Vexo

namespace Vexo::Testing {

class ScriptedPlayer;

// Plays a step-1 level as a player who knows every answer: the key of each question, a
// highlighted word still hidden to swipe (any hidden word in the finishing move), the word
// typed and submitted, the bonus a tutorial overlay asks for, the button a tutorial forces.
// Host lines and offers are left to time out. Call Step once a frame.
class Step1Autoplayer {
public:
    explicit Step1Autoplayer(ScriptedPlayer& player) : player_(player) {}

    void Step();

private:
    std::string LastQuestionLetter() const;
    // The first highlighted word still hidden; in the finishing move, any hidden word.
    std::shared_ptr<GridWord> WordToSwipe() const;

    ScriptedPlayer& player_;
    std::string entered_;
    int typedEntry_ = -1;
};

}  // namespace Vexo::Testing

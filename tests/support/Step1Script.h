#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "support/ScriptedPlayer.h"

namespace Vexo::Testing {

// A step-1 level played from a script of the player's moves, each a moment after the one
// before it was taken, with the level's log kept for what it scored.
class Step1Script {
public:
    // Declared first: it sees the player's whole life.
    Engine::LogCapture log;
    ScriptedPlayer player;

    Step1Script() = default;
    explicit Step1Script(ScriptedPlayer::Options options) : player(options) {}

    // The key of the question's letter.
    void Answer(const std::string& letter);
    // Swipes the grid word, types the text and submits it.
    void Word(const std::string& word, const std::string& typed);
    void TakeVexoOffer() { player.Later(0.3, PlayerAction::Button(0, "VexoButtonPopupView")); }

    // Plays the level to its end; its result, none when it never ended.
    std::optional<bool> Level(double maxSeconds = 900.0);

    // The points the level's questions and typed words scored, as their log lines tell.
    int QuestionPoints() const;
    int WordPoints() const;
    // Each typed word found, in order: (its letters that were hidden, the seconds left, the
    // points it scored).
    struct ScoredWord {
        int letters = 0;
        float timeLeft = 0.0f;
        int points = 0;
    };
    std::vector<ScoredWord> ScoredWords() const;
};

// The text a TaskRunner log line gives of a queue of the step-1 controller's steps.
std::string QueueText(const std::vector<std::string>& steps);

}  // namespace Vexo::Testing

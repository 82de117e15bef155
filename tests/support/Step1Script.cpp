/*
 * Queues a level's moves on the scripted player, runs the level and reads its scores back from the
 * captured log. Answer and Word only schedule moves; Level is what runs the frames. The score
 * methods look for fixed pieces of log text, so they depend on the exact wording the controller
 * logs.
 */
#include "support/Step1Script.h"

#include "game/Gameplay/Step1/GameplayControllerStep1.h"

namespace Vexo::Testing {
namespace {

// The sum of the numbers that follow `marker` in the log's lines.
int SumAfter(const Engine::LogCapture& log, std::string_view marker) {
    int sum = 0;
    for (const auto& record : log.Records()) {
        const auto at = record.text.find(marker);
        if (at == std::string::npos) continue;
        // std::stoi stops at the first character after the number, so the rest of the line does
        // not matter, but it throws when no number follows the marker.
        sum += std::stoi(record.text.substr(at + marker.size()));
    }
    return sum;
}

}  // namespace

void Step1Script::Answer(const std::string& letter) {
    player.Later(0.5, PlayerAction::Key(letter));
}

void Step1Script::Word(const std::string& word, const std::string& typed) {
    player.Later(0.5, PlayerAction::Swipe(word));
    player.TypeLater(0.2, typed);
    player.Later(0.4, PlayerAction::Button(0, "KeyboardView"));
}

std::optional<bool> Step1Script::Level(double maxSeconds) {
    const auto run = GameplayControllerStep1::StartAsync({});
    // No value stands for a run that outlasted maxSeconds and also for one that failed or was
    // cancelled; false is the result of a level that did end.
    if (!player.Run(run, maxSeconds) || !run.IsCompletedSuccessfully()) return std::nullopt;
    return run.Result();
}

int Step1Script::QuestionPoints() const {
    return SumAfter(log, "correct answher! plusScore: ");
}

int Step1Script::WordPoints() const {
    return SumAfter(log, "guessed word! plus score=");
}

std::vector<Step1Script::ScoredWord> Step1Script::ScoredWords() const {
    constexpr std::string_view found = "guessed word! lettersCount=";
    constexpr std::string_view time = ", time=";
    constexpr std::string_view scored = "guessed word! plus score=";
    std::vector<ScoredWord> words;
    for (const auto& record : log.Records()) {
        const std::string& line = record.text;
        if (const auto at = line.find(found); at != std::string::npos) {
            ScoredWord word;
            word.letters = std::stoi(line.substr(at + found.size()));
            word.timeLeft = std::stof(line.substr(line.find(time, at) + time.size()));
            words.push_back(word);
        } else if (const auto points = line.find(scored); points != std::string::npos && !words.empty()) {
            // The points are logged on a line of their own after the word, so they belong to the
            // last word found; a points line before any word is skipped.
            words.back().points = std::stoi(line.substr(points + scored.size()));
        }
    }
    return words;
}

std::string QueueText(const std::vector<std::string>& steps) {
    std::string text = "[queue:[";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) text += ";\n";
        // No separator is added before a step, so a step ".A" gives
        // "Vexo.GameplayControllerStep1.A()".
        text += "Vexo.GameplayControllerStep1" + steps[i] + "()";
    }
    return text + "]";
}

}  // namespace Vexo::Testing

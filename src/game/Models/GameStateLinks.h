#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace Vexo {

class AppConfig;
struct Achievement;

// What a GameState needs from the floors above it and tells them. Whoever loads states (the
// state provider) links every state it hands out to one of these; the application entry fills
// it at start-up. A state with no links follows its rules alone: it reads an empty catalogue
// and tells nobody.
struct GameStateLinks {
    // The content catalogue the status rules read; none while it has not loaded.
    std::function<std::shared_ptr<AppConfig>()> Catalogue;
    // Raised after every write of the question stock through SetQuestions.
    Engine::Event<> OnQuestionsWritten;
    // Raised each time a report reaches the achievement's quantity, also when it was reached
    // before; with the catalogue achievement, none for an id the catalogue lacks.
    Engine::Event<std::shared_ptr<Achievement>> OnAchieved;
};

}  // namespace Vexo

#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"

namespace Vexo {

class GameState;
class IGameStateProvider;

// The question stock wherever a screen shows it, with the "plus" marker at 0. While enabled
// it follows every save of the state and drives the stock's refill clock once a frame.
class QuestionsLabel final : public Engine::ComponentOf<QuestionsLabel> {
public:
    static constexpr std::string_view Name = "QuestionsLabel";

    // Defaults to the label on the same object.
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::SceneObject> plusQuestions;

    static auto TemplateFields() {
        using T = QuestionsLabel;
        return std::make_tuple(Engine::OptionalTemplateField("text", &T::text),
                               Engine::OptionalTemplateField("plusQuestions", &T::plusQuestions));
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateLabel(GameState& state);
    // The refill clock has started: from now on it is moved every frame.
    void OnRefillClockReady();

    QuestionsLabel() = default;
    QuestionsLabel(const QuestionsLabel& other)
        : ComponentOf(other), text(other.text), plusQuestions(other.plusQuestions) {}

private:
    std::shared_ptr<IGameStateProvider> gameStateProvider_;
    std::optional<Engine::Event<std::shared_ptr<GameState>>::Subscription> onSave_;
    // Set once the refill clock is ready; the clock is then moved on every frame.
    bool questionTimerListener_ = false;
    // Ends a pending start-up when the label is disabled first.
    std::shared_ptr<bool> enabled_ = std::make_shared<bool>(false);
};

}  // namespace Vexo

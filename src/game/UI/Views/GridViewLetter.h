#pragma once

#include <string>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Views/IGridViewLetter.h"
#include "game/Models/Direction.h"

namespace Vexo {

// One cell of the crossword or of the typed word's row: its tile, the veil over a hidden
// letter, the highlight of a word to pick, the letter and a sparkle. A drag on a cell that
// holds a letter is a swipe, raised with the axis it went along.
class GridViewLetter final : public Engine::TemplateComponent<GridViewLetter>,
                             public IGridViewLetter,
                             public Engine::IDragHandler {
public:
    static constexpr std::string_view Name = IGridViewLetter::Name;
    // How long a sparkle shows.
    static constexpr double SparkleSeconds = 2.2;

    using SwipeEvent = Engine::Event<Direction>;

    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::Image> highlight;
    Engine::Ref<Engine::Image> filter;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::SceneObject> ps;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(GridViewLetter, container, highlight, filter, label),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(GridViewLetter, ps));
    }

    CellState State() const override { return state_; }
    void SetState(CellState state) override;
    const std::string& Letter() const override { return letter_; }
    void SetLetter(std::string letter) override { letter_ = std::move(letter); }

    void Activate(std::string letter) override;
    void Show() override { SetState(CellState::LetterShown); }
    void Hide() override { SetState(CellState::Active); }
    void Deactivate() override { SetState(CellState::None); }
    void Highlight() override;
    void UnHighlight() override;
    void PlaySparkleEffect() override;

    SwipeEvent& OnSwipe() { return onSwipe_; }
    void OnDrag(Engine::PointerEventData& event) override;

    GridViewLetter() = default;
    // A clone (the grid's extra cells, the kept-word row) starts with the original's state and
    // letter, and no swipe listener.
    GridViewLetter(const GridViewLetter& other)
        : TemplateComponent(other),
          container(other.container),
          highlight(other.highlight),
          filter(other.filter),
          label(other.label),
          ps(other.ps),
          state_(other.state_),
          letter_(other.letter_) {}

protected:
    void OnDestroy() override;

private:
    void SetLabel(const std::string& text);

    SwipeEvent onSwipe_;
    CellState state_ = CellState::None;
    std::string letter_;
};

}  // namespace Vexo

#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideVexoButton.h"
#include "game/UI/Views/GridViewLetter.h"

namespace Vexo {

class RuntimeGrid;

// The crossword of the level screen, drawn from the grid in play: one cell per position (the
// template's cells, cloned or trimmed to the grid's size), the finishing-move button, the hint
// finger, and the kept-word row in which the picked word's cells line up while it is typed.
// Each grid view counts one up on the interstitial pacing counter when it starts.
class GridView final : public Engine::TemplateComponent<GridView, View>, public IGridView {
public:
    static constexpr std::string_view Name = IGridView::Name;

    std::vector<Engine::Ref<GridViewLetter>> letters;
    Engine::Ref<Engine::Button> vexo;
    Engine::Ref<AnimationShowHideVexoButton> vexoAnimation;
    Engine::Ref<Engine::RectTransform> groupGridAnimation;
    Engine::Ref<Engine::RectTransform> groupCrossword;
    Engine::Ref<Engine::CanvasGroup> hintGroup;
    Engine::Ref<Engine::RectTransform> finger;
    int lettersWidth = 9;
    int lettersHeight = 8;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(GridView, letters, vexo, groupGridAnimation, groupCrossword, hintGroup,
                                 finger),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(GridView, vexoAnimation, lettersWidth, lettersHeight));
    }

    void Init() override;

    void SetupGrid() override;
    void UpdateView(bool withLetterSound) override;
    Task<void> UpdateViewForLetterGuessed(CancellationToken token) override;
    void HighlightWords(std::vector<std::u16string> words) override;
    void UnHighlight() override;
    Task<std::shared_ptr<GridWord>> OnSwipeAsync(
        std::function<bool(const std::shared_ptr<GridWord>&)> predicate, CancellationToken token) override;
    Task<void> OnVexoAsync(CancellationToken token) override;
    Task<void> HideVexoButton(CancellationToken token) override;
    Task<void> AnimateShowGrid(CancellationToken token) override;
    Task<void> AnimateCrosswordForStep2(std::vector<std::string> unlockedLetters,
                                        CancellationToken token) override;
    Task<void> AnimateWords(std::vector<std::shared_ptr<GridWord>> gridWords,
                            CancellationToken token) override;
    Task<void> AnimateWord(std::shared_ptr<GridWord> gridWord, CancellationToken token);
    Task<void> AnimateClearGrid(std::shared_ptr<GridWord> preservedWord) override;
    Task<void> AnimatePopulateGrid(std::shared_ptr<GridWord> preservedWord, bool filled) override;
    void UnlockAnimatedLetterByBonus(int letterIndex, std::string letter) override;
    void PlaySparkleLetter(int column, int line) override;
    Task<void> AnimateHint(bool isLoop, std::vector<std::shared_ptr<GridWord>> gridWords,
                           CancellationToken token) override;
    Task<void> AnimateHint(bool isLoop, std::function<std::shared_ptr<GridWord>()> getGridWord,
                           CancellationToken token) override;
    void ClearGridAnimationGroup();

    // The cell of a grid position, or none outside the grid.
    GridViewLetter* CellAt(int column, int line) const;
    // The words still locked through a cell when the grid was set up.
    const std::vector<std::shared_ptr<GridWord>>& WordsThrough(const GridViewLetter& cell) const;
    // The kept-word row: each clone with the anchored position it had when it was cloned.
    const std::vector<std::pair<Engine::Ref<GridViewLetter>, Engine::Vector2>>& AnimatedLetters() const {
        return animatedLetters_;
    }

    GridView() = default;
    GridView(const GridView& other)
        : TemplateComponent(other),
          letters(other.letters),
          vexo(other.vexo),
          vexoAnimation(other.vexoAnimation),
          groupGridAnimation(other.groupGridAnimation),
          groupCrossword(other.groupCrossword),
          hintGroup(other.hintGroup),
          finger(other.finger),
          lettersWidth(other.lettersWidth),
          lettersHeight(other.lettersHeight) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<RuntimeGrid> Grid();
    Tween WordWiggle(const GridWord& word, std::vector<Engine::Ref<GridViewLetter>>& cells);
    Tween ScaleCells(float scale);

    std::map<const GridViewLetter*, std::vector<std::shared_ptr<GridWord>>> letterWords_;
    std::vector<std::pair<Engine::Ref<GridViewLetter>, Engine::Vector2>> animatedLetters_;
};

}  // namespace Vexo

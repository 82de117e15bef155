#pragma once

#include <string_view>
#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"

namespace Vexo {

// The tutorial overlays of the level screen: an arrow and a line of text over the element the
// lesson is about. They take no taps, so the player can still use what they point at; what
// each one shows lives in its template.
template <class TView>
class TutorialOverlayView : public Engine::TemplateComponent<TView, View> {
public:
    static auto TemplateFields() { return std::tuple<>(); }
};

// Points at the finishing-move button under the grid.
class TutorialVexoerView final : public TutorialOverlayView<TutorialVexoerView> {
public:
    static constexpr std::string_view Name = "TutorialVexoerView";
};

// Points at the bomb in the top bar.
class TutorialBonusBombView final : public TutorialOverlayView<TutorialBonusBombView> {
public:
    static constexpr std::string_view Name = "TutorialBonusBombView";
};

// Points at the letter bonus in the top bar.
class TutorialBonusLetterView final : public TutorialOverlayView<TutorialBonusLetterView> {
public:
    static constexpr std::string_view Name = "TutorialBonusLetterView";
};

// Points at the definition bonus in the top bar.
class TutorialBonusDefinitionView final : public TutorialOverlayView<TutorialBonusDefinitionView> {
public:
    static constexpr std::string_view Name = "TutorialBonusDefinitionView";
};

void RegisterTutorialViewTypes();

}  // namespace Vexo

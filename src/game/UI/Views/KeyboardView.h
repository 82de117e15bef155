#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IKeyboardView.h"

namespace Vexo {

// The on-screen letter keyboard with its cancel, submit and skip buttons.
//
// Stand-in: has no template or art yet. Its waits end only when cancelled, its key operations
// end at once, and "boom" plays for a blow-up as the keyboard always plays it.
class KeyboardView final : public Engine::TemplateComponent<KeyboardView, View>, public IKeyboardView {
public:
    static constexpr std::string_view Name = IKeyboardView::Name;

    static auto TemplateFields() { return std::tuple<>(); }

    void SetControlButtonsVisible(bool) override {}
    void SetSubmitButtonVisible(bool) override {}
    Task<std::string> OnKeyDownAsync(CancellationToken token) override;
    Task<void> OnCancelAsync(CancellationToken token) override;
    Task<int> OnSubmit(CancellationToken token) override;
    Task<void> SetToIdle(CancellationToken token) override;
    Task<void> ShowAnswer(std::string userAnswer, std::string correctAnswer,
                          CancellationToken token) override;
    Task<void> SetDisabled(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUpWithoutAnimation(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUp(std::vector<std::string> symbols, CancellationToken token) override;

    KeyboardView() = default;
    KeyboardView(const KeyboardView&) = default;
};

}  // namespace Vexo

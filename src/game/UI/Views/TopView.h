#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ITopView.h"

namespace Vexo {

// The bar at the top of every level: level label, score, the countdown, the step panels, the
// three bonus buttons, the hint line and confetti.
//
// Stand-in: has no template or art yet. Its labels and panels change nothing, its hint and
// bonus waits end only when cancelled, and its confetti ends at once.
class TopView final : public Engine::TemplateComponent<TopView, View>, public ITopView {
public:
    static constexpr std::string_view Name = ITopView::Name;

    static auto TemplateFields() { return std::tuple<>(); }

    void SetLevelLabel(int) override {}
    void DisplayForStep1() override {}
    void DisplayForStep1Vexo() override {}
    void DisplayForStep2(const std::string&) override {}
    Task<void> ShowHint(bool isVexo, bool isLoop, CancellationToken token) override;
    Task<void> ShootConfettis(CancellationToken token) override;
    Task<void> OnDefinitionAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                 CancellationToken parentToken) override;
    Task<void> OnLetterAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                             CancellationToken parentToken) override;
    Task<void> OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                           CancellationToken parentToken) override;

    TopView() = default;
    TopView(const TopView&) = default;
};

}  // namespace Vexo

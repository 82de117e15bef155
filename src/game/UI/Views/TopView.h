#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/world2d/ParticleSystem.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Gameplay/Views/LevelViewRules.h"
#include "game/UI/Animation/AnimationGameplayTimer.h"
#include "game/UI/Animation/Base/ShowHideAnimation.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// One bonus button of the top bar: the button, its show/hide animation and its amount.
class TopViewBonus final : public Engine::TemplateComponent<TopViewBonus> {
public:
    static constexpr std::string_view Name = "TopViewBonus";

    Engine::Ref<ShowHideAnimation> showHide;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> amountGroup;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(TopViewBonus, text, button, amountGroup),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(TopViewBonus, showHide));
    }

    // An offered button shows `amount` ("+" at 0 or less; no amount when unlimited, which
    // pulses instead) and ends at its click, quietly at a cancel of `token`; `parentToken`
    // cancelled by then hides it. A button not offered hides and waits until `token` ends.
    Task<void> OnBonusAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                            CancellationToken parentToken);
    bool IsPulsing() const;

    TopViewBonus() = default;
    TopViewBonus(const TopViewBonus&) = default;

protected:
    void OnDestroy() override;

private:
    void Play(ShowHideAnimation::ShowOrHide action);
    void StartPulse();
    void StopPulse();

    Uncopied<Tween> pulse_;
};

// The bar at the top of every level: level label, score, the countdown with its tilt, halo and
// beeps, the step panels, the three bonus buttons, the hint line and confetti. It follows the
// score and the countdown by itself, comparing them every frame.
class TopView final : public Engine::TemplateComponent<TopView, View>, public ITopView {
public:
    static constexpr std::string_view Name = ITopView::Name;

    Engine::Ref<Engine::SceneObject> step1View;
    Engine::Ref<Engine::SceneObject> step2View;
    Engine::Ref<Engine::Text> step2ThemeText;
    Engine::Ref<Engine::Text> points;
    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<ShowHideAnimation> showHideTimer;
    Engine::Ref<AnimationGameplayTimer> timerAnimation;
    Engine::Ref<TopViewBonus> definition;
    Engine::Ref<TopViewBonus> letter;
    Engine::Ref<TopViewBonus> bomb;
    Engine::Ref<Engine::CanvasGroup> confettiGroup;
    Engine::Ref<Engine::ParticleSystem> confettiPs;
    Engine::Ref<Engine::CanvasGroup> hintGroup;
    Engine::Ref<Engine::Text> hintText;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(TopView, step1View, step2View, step2ThemeText, points, timer, level,
                                 definition, letter, bomb, hintGroup, hintText),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(TopView, showHideTimer, timerAnimation, confettiGroup, confettiPs));
    }

    void Init() override;
    void Dispose() override;

    void SetLevelLabel(int levelNumber) override;
    void DisplayForStep1() override;
    void DisplayForStep1Vexo() override;
    void DisplayForStep2(const std::string& theme) override;
    void SetTimer(float value);
    void SetTimerVisibility(bool value);
    Task<void> ShowHint(bool isVexo, bool isLoop, CancellationToken token) override;
    Task<void> ShootConfettis(CancellationToken token) override;
    Task<void> OnDefinitionAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                 CancellationToken parentToken) override;
    Task<void> OnLetterAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                             CancellationToken parentToken) override;
    Task<void> OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                           CancellationToken parentToken) override;

    std::optional<bool> TimerVisibility() const { return *timerVisibility_; }

    TopView() = default;
    TopView(const TopView&) = default;

protected:
    void Update() override;

private:
    struct Following {
        bool score = false;
        bool timer = false;
        std::optional<int> lastScore;
        std::optional<std::optional<float>> lastTimer;
    };

    Uncopied<Following> following_;
    Uncopied<std::optional<bool>> timerVisibility_;
    Uncopied<LevelViewRules::CountdownSchedule> schedule_;
};

}  // namespace Vexo

/*
 * Fades a graphic in to the alpha remembered by Awake, which has to run before PlayTween
 * overwrites that alpha with 0.
 */
#include "game/UI/Animation/ShowHide/AnimationShowGraphic.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationShowGraphic::Awake() {
    if (!*graphic_) *graphic_ = Engine::Ref<Engine::Graphic>(GetComponent<Engine::Graphic>());
    // Without a graphic the target stays at its default of 1.
    if (auto* graphic = graphic_->Get()) targetAlpha_ = graphic->Alpha();
}

Tween AnimationShowGraphic::PlayTween() {
    auto& graphic = Own(graphic_, "Graphic");
    graphic.SetAlpha(0.0f);
    return Engine::TweenAlpha(graphic, targetAlpha_, timeToFade).SetEase(Ease::OutQuad).SetId(AnimationId());
}

void AnimationShowGraphic::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo

#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// The level countdown's pose (normal or tilted) and its pulsing halo, driven by the top bar
// during the last seconds.
class AnimationGameplayTimer : public Engine::TemplateComponent<AnimationGameplayTimer, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationGameplayTimer";

    Engine::Ref<Engine::RectTransform> timerObj;
    Engine::Vector2 anchorPosNormal;
    float rotationNormal = 0.0f;
    float scaleNormal = 1.0f;
    Engine::Vector2 anchorPosTilted;
    float rotationTilted = 0.0f;
    float scaleTilted = 1.0f;
    Engine::Ref<Engine::RectTransform> haloImage;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationGameplayTimer, timerObj, anchorPosNormal,
                                                            rotationNormal, scaleNormal, anchorPosTilted,
                                                            rotationTilted, scaleTilted, haloImage));
    }

    std::optional<int> IntTime;

    bool IsTilted() const { return mIsTilted; }
    void SetIsTilted(bool tilted);
    bool Halo() const { return mHalo.value_or(false); }
    void SetHalo(bool on);

    // Has no play of its own: logs and moves nothing.
    void Play() override;
    void Stop() override;

    AnimationGameplayTimer() = default;
    AnimationGameplayTimer(const AnimationGameplayTimer&) = default;

private:
    bool mIsTilted = false;
    std::optional<bool> mHalo;
};

}  // namespace Vexo

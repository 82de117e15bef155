#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// The lights around a button, one image per direct child. Playing loops random patterns
// (blink, snake, split) until stopped; while AllLightsEnabled holds, every light is on.
class AnimationButtonLights : public Engine::TemplateComponent<AnimationButtonLights, ScriptableAnimation> {
public:
    static constexpr std::string_view Name = "AnimationButtonLights";

    // Set from outside; looked at once a frame.
    bool AllLightsEnabled = false;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationButtonLights, AllLightsEnabled));
    }

    void Play() override;
    void Stop() override;

    // Which lights a pattern lights: the snake's run of six ending at `head` (wrapping), and
    // the split's pair at places `step` and `step + 1` of every group of five.
    static bool SnakeLit(int lightCount, int head, int light);
    static bool SplitLit(int step, int light);

    AnimationButtonLights() = default;
    AnimationButtonLights(const AnimationButtonLights&) = default;

protected:
    void Awake() override;

private:
    void Loop();
    Tween Blink();
    Tween Snake();
    Tween Split();
    void SetAll(bool on);
    void CheckAllLights();

    Uncopied<std::vector<Engine::Ref<Engine::Image>>> childrenLights_;
    Uncopied<bool> lightsBuilt_;
    bool mAllLightsEnabled = false;
};

}  // namespace Vexo

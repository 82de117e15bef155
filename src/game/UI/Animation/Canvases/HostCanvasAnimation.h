#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// The popups where the host appears with a speech bubble: the host grows in and its
// animation plays while the popup is up; the bubble slides and grows beside it.
class HostCanvasAnimation : public CanvasAnimation {
public:
    Engine::Ref<Engine::RectTransform> hostRoot;
    float timeToShowHost = 0.0f;
    float timeToHideHost = 0.0f;
    Engine::Ref<ScriptableAnimation> hostAnimation;
    Engine::Ref<Engine::RectTransform> speechRoot;
    Engine::Vector2 positionShownSpeech;
    Engine::Vector2 positionHiddenSpeech;
    float timeToShowSpeech = 0.0f;
    float timeToHideSpeech = 0.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(HostCanvasAnimation, hostRoot, timeToShowHost, timeToHideHost,
                                             hostAnimation, speechRoot, positionShownSpeech,
                                             positionHiddenSpeech, timeToShowSpeech, timeToHideSpeech);
    }

protected:
    HostCanvasAnimation() = default;
    HostCanvasAnimation(const HostCanvasAnimation&) = default;

    // The host block's elements; throws naming the first empty field.
    struct Host {
        Engine::RectTransform& host;
        ScriptableAnimation& animation;
        Engine::RectTransform& speech;
    };
    Host RequireHost(std::string_view owner);

    // Host at scale 0; bubble at its hidden place and scale 0.
    void HostPresets(const Host& host);
    // Steps that play and stop the host animation.
    static std::function<void()> PlayHost(const Host& host);
    static std::function<void()> StopHost(const Host& host);
    Tween HostScaleIn(const Host& host);
    // The bubble's move (in half its time) and growth, both from the pair's start.
    Sequence SpeechPair(const Host& host);
    // The bubble leaves and shrinks, the host shrinks from half the bubble's time, then the
    // host animation stops.
    Sequence HideMembers(const Host& host);

    // One button group of a popup's waves: where it goes.
    struct WaveMove {
        Engine::RectTransform& element;
        Engine::Vector2 to;
    };
    // The first wave at 0 and the second at tA + tB, each group moving in tA with `ease`.
    static Sequence Waves(const std::vector<WaveMove>& first, const std::vector<WaveMove>& second, float tA,
                          float tB, Ease ease);
    Engine::TweenId Tag() const { return static_cast<const CanvasAnimation*>(this); }
};

}  // namespace Vexo

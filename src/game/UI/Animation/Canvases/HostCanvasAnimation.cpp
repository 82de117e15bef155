/*
 * Supplies the building blocks from which host popups compose their timelines. RequireHost checks
 * the three references once and hands out a Host, which the other host steps take, so they need no
 * checks of their own. Presets come before the scale-in and the speech pair; the hide sequence
 * undoes both. Waves is independent of the host and works on the elements it is given.
 */
#include "game/UI/Animation/Canvases/HostCanvasAnimation.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

namespace {
constexpr float Half = 0.5f;
}  // namespace

HostCanvasAnimation::Host HostCanvasAnimation::RequireHost(std::string_view owner) {
    // Braced initialisers are evaluated left to right, so with several empty fields the error
    // names hostRoot first, then hostAnimation, then speechRoot.
    return Host{Require(hostRoot.Get(), owner, "hostRoot"),
                Require(hostAnimation.Get(), owner, "hostAnimation"),
                Require(speechRoot.Get(), owner, "speechRoot")};
}

void HostCanvasAnimation::HostPresets(const Host& host) {
    host.host.SetLocalScale(Engine::Vector3::Zero());
    host.speech.SetAnchoredPosition(positionHiddenSpeech);
    host.speech.SetLocalScale(Engine::Vector3::Zero());
}

std::function<void()> HostCanvasAnimation::PlayHost(const Host& host) {
    // The returned step may run long after this call, so it captures a Ref and not the Host's
    // plain references, and does nothing if the animation has gone.
    Engine::Ref<ScriptableAnimation> animation(&host.animation);
    return [animation] {
        if (auto* a = animation.Get()) a->Play();
    };
}

std::function<void()> HostCanvasAnimation::StopHost(const Host& host) {
    Engine::Ref<ScriptableAnimation> animation(&host.animation);
    return [animation] {
        if (auto* a = animation.Get()) a->Stop();
    };
}

Tween HostCanvasAnimation::HostScaleIn(const Host& host) {
    return Engine::TweenScale(host.host, 1.0f, timeToShowHost).SetEase(Ease::OutBack);
}

Sequence HostCanvasAnimation::SpeechPair(const Host& host) {
    auto pair = Tweens::NewSequence();
    // The move takes half the time of the growth: with timeToShowSpeech 0.4 the bubble is in place
    // at 0.2 and fully grown at 0.4.
    pair.Insert(0.0, Engine::TweenAnchorPos(host.speech, positionShownSpeech, timeToShowSpeech * Half)
                         .SetEase(Ease::OutQuad));
    pair.Insert(0.0, Engine::TweenScale(host.speech, 1.0f, timeToShowSpeech).SetEase(Ease::OutQuad));
    return pair;
}

Sequence HostCanvasAnimation::HideMembers(const Host& host) {
    auto hide = Tweens::NewSequence();
    hide.Insert(
        0.0,
        Engine::TweenAnchorPos(host.speech, positionHiddenSpeech, timeToHideSpeech).SetEase(Ease::InQuad));
    hide.Insert(0.0, Engine::TweenScale(host.speech, 0.0f, timeToHideSpeech * Half).SetEase(Ease::InQuad));
    // With timeToHideSpeech 0.4 and timeToHideHost 0.3, the bubble has shrunk away at 0.2, just as
    // the host starts to shrink, and the host is gone at 0.5.
    hide.Insert(timeToHideSpeech * Half,
                Engine::TweenScale(host.host, 0.0f, timeToHideHost).SetEase(Ease::InBack));
    // Appended last, so the host keeps moving until the longest of the tweens above has ended.
    hide.AppendCallback(StopHost(host));
    return hide;
}

Sequence HostCanvasAnimation::Waves(const std::vector<WaveMove>& first, const std::vector<WaveMove>& second,
                                    float tA, float tB, Ease ease) {
    auto waves = Tweens::NewSequence();
    for (const auto& move : first)
        waves.Insert(0.0, Engine::TweenAnchorPos(move.element, move.to, tA).SetEase(ease));
    // With tA 0.3 and tB 0.1 the second wave runs from 0.4 to 0.7. The start does not depend on
    // the first list, so an empty first wave still leaves this wait.
    const double secondStart = static_cast<double>(tA) + tB;
    for (const auto& move : second) {
        waves.Insert(secondStart, Engine::TweenAnchorPos(move.element, move.to, tA).SetEase(ease));
    }
    return waves;
}

}  // namespace Vexo

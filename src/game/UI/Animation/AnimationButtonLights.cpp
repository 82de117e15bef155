/*
 * Animates a group of child images as button lights by playing randomly chosen patterns one after
 * another. Play collects the lights on its first call and starts Loop, which begins a new pattern
 * whenever one completes. The patterns share one animation id, through which Play and Stop kill
 * the running one. Each update compares the AllLightsEnabled flag with its last seen value and
 * switches between steady light and patterns when it changes.
 */
#include "game/UI/Animation/AnimationButtonLights.h"

#include "engine/random/Random.h"

namespace Vexo {

namespace {
constexpr int SnakeRun = 6;
constexpr int SplitGroup = 5;
}  // namespace

void AnimationButtonLights::Awake() {
    // Starting from the current value means the first update does not take the initial setting for
    // a change.
    allLightsEnabled_ = AllLightsEnabled;
    onUpdate->Subscribe([this] { CheckAllLights(); });
}

void AnimationButtonLights::CheckAllLights() {
    if (AllLightsEnabled == allLightsEnabled_) return;
    // The pattern has to stop first, or it would go on switching lights after SetAll.
    Stop();
    if (AllLightsEnabled) {
        SetAll(true);
    } else {
        Play();
    }
    allLightsEnabled_ = AllLightsEnabled;
}

void AnimationButtonLights::Play() {
    // Keeps a repeated Play from running two patterns on the same lights.
    Tweens::Kill(AnimationId(), false);
    OnPlay->Raise();
    if (!*lightsBuilt_) {
        *lightsBuilt_ = true;
        for (const auto& child : Owner().Children()) {
            childrenLights_->emplace_back(child->GetComponent<Engine::Image>());
        }
    }
    Loop();
}

void AnimationButtonLights::Stop() {
    Tweens::Kill(AnimationId(), false);
}

void AnimationButtonLights::Loop() {
    const int pattern = Engine::Random::Shared().Range(0, 3);
    // 1 gives the snake, 2 the split, anything else the blink.
    Tween tween = pattern == 1 ? Snake() : (pattern == 2 ? Split() : Blink());
    Engine::Ref<AnimationButtonLights> self(this);
    // The id must be set on every new tween, or Stop could not find it.
    tween.SetId(AnimationId()).SetLink(shared_from_this()).OnComplete([self] {
        if (auto* lights = self.Get()) lights->Loop();
    });
}

Tween AnimationButtonLights::Blink() {
    auto blink = Tweens::NewSequence();
    blink.InsertCallback(0.0, [this] { SetAll(true); });
    blink.InsertCallback(0.15, [this] { SetAll(false); });
    // Holds the dark phase, so that the next round does not light up at once.
    blink.AppendInterval(0.15);
    blink.SetLoops(3, LoopType::Restart);
    return blink;
}

Tween AnimationButtonLights::Snake() {
    const int count = static_cast<int>(childrenLights_->size());
    // Shared by the getter and the setter, which both outlive this call.
    auto head = std::make_shared<int>(0);
    return Tweens::FromTo<int>(
               [head] { return *head; },
               [this, head, count](const int& value) {
                   *head = value;
                   // Every light is set anew at each step, so nothing is left over from the
                   // pattern before.
                   for (int i = 0; i < count; ++i) {
                       if (auto* light = (*childrenLights_)[static_cast<std::size_t>(i)].Get()) {
                           light->SetEnabled(SnakeLit(count, value, i));
                       }
                   }
               },
               0, count > 0 ? count - 1 : 0, 1.25)
        .SetEase(Ease::Linear);
}

Tween AnimationButtonLights::Split() {
    auto step = std::make_shared<int>(0);
    return Tweens::FromTo<int>([step] { return *step; },
                               [this, step](const int& value) {
                                   *step = value;
                                   for (std::size_t i = 0; i < childrenLights_->size(); ++i) {
                                       if (auto* light = (*childrenLights_)[i].Get())
                                           light->SetEnabled(SplitLit(value, static_cast<int>(i)));
                                   }
                               },
                               0, 3, 0.25)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Restart);
}

void AnimationButtonLights::SetAll(bool on) {
    for (const auto& light : *childrenLights_) {
        if (auto* image = light.Get()) image->SetEnabled(on);
    }
}

// Lights the head and the five lights behind it, wrapping round the ring. With 10 lights and the
// head at 2, lights 2, 1, 0, 9, 8 and 7 are lit. The remainder is taken twice because `%` keeps
// the sign: light 7 gives -5, then 5.
bool AnimationButtonLights::SnakeLit(int lightCount, int head, int light) {
    if (lightCount <= SnakeRun) return true;
    const int behind = ((head - light) % lightCount + lightCount) % lightCount;
    return behind < SnakeRun;
}

// Lights two neighbours in each group of five. Light 7 has place 2, so it is lit at steps 1 and 2;
// the last step, 3, lights places 3 and 4.
bool AnimationButtonLights::SplitLit(int step, int light) {
    const int place = light % SplitGroup;
    return place == step || place == step + 1;
}

}  // namespace Vexo

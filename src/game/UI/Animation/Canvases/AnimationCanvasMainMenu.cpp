/*
 * Grows the menu's logo, host, shadow and buttons in from zero scale, starts an endless brightness
 * loop on the logo, and on hide stops that loop and shrinks logo, host and shadow. Awake has to
 * fill in the two property names, and the material where none is set, before the show uses them.
 * The loop carries this component's tag, which is how the hide finds it.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasMainMenu.h"

#include "engine/tween/SceneTweens.h"
#include "engine/ui/Graphic.h"
#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

namespace Vexo {

namespace {
constexpr float Plain = 1.0f;
constexpr float Bright = 2.0f;
}  // namespace

void AnimationCanvasMainMenu::Awake() {
    idLogoLeftParam = std::string(LogoLeftProperty);
    idLogoRightParam = std::string(LogoRightProperty);
    // A material that is already set is kept. With no logo, or no Graphic on it, logoMaterial
    // stays null here and the gap first shows in RequireMaterial.
    if (!logoMaterial) {
        if (auto* logoObject = logo.Get()) {
            if (auto* graphic = logoObject->GetComponent<Engine::Graphic>()) {
                // A logo drawn with the default material gets one of its own to shine with.
                if (!graphic->GetMaterial()) graphic->SetMaterial(Engine::Material::Create("MainMenuLogo"));
                logoMaterial = graphic->GetMaterial();
            }
        }
    }
}

void AnimationCanvasMainMenu::OnDestroy() {
    // The check keeps a menu that never got a material from reaching Require while it is
    // destroyed.
    if (logoMaterial) ResetLogo();
}

Engine::Material& AnimationCanvasMainMenu::RequireMaterial() {
    return Require(logoMaterial.get(), Name, "logoMaterial");
}

void AnimationCanvasMainMenu::ResetLogo() {
    auto& material = RequireMaterial();
    material.SetFloat(idLogoLeftParam, Plain);
    material.SetFloat(idLogoRightParam, Plain);
}

Task<void> AnimationCanvasMainMenu::AfterCanvasEnabled() {
    auto& logoRect = Require(logo.Get(), Name, "logo");
    auto& hostRect = Require(host.Get(), Name, "host");
    auto& shadowRect = Require(shadow.Get(), Name, "shadow");
    auto& hostPlay = Require(hostAnimation.Get(), Name, "hostAnimation");
    auto& play = Require(buttonPlay.Get(), Name, "buttonPlay");
    auto& facebook = Require(buttonFb.Get(), Name, "buttonFb");
    auto& signIn = Require(signInGroup.Get(), Name, "signInGroup");

    logoRect.SetLocalScale(Engine::Vector3::Zero());
    hostRect.SetLocalScale(Engine::Vector3::Zero());
    // The show tweens only the shadow's x, so y has to be 1 from the start, and z stays 0.
    shadowRect.SetLocalScale({0.0f, 1.0f, 0.0f});
    facebook.SetLocalScale(Engine::Vector3::Zero());
    signIn.SetLocalScale(Engine::Vector3::Zero());
    play.SetLocalScale(Engine::Vector3::Zero());
    ResetLogo();

    // The callbacks run later, so they hold Refs and look the object up again when they fire
    // instead of keeping raw pointers.
    Engine::Ref<ScriptableAnimation> hostRef(&hostPlay);
    Engine::Ref<AnimationCanvasMainMenu> self(this);
    auto show = Tweens::NewSequence();
    show.Insert(0.0, Engine::TweenScale(logoRect, 1.0f, 0.5).SetEase(Ease::OutBack));
    show.InsertCallback(0.3, [hostRef] {
        if (auto* a = hostRef.Get()) a->Play();
    });
    show.Insert(0.3, Engine::TweenScale(hostRect, 1.0f, 0.5).SetEase(Ease::OutBack));
    show.Insert(0.3, Engine::TweenScaleX(shadowRect, 1.0f, 0.5).SetEase(Ease::OutBack));
    show.Insert(0.4, Engine::TweenScale(facebook, 1.0f, 0.4).SetEase(Ease::OutBack));
    show.Insert(0.4, Engine::TweenScale(signIn, 1.0f, 0.4).SetEase(Ease::OutBack));
    show.Insert(0.5, Engine::TweenScale(play, 1.0f, 0.4).SetEase(Ease::OutBack));
    show.InsertCallback(initialDelayBeforeLogoAnimation, [self] {
        if (auto* menu = self.Get()) menu->StartLogoAnimation();
    });
    co_await show.AwaitCompletion();
}

void AnimationCanvasMainMenu::StartLogoAnimation() {
    const auto& material = logoMaterial;
    // Called for its check alone, before any tween is built; the tweens take the shared pointer
    // itself.
    RequireMaterial();
    const double d = durationOfLogoAnimation;
    auto shine = Tweens::NewSequence();
    // With d = 2 the left value rises from 0 to 0.5 and falls until 1.5, while the right value
    // rises from 0.5 to 1 and falls until 2, so the shine moves across the logo.
    shine.Insert(
        0.0, Engine::TweenFloat(material, idLogoLeftParam, Plain, Bright, 0.25 * d).SetEase(Ease::Linear));
    // Append lands at 0.25 * d because the left rise is all the sequence holds so far; added after
    // the right-hand tweens it would start later.
    shine.Append(Engine::TweenFloat(material, idLogoLeftParam, Bright, Plain, 0.5 * d).SetEase(Ease::Linear));
    shine.Insert(
        0.25 * d,
        Engine::TweenFloat(material, idLogoRightParam, Plain, Bright, 0.25 * d).SetEase(Ease::Linear));
    shine.Insert(
        0.5 * d,
        Engine::TweenFloat(material, idLogoRightParam, Bright, Plain, 0.5 * d).SetEase(Ease::Linear));
    // The pause follows the last fall, which ends at d, so one round lasts d plus this delay.
    shine.AppendInterval(delayBetweenIterationsOfLogoAnimation);
    shine.SetLoops(-1, LoopType::Restart);
    shine.SetId(CanvasAnimationSteps::Tag(*this));
}

Task<void> AnimationCanvasMainMenu::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    // The loop has to stop first: still running, it would overwrite the brightness that ResetLogo
    // puts back.
    Tweens::Kill(CanvasAnimationSteps::Tag(*this), false);
    ResetLogo();
    auto& logoRect = Require(logo.Get(), Name, "logo");
    auto& hostRect = Require(host.Get(), Name, "host");
    auto& shadowRect = Require(shadow.Get(), Name, "shadow");
    Engine::Ref<ScriptableAnimation> hostRef(&Require(hostAnimation.Get(), Name, "hostAnimation"));

    auto hide = Tweens::NewSequence();
    hide.Insert(0.0, Engine::TweenScale(hostRect, 0.0f, 0.5).SetEase(Ease::InBack));
    hide.Insert(0.0, Engine::TweenScaleX(shadowRect, 0.0f, 0.5).SetEase(Ease::InBack));
    // Appended while the sequence ends at 0.5, so the host stops as soon as it has shrunk. Placed
    // after the logo tween, which runs from 0.2 to 0.7, it would fire at 0.7.
    hide.AppendCallback([hostRef] {
        if (auto* a = hostRef.Get()) a->Stop();
    });
    hide.Insert(0.2, Engine::TweenScale(logoRect, 0.0f, 0.5).SetEase(Ease::InBack));
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo

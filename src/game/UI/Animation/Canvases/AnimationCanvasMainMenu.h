#pragma once

#include <memory>
#include <string>

#include "engine/resources/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/Base/ScriptableAnimation.h"

namespace Vexo {

// The main menu: logo, host and buttons grow in, then the logo shines in a loop until the
// menu is hidden.
class AnimationCanvasMainMenu final
    : public Engine::TemplateComponent<AnimationCanvasMainMenu, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "AnimationCanvasMainMenu";
    // The logo's brightness properties: 1 draws the plain logo.
    static constexpr std::string_view LogoLeftProperty = "_ColorBrightness";
    static constexpr std::string_view LogoRightProperty = "_Color2Brightness";

    Engine::Ref<Engine::RectTransform> logo;
    // The logo's material; when the template names none, the logo image's own material, made
    // for it when the image has none.
    std::shared_ptr<Engine::Material> logoMaterial;
    float initialDelayBeforeLogoAnimation = 0.0f;
    float durationOfLogoAnimation = 0.0f;
    float delayBetweenIterationsOfLogoAnimation = 0.0f;
    Engine::Ref<Engine::RectTransform> host;
    Engine::Ref<Engine::RectTransform> shadow;
    Engine::Ref<ScriptableAnimation> hostAnimation;
    Engine::Ref<Engine::RectTransform> buttonPlay;
    Engine::Ref<Engine::RectTransform> buttonFb;
    Engine::Ref<Engine::RectTransform> signInGroup;
    // The two properties the shine drives, resolved when the component is created.
    std::string idLogoLeftParam;
    std::string idLogoRightParam;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AnimationCanvasMainMenu, logo, initialDelayBeforeLogoAnimation,
                                             durationOfLogoAnimation, delayBetweenIterationsOfLogoAnimation,
                                             host, shadow, hostAnimation, buttonPlay, buttonFb, signInGroup);
    }

    Task<void> AfterCanvasEnabled() override;
    Task<void> BeforeCanvasDisabled() override;
    // Starts the endless shine of the logo, tagged with this component.
    void StartLogoAnimation();

    AnimationCanvasMainMenu() = default;
    AnimationCanvasMainMenu(const AnimationCanvasMainMenu&) = default;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Material& RequireMaterial();
    void ResetLogo();
};

}  // namespace Vexo

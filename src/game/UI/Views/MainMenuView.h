#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Framework/Pooling/IUnloadable.h"
#include "game/Framework/View.h"

namespace Vexo {

// The main menu: Play, the sign-in buttons while the player is signed out, and the bobbing
// cross-promotion icon while an offer is active. Where the platform has Apple sign-in, both
// sign-in buttons sit in one group; elsewhere a single Facebook button stands alone.
class MainMenuView final : public Engine::TemplateComponent<MainMenuView, View>, public IUnloadable {
public:
    static constexpr std::string_view Name = "MainMenuView";

    // Which sign-in buttons of the group show.
    enum class SignIn : std::uint8_t { None = 0, FB = 1, Apple = 2 };

    Engine::Ref<Engine::Button> play;
    Engine::Ref<Engine::Button> connectToFacebook;
    Engine::Ref<Engine::SceneObject> signInGroup;
    Engine::Ref<Engine::Button> signInWithFacebook;
    Engine::Ref<Engine::Button> signInWithApple;
    Engine::Ref<Engine::SceneObject> loader;
    Engine::Ref<Engine::Button> crosspromoButton;
    Engine::Ref<Engine::Image> crosspromoImage;
    Engine::Ref<Engine::RectTransform> crosspromoRoot;
    // The anchored y of the icon at the bottom and at the top of its bobbing.
    float crosspromoAnimationMinY = 0.0f;
    float crosspromoAnimationMaxY = 0.0f;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(MainMenuView, play, connectToFacebook, signInGroup, signInWithFacebook,
                                    signInWithApple, loader, crosspromoButton, crosspromoImage,
                                    crosspromoRoot, crosspromoAnimationMinY, crosspromoAnimationMaxY);
    }

    // One pass of the bobbing, up or down.
    static constexpr double CrosspromoBobSeconds = 2.0;

    MainMenuView() = default;
    MainMenuView(const MainMenuView&) = default;

    const Engine::Ref<Engine::Button>& Play() const { return play; }
    const Engine::Ref<Engine::Button>& ConnectToFacebook() const { return connectToFacebook_; }
    const Engine::Ref<Engine::Button>& Crosspromo() const { return crosspromoButton; }
    const Engine::Ref<Engine::Button>& SignInWithApple() const { return signInWithApple; }
    bool UseSignInGroup() const { return useSignInGroup_; }
    SignIn SignInStatus() const { return signInStatus_; }
    // Stores the flags and shows the group and its buttons to match.
    void SetSignInStatus(SignIn status);

    void Init() override;
    void ShowFacebookButton(bool show);
    void ShowAppleButton(bool show);
    // Hides the icon, then shows it with the offer's picture when an active offer is held.
    // Always started without being awaited; a picture that does not load keeps it hidden.
    Task<void> UpdateCrosspromoIcon();
    void Dispose() override;

private:
    SignIn signInStatus_ = SignIn::None;
    bool useSignInGroup_ = false;
    Engine::Ref<Engine::Button> connectToFacebook_;
    std::shared_ptr<Engine::Sprite> crosspromoSprite_;
};

constexpr MainMenuView::SignIn operator|(MainMenuView::SignIn a, MainMenuView::SignIn b) {
    return static_cast<MainMenuView::SignIn>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(MainMenuView::SignIn value, MainMenuView::SignIn flag) {
    return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace Vexo

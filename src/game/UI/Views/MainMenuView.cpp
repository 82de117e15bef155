/*
 * Shows and hides the main menu's buttons and runs the cross-promotion icon. Init asks the Apple
 * sign-in service whether the platform is supported and stores the answer, which then steers
 * ShowFacebookButton and ShowAppleButton. In group mode both go through SetSignInStatus, so the
 * stored flags and the visible buttons change together. Dispose ends what Init and
 * UpdateCrosspromoIcon started.
 */
#include "game/UI/Views/MainMenuView.h"

#include "engine/text/Parse.h"
#include "engine/tween/SceneTweens.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/CrosspromoData.h"
#include "game/SpriteProvider/ISpriteProvider.h"

namespace Vexo {

namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool show) {
    if (button) button->Owner().SetActive(show);
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Changes one flag and keeps the other: clearing FB in 3 gives 3 & ~1 = 2, which leaves Apple.
MainMenuView::SignIn WithFlag(MainMenuView::SignIn value, MainMenuView::SignIn flag, bool set) {
    const auto bits = static_cast<std::uint8_t>(value);
    const auto mask = static_cast<std::uint8_t>(flag);
    return static_cast<MainMenuView::SignIn>(set ? (bits | mask) : (bits & ~mask));
}

}  // namespace

// The group goes away with its last flag, so no empty group stays on screen.
void MainMenuView::SetSignInStatus(SignIn status) {
    signInStatus_ = status;
    Show(signInGroup, status != SignIn::None);
    Show(signInWithFacebook, HasFlag(status, SignIn::FB));
    Show(signInWithApple, HasFlag(status, SignIn::Apple));
}

void MainMenuView::Init() {
    View::Init();
    useSignInGroup_ = Services::GetService<IAppleSignInService>()->IsPlatformSupported();
    // Callers of ConnectToFacebook get whichever button is in use, without knowing the mode.
    connectToFacebook_ = useSignInGroup_ ? signInWithFacebook : connectToFacebook;
    Debug::Log("[MainMenuView] UseSignInGroup = " + std::string(Engine::BoolText(useSignInGroup_)));
    Show(play, true);
    Show(connectToFacebook, !useSignInGroup_);
    Show(signInGroup, useSignInGroup_);
    Show(loader, false);
    if (crosspromoRoot) {
        auto& root = *crosspromoRoot;
        // Puts the icon at the bottom first, so that the tween swings between the two heights. A
        // full trip up and down takes 2 + 2 = 4 seconds.
        root.SetAnchoredPosition({root.AnchoredPosition().x, crosspromoAnimationMinY});
        Engine::TweenAnchorPos(root, {root.AnchoredPosition().x, crosspromoAnimationMaxY},
                               CrosspromoBobSeconds)
            .SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void MainMenuView::ShowFacebookButton(bool show) {
    if (useSignInGroup_)
        SetSignInStatus(WithFlag(signInStatus_, SignIn::FB, show));
    else
        Show(connectToFacebook, show);
}

void MainMenuView::ShowAppleButton(bool show) {
    // Outside the group there is no Apple button.
    if (useSignInGroup_) SetSignInStatus(WithFlag(signInStatus_, SignIn::Apple, show));
}

Task<void> MainMenuView::UpdateCrosspromoIcon() {
    Show(crosspromoButton, false);
    const auto offer = SharedData::Get<CrosspromoData>()->Crosspromo;
    if (!offer || !offer->is_active) co_return;
    // Taken before the wait, so that the code after it reaches the menu through this reference and
    // not through a bare this.
    const Engine::Ref<MainMenuView> self(this);
    auto load = Services::GetService<ISpriteProvider>()->LoadAsync(offer->icon, {});
    auto sprite = co_await load;
    // The menu may have gone while the picture loaded.
    if (!self || !self->IsValid() || !sprite) co_return;
    // Kept so that Dispose can hand the picture back to the sprite provider.
    self->crosspromoSprite_ = sprite;
    if (self->crosspromoImage) self->crosspromoImage->SetSprite(std::move(sprite));
    Show(self->crosspromoButton, true);
}

// Leaves just the loader of these objects showing. The exchange clears the sprite field, so a
// repeated call does not unload the picture twice, and the endless tween is killed before the base
// is disposed.
void MainMenuView::Dispose() {
    Show(play, false);
    Show(connectToFacebook, false);
    Show(signInGroup, false);
    Show(crosspromoButton, false);
    Show(loader, true);
    if (crosspromoSprite_)
        Services::GetService<ISpriteProvider>()->Unload(std::exchange(crosspromoSprite_, nullptr));
    if (crosspromoRoot) Engine::Tweens::KillTarget(crosspromoRoot.Get());
    View::Dispose();
}

}  // namespace Vexo

/*
 * Shows a portrait sprite scaled to a constant size and places it at an offset from a level. The
 * user's variant loads its picture from Facebook on Init and again whenever the login status
 * changes. Dispose cancels the loads and drops the subscription that Init made.
 */
#include "game/UI/WorldMap2D/PortraitView.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Services.h"

namespace Vexo {

void PortraitView::Awake() {
    // Captured once before any sprite is set, so that repeated calls to SetPortraitSprite scale
    // from this value instead of compounding.
    if (auto* renderer = portraitRenderer.Get()) defaultScale_ = renderer->GetTransform().LocalScale();
}

void PortraitView::SetPortraitSprite(std::shared_ptr<Engine::Sprite> sprite512px) {
    auto* renderer = portraitRenderer.Get();
    if (renderer == nullptr || !sprite512px) return;
    const auto rect = sprite512px->TextureRect();
    renderer->SetSprite(sprite512px);
    // An empty texture rect would divide by zero below; the sprite is set but the scale stays.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    // A 256 pixel wide texture doubles the default x scale and a 1024 pixel one halves it, so both
    // appear equally wide.
    renderer->GetTransform().SetLocalScale(
        {512.0f / rect.width * defaultScale_.x, 512.0f / rect.height * defaultScale_.y, 0.0f});
}

void PortraitView::PlaceNearLevel(Engine::Vector3 levelPosition) {
    GetTransform().SetPosition(levelPosition + PositionOffset());
}

void UserPortraitView::Init() {
    PortraitView::Init();
    auto facebook = Services::GetService<IFacebookService>();
    // The handler holds a weak reference, so an event arriving after the view is destroyed does
    // nothing.
    const Engine::Ref<UserPortraitView> self(this);
    loginSubscription_ = facebook->OnLoginStatusChanged.Subscribe([self] {
        if (auto* view = self.Get()) view->UpdatePortrait();
    });
    UpdatePortrait();
}

void UserPortraitView::Dispose() {
    loads_.Cancel();
    // Zero means not subscribed, which makes a second Dispose or one without Init skip the
    // unsubscribe.
    if (loginSubscription_ != 0) {
        Services::GetService<IFacebookService>()->OnLoginStatusChanged.Unsubscribe(loginSubscription_);
        loginSubscription_ = 0;
    }
    PortraitView::Dispose();
}

void UserPortraitView::UpdatePortrait() {
    Async::Forget(LoadPortrait(this, loads_.Token()), Name);
}

Task<void> UserPortraitView::LoadPortrait(Engine::Ref<UserPortraitView> self, CancellationToken token) {
    if (!FacebookSdk::IsLoggedIn()) co_return;
    auto load = Services::GetService<IFacebookService>()->GetPictureAsync({}, token);
    std::shared_ptr<Engine::Sprite> picture;
    try {
        picture = co_await load;
    } catch (const OperationCanceled&) {
        co_return;
    } catch (const std::exception& error) {
        // The current picture stays.
        Debug::LogException(error);
        co_return;
    }
    // The view may have gone while the picture loaded; a null picture leaves the current one in
    // place.
    if (picture && self) self->SetPortraitSprite(std::move(picture));
}

}  // namespace Vexo

/*
 * Shows the current offer's text at once and its picture when the load finishes, then gives the
 * picture back when the view goes. A loaded sprite has one of two ends: it is placed on the image,
 * from where Dispose picks it up for release, or it is unloaded right away because the image has
 * gone.
 */
#include "game/UI/Views/CrossPromoView.h"

#include "engine/async/Scheduler.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/CrosspromoData.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

void CrossPromoView::Init() {
    View::Init();
    // Init does not wait for the picture, so the popup is usable while it loads.
    Async::Forget(UpdateView(), "CrossPromoView");
}

Task<void> CrossPromoView::UpdateView() {
    // The view may be gone by the time the picture arrives: everything is reached by handle.
    Engine::Ref<Engine::SceneObject> spinner = loader;
    Engine::Ref<Engine::Image> picture = promoImage;
    if (auto* shown = spinner.Get()) shown->SetActive(true);
    const std::shared_ptr<Crosspromo> offer = SharedData::Get<CrosspromoData>()->Crosspromo;
    if (auto* label = promoText.Get()) label->SetText(offer ? offer->text : std::string());
    if (auto* image = picture.Get()) image->SetEnabled(false);
    // Without an offer the text stays empty, the picture disabled and the loader on.
    if (!offer) co_return;
    auto load = Services::GetService<ISpriteProvider>()->LoadAsync(offer->image, {});
    std::shared_ptr<Engine::Sprite> sprite = co_await load;
    auto* image = picture.Get();
    if (image == nullptr) {
        // Dispose finds sprites through the image, so one that arrives too late has to be released
        // here.
        if (sprite) Services::GetService<ISpriteProvider>()->Unload(sprite);
        co_return;
    }
    image->SetSprite(sprite);
    // A failed load gives no sprite, which keeps the image disabled and the loader visible.
    if (image->GetSprite()) {
        if (auto* shown = spinner.Get()) shown->SetActive(false);
        image->SetEnabled(true);
    }
}

// The picture is released only once the spawner has taken the view back.
void CrossPromoView::Dispose() {
    if (auto* image = promoImage.Get()) {
        if (std::shared_ptr<Engine::Sprite> sprite = image->GetSprite()) {
            // The handler holds the sprite itself, since the image may no longer exist when it
            // runs.
            AfterDispose.Subscribe([sprite] { Services::GetService<ISpriteProvider>()->Unload(sprite); });
        }
    }
    View::Dispose();
}

Task<void> CrossPromoView::OnPromoAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(promoButton, std::move(token));
}

Task<void> CrossPromoView::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

}  // namespace Vexo

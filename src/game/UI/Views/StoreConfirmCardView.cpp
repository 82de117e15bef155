/*
 * Connects the desktop store's purchase question to a card on screen. RegisterWithDesktopStore
 * installs a hook, the hook starts Confirm without waiting for it, and Confirm spawns the card,
 * awaits the choice and passes it back through the answer callback.
 */
#include "game/UI/Views/StoreConfirmCardView.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/platform/DesktopInAppStore.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {
namespace {

// Product and callback are taken by value, since the coroutine outlives the hook call that starts
// it. buy starts as false, so an empty card or a caught exception counts as a refusal.
Task<void> Confirm(Engine::StoreProduct product, std::function<void(bool)> answer) {
    bool buy = false;
    try {
        auto spawn = Services::GetService<ISpawner>()->SpawnAsync<StoreConfirmCardView>();
        Engine::Ref<StoreConfirmCardView> card = co_await spawn;
        if (card) {
            card->Show(product.title, product.price);
            auto choice = card->AnswerAsync({});
            buy = co_await choice;
            card->Dispose();
        }
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[StoreConfirmCardView] The card cannot be shown: {}", e.what()));
    }
    // Placed after the try block so that the store gets its answer on the failure path too.
    answer(buy);
}

}  // namespace

void StoreConfirmCardView::Show(const std::string& title, const std::string& price) {
    if (auto* label = titleText.Get()) label->SetText(title);
    if (auto* label = priceText.Get()) label->SetText(price);
}

Task<bool> StoreConfirmCardView::AnswerAsync(CancellationToken token) {
    // Both click waits share this source, which is itself tied to the caller's token, so one
    // Cancel ends them together.
    CancellationSource either(token);
    const auto buy = ButtonExtensions::OnClickAsync(buyButton, either.Token());
    const auto cancel = ButtonExtensions::OnClickAsync(cancelButton, either.Token());
    const auto first = Async::WhenAny({buy, cancel});
    std::exception_ptr failure;
    int pressed = 1;
    try {
        pressed = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    // After one button wins, the other is still being waited for; this ends that wait, also when
    // the race failed.
    either.Cancel();
    either.Release();
    if (failure) std::rethrow_exception(failure);
    // The index follows the order given to WhenAny: 0 is buy, 1 is cancel.
    co_return pressed == 0;
}

void StoreConfirmCardView::RegisterWithDesktopStore() {
    std::shared_ptr<Engine::IInAppStore> store;
    try {
        store = Services::GetService<Engine::IInAppStore>();
    } catch (const ServiceNotFound&) {
        return;
    }
    // With another kind of store, or none registered, nothing is installed.
    auto* desktop = dynamic_cast<Engine::DesktopInAppStore*>(store.get());
    if (!desktop) return;
    desktop->SetConfirmHook([](const Engine::StoreProduct& product, std::function<void(bool)> answer) {
        Async::Forget(Confirm(product, std::move(answer)), "StoreConfirmCardView");
    });
}

}  // namespace Vexo

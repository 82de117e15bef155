/*
 * Turns button clicks into one awaited answer: each present button records its position, the
 * coroutine resumes once a position is recorded, then detaches its handlers and compares that
 * position with 0, the slot of yes.
 */
#include "game/Framework/Analytics/AppTrackingView.h"

#include <memory>
#include <optional>

#include "engine/async/Scheduler.h"

namespace Vexo {

Task<bool> AppTrackingView::ShowAsync() {
    auto first = std::make_shared<std::optional<int>>();
    std::vector<std::pair<Engine::Button*, Engine::Event<>::Subscription>> subscriptions;
    std::vector<Engine::Ref<Engine::Button>> buttons{yesButton};
    buttons.insert(buttons.end(), closeButtons.begin(), closeButtons.end());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // A missing button still uses up its position, so a close button can never take slot 0.
        const int index = static_cast<int>(i);
        subscriptions.emplace_back(
            buttons[i].Get(), buttons[i]->OnClick += [first, index] {
                if (!*first) *first = index;
            });
    }
    auto wait = Async::WaitUntil([first] { return first->has_value(); }, CancellationToken());
    co_await wait;
    for (auto& [button, id] : subscriptions) button->OnClick -= id;
    co_return **first == 0;
}

}  // namespace Vexo

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/async/Scheduler.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/BonusType.h"

namespace Vexo {

namespace detail {
struct GameplayBonusesInput {
    ViewHandle<ITopView> view;
    // The buttons that may be tapped.
    BonusType bonusesToShow = BonusType::None;
    // The bonuses that cost nothing.
    BonusType unlimitedBonuses = BonusType::None;
};

struct GameplayBonusesOutput {
    BonusType bonusTriggered = BonusType::None;
    bool sendToShop = false;
    bool isUnlimited = false;
};
}  // namespace detail

// The bonus bar: the three bonus buttons of the top bar with the saved stock. A run waits for
// a tap; handling it spends the bonus, or opens the shop when the stock is empty. Wrapped
// around a level step, the bar lets a bonus be used while the step runs: a tap stops the
// step, the bonus is handled, and the step starts again.
class GameplayBonuses final
    : public Controller<GameplayBonuses, detail::GameplayBonusesOutput, detail::GameplayBonusesInput> {
public:
    static constexpr std::string_view TypeName = "GameplayBonuses";
    using InputData = detail::GameplayBonusesInput;
    using OutputData = detail::GameplayBonusesOutput;

    // One bar: the first tapped button; a cancelled bar gives the default (None).
    Task<void> RunAsync(CancellationToken token) override;

    static Task<void> HandleBonuses(OutputData bonusesResult, CancellationToken token);
    // The purchase popup for one bonus kind; a watched video grants the kind's ad quantity.
    static Task<void> HandleBonusesShop(BonusType bonusType, bool isDuringGameplay, CancellationToken token);

    // Runs the task beside a bar until the task ends (its value) or, tested before each pass,
    // the abort condition holds or the token is cancelled (the default value). The bar's input
    // is asked for anew at each pass, so what is offered follows the state.
    template <class T>
    static Task<T> WrapTaskAsync(std::function<bool()> abortCondition,
                                 std::function<Task<T>(CancellationToken)> taskGetter,
                                 std::function<InputData()> bonusesInputGetter, CancellationToken token) {
        while (!token.IsCancellationRequested() && !abortCondition()) {
            CancellationSource linked(token);
            const Task<OutputData> bar = StartAsync(bonusesInputGetter(), linked.Token());
            const Task<T> task = taskGetter(linked.Token());
            const Task<void> barDone = AsVoidTask(bar);
            const Task<void> taskDone = AsVoidTask(task);
            const Task<void> cancelled = CancellationOf(linked.Token());
            const auto race = Async::WhenAny({barDone, taskDone, cancelled});
            int winner = -1;
            std::exception_ptr failure;
            try {
                winner = co_await race;
            } catch (...) {
                failure = std::current_exception();
            }
            linked.Cancel();
            linked.Release();
            if (failure) std::rethrow_exception(failure);
            token.ThrowIfCancellationRequested();
            if (winner == 1) {
                if constexpr (std::is_void_v<T>) {
                    task.Result();
                    co_return;
                } else {
                    co_return task.Result();
                }
            }
            const OutputData tapped = bar.Result();
            const auto handling = HandleBonuses(tapped, token);
            co_await handling;
            if (tapped.bonusTriggered == BonusType::None) {
                // A bar that ended without a tap (stopped, or its view gone) is shown again
                // from the next frame, never in a loop within one.
                const auto frame = Async::NextFrame(token);
                co_await frame;
            }
        }
        if constexpr (!std::is_void_v<T>) co_return T{};
    }
};

}  // namespace Vexo

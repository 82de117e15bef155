#pragma once

#include <functional>
#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The offer of a bonus for a video, checked at the start of every step-1 level.
//
// Stand-in: the desktop has no video to offer a bonus for. A check ends at once, after the
// scripted offer when one is set.
class PromoStep1Controller final : public Controller<PromoStep1Controller> {
public:
    static constexpr std::string_view TypeName = "PromoStep1Controller";

    static Task<void> CheckShow(CancellationToken token) { return StartAsync(std::move(token)); }

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        if (Offer) return Offer(std::move(token));
        return Task<void>::CompletedTask();
    }

    std::function<Task<void>(CancellationToken)> Offer;
    int Runs = 0;
};

}  // namespace Vexo

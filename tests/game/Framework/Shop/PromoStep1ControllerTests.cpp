/*
 * Checks that the promotion check finishes within the call when no offer is set, and otherwise
 * lasts as long as the offer's task.
 */
#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "game/Framework/Shop/PromoStep1Controller.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

TEST(PromoStep1ControllerTest, TheCheckEndsAtOnceUnlessAnOfferIsScripted) {
    Testing::ScriptedPlayer player;
    auto& promo = PromoStep1Controller::GetOrCreate();
    // The controller is shared, so count and offer are reset here and the offer is cleared again
    // at the end.
    promo.Runs = 0;
    promo.Offer = nullptr;
    const auto plain = PromoStep1Controller::CheckShow({});
    EXPECT_TRUE(plain.IsCompletedSuccessfully());

    promo.Offer = [](CancellationToken token) { return Async::Delay(2.0, std::move(token)); };
    const auto offered = PromoStep1Controller::CheckShow({});
    EXPECT_FALSE(offered.IsCompleted());
    ASSERT_TRUE(player.Run(offered, 3.0));
    EXPECT_EQ(promo.Runs, 2);
    promo.Offer = nullptr;
}

}  // namespace
}  // namespace Vexo

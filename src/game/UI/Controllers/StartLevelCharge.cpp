/*
 * Works out the price, the payment and the first-question promise of a level start from level
 * type, status and free start.
 */
#include "game/UI/Controllers/StartLevelCharge.h"

namespace Vexo {

StartLevelCharge StartLevelCharge::For(LevelType type, GameLevelStatus status, bool isFreeStart,
                                       const IGameplayConfig::IRulesConfig& rules) {
    StartLevelCharge charge;
    const bool step1 = type == LevelType::Step1;
    charge.isReplay = status >= GameLevelStatus::Incomplete;
    if (step1) charge.promisedToPayOneQuestion = !charge.isReplay || isFreeStart;
    if (!charge.isReplay) {
        charge.price = step1 ? rules.MinQuestionsToPlayStep1() : rules.MinQuestionsToPlayStep2();
        // With a step-1 price of 5, a first play needs 5 questions in stock but takes 0; at step 2
        // a price of 5 takes 5.
        charge.payNow = step1 ? 0 : rules.MinQuestionsToPlayStep2();
    } else {
        charge.price = isFreeStart ? 0 : rules.MinQuestionsToReplay();
        charge.payNow = charge.price;
    }
    return charge;
}

}  // namespace Vexo

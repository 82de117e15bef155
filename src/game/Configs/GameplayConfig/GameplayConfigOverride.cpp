/*
 * Fills a settable configuration from any other one, reading through the interface getters alone,
 * so the source can be the authored asset or another override. CopyFrom builds the three groups
 * with their Create functions, and the setters can later swap a whole group.
 */
#include "game/Configs/GameplayConfig/GameplayConfigOverride.h"

#include <utility>

namespace Vexo {

// Copies value by value. A getter added to the interface needs a line here too, or the copy
// silently keeps the member's zero.
std::shared_ptr<GameplayConfigOverride::Step1ConfigOverride>
GameplayConfigOverride::Step1ConfigOverride::Create(const IStep1Config& config) {
    auto result = std::make_shared<Step1ConfigOverride>();
    result->delayBeforeNextQuestion_ = config.DelayBeforeNextQuestion();
    result->questionTimer_ = config.QuestionTimer();
    result->questionPtsRewardBase_ = config.QuestionPtsRewardBase();
    result->gridTimerHidden_ = config.GridTimerHidden();
    result->gridTimer_ = config.GridTimer();
    result->gridPtsReward_ = config.GridPtsReward();
    result->vexoTimer_ = config.VexoTimer();
    result->vexoPtsReward_ = config.VexoPtsReward();
    return result;
}

std::shared_ptr<GameplayConfigOverride::Step2ConfigOverride>
GameplayConfigOverride::Step2ConfigOverride::Create(const IStep2Config& config) {
    auto result = std::make_shared<Step2ConfigOverride>();
    result->timer_ = config.Timer();
    result->scoreMax_ = config.ScoreMax();
    result->scoreMid_ = config.ScoreMid();
    result->scoreMin_ = config.ScoreMin();
    return result;
}

std::shared_ptr<GameplayConfigOverride::RulesConfigOverride>
GameplayConfigOverride::RulesConfigOverride::Create(const IRulesConfig& config) {
    auto result = std::make_shared<RulesConfigOverride>();
    result->maxFreeQuestions_ = config.MaxFreeQuestions();
    result->timeToEarnQuestion_ = config.TimeToEarnQuestion();
    result->restorePerDeltaTime_ = config.RestorePerDeltaTime();
    result->minQuestionsToPlayStep1_ = config.MinQuestionsToPlayStep1();
    result->minQuestionsToPlayStep2_ = config.MinQuestionsToPlayStep2();
    result->minQuestionsToPlayMission_ = config.MinQuestionsToPlayMission();
    result->minQuestionsToReplay_ = config.MinQuestionsToReplay();
    result->timeToWaitMissions_ = config.TimeToWaitMissions();
    // Copied on its own and not computed from the milliseconds, because the override stores the
    // two forms separately.
    result->timeToWaitMissionsTimeSpan_ = config.TimeToWaitMissionsTimeSpan();
    result->bombEffect_ = config.BombEffect();
    return result;
}

std::shared_ptr<GameplayConfigOverride> GameplayConfigOverride::CopyFrom(const IGameplayConfig& config) {
    // The new object already owns three zeroed groups; the lines below replace each with a filled
    // one, so the result shares nothing with the source's groups.
    auto result = std::make_shared<GameplayConfigOverride>();
    result->step1_ = Step1ConfigOverride::Create(config.Step1());
    result->step2_ = Step2ConfigOverride::Create(config.Step2());
    result->rules_ = RulesConfigOverride::Create(config.Rules());
    return result;
}

// A group is never left empty: the readers dereference it on every frame.
void GameplayConfigOverride::SetStep1(std::shared_ptr<Step1ConfigOverride> value) {
    // A null leaves the present group in place. Another group is adopted, not copied, so a caller
    // that keeps its pointer can still change the values. References taken from Step1() before the
    // swap belong to the old group, which is destroyed here if nobody else holds it.
    if (value) step1_ = std::move(value);
}
void GameplayConfigOverride::SetStep2(std::shared_ptr<Step2ConfigOverride> value) {
    if (value) step2_ = std::move(value);
}
void GameplayConfigOverride::SetRules(std::shared_ptr<RulesConfigOverride> value) {
    if (value) rules_ = std::move(value);
}

}  // namespace Vexo

/*
 * Keeps a changeable copy of the gameplay numbers behind the same read-only interfaces as the
 * authored asset. Readers go through Step1(), Step2() and Rules(), while code that changes values
 * uses the Override accessors or swaps a group. Both sides reach the same group objects, so a set
 * value shows at the reader's next getter call. CopyFrom is the way to start with real values, as
 * a plainly constructed object holds zeros.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"

namespace Vexo {

// The run-time copy of the gameplay configuration: every value settable, so the backend's
// global settings can change the refill rules in place for everyone who holds the object.
class GameplayConfigOverride final : public IGameplayConfig {
public:
    // Settable twin of the authored first-step group, with one member for each interface getter.
    class Step1ConfigOverride final : public IStep1Config {
    public:
        // Returns a new group with the present values of the given one; later changes to either do
        // not reach the other.
        static std::shared_ptr<Step1ConfigOverride> Create(const IStep1Config& config);

        float DelayBeforeNextQuestion() const override { return delayBeforeNextQuestion_; }
        float QuestionTimer() const override { return questionTimer_; }
        int QuestionPtsRewardBase() const override { return questionPtsRewardBase_; }
        float GridTimerHidden() const override { return gridTimerHidden_; }
        float GridTimer() const override { return gridTimer_; }
        int GridPtsReward() const override { return gridPtsReward_; }
        float VexoTimer() const override { return vexoTimer_; }
        int VexoPtsReward() const override { return vexoPtsReward_; }

        // The setters store what they are given, with no range check and no notice to readers. A
        // reader that copied a value earlier keeps the old one until it asks again.
        void SetDelayBeforeNextQuestion(float value) { delayBeforeNextQuestion_ = value; }
        void SetQuestionTimer(float value) { questionTimer_ = value; }
        void SetQuestionPtsRewardBase(int value) { questionPtsRewardBase_ = value; }
        void SetGridTimerHidden(float value) { gridTimerHidden_ = value; }
        void SetGridTimer(float value) { gridTimer_ = value; }
        void SetGridPtsReward(int value) { gridPtsReward_ = value; }
        void SetVexoTimer(float value) { vexoTimer_ = value; }
        void SetVexoPtsReward(int value) { vexoPtsReward_ = value; }

        // The general-style image written into log lines.
        static constexpr auto Fields() {
            using S = Step1ConfigOverride;
            // These names follow the getters and start with a capital, unlike those of the
            // authored asset. One differs by more than its case: "QuestionPtsRewardBase" here is
            // "questionPtsReward" there. The two lists are therefore not interchangeable.
            return std::make_tuple(Engine::Field("DelayBeforeNextQuestion", &S::delayBeforeNextQuestion_),
                                   Engine::Field("QuestionTimer", &S::questionTimer_),
                                   Engine::Field("QuestionPtsRewardBase", &S::questionPtsRewardBase_),
                                   Engine::Field("GridTimerHidden", &S::gridTimerHidden_),
                                   Engine::Field("GridTimer", &S::gridTimer_),
                                   Engine::Field("GridPtsReward", &S::gridPtsReward_),
                                   Engine::Field("VexoTimer", &S::vexoTimer_),
                                   Engine::Field("VexoPtsReward", &S::vexoPtsReward_));
        }

    private:
        // Zeros are placeholders, not playable defaults: a group made without Create has timers
        // and rewards of 0.
        float delayBeforeNextQuestion_ = 0.0f;
        float questionTimer_ = 0.0f;
        int questionPtsRewardBase_ = 0;
        float gridTimerHidden_ = 0.0f;
        float gridTimer_ = 0.0f;
        int gridPtsReward_ = 0;
        float vexoTimer_ = 0.0f;
        int vexoPtsReward_ = 0;
    };

    // Settable twin of the second-step group.
    class Step2ConfigOverride final : public IStep2Config {
    public:
        // Reads the four values through the interface, so it accepts an override as well as the
        // authored group.
        static std::shared_ptr<Step2ConfigOverride> Create(const IStep2Config& config);

        float Timer() const override { return timer_; }
        int ScoreMax() const override { return scoreMax_; }
        int ScoreMid() const override { return scoreMid_; }
        int ScoreMin() const override { return scoreMin_; }

        // Each score is set alone, and the order of max, mid and min is not checked. A caller that
        // changes several has to keep them consistent.
        void SetTimer(float value) { timer_ = value; }
        void SetScoreMax(int value) { scoreMax_ = value; }
        void SetScoreMid(int value) { scoreMid_ = value; }
        void SetScoreMin(int value) { scoreMin_ = value; }

        static constexpr auto Fields() {
            using S = Step2ConfigOverride;
            // Lists every member of this group, so its serialised image is complete.
            return std::make_tuple(
                Engine::Field("Timer", &S::timer_), Engine::Field("ScoreMax", &S::scoreMax_),
                Engine::Field("ScoreMid", &S::scoreMid_), Engine::Field("ScoreMin", &S::scoreMin_));
        }

    private:
        float timer_ = 0.0f;
        int scoreMax_ = 0;
        int scoreMid_ = 0;
        int scoreMin_ = 0;
    };

    // Settable twin of the rules group. It differs from the authored one in storing the mission
    // wait twice, as milliseconds and as a TimeSpan, each with its own setter.
    class RulesConfigOverride final : public IRulesConfig {
    public:
        // Takes both forms of the mission wait from the source, so they agree at the start if the
        // source's do.
        static std::shared_ptr<RulesConfigOverride> Create(const IRulesConfig& config);

        int MaxFreeQuestions() const override { return maxFreeQuestions_; }
        int TimeToEarnQuestion() const override { return timeToEarnQuestion_; }
        int RestorePerDeltaTime() const override { return restorePerDeltaTime_; }
        int MinQuestionsToPlayStep1() const override { return minQuestionsToPlayStep1_; }
        int MinQuestionsToPlayStep2() const override { return minQuestionsToPlayStep2_; }
        int MinQuestionsToPlayMission() const override { return minQuestionsToPlayMission_; }
        int MinQuestionsToReplay() const override { return minQuestionsToReplay_; }
        int TimeToWaitMissions() const override { return timeToWaitMissions_; }
        // A value of its own, taken at creation: changing TimeToWaitMissions later leaves it.
        Engine::TimeSpan TimeToWaitMissionsTimeSpan() const override { return timeToWaitMissionsTimeSpan_; }
        int BombEffect() const override { return bombEffect_; }

        // A change to a rule made through RulesOverride() is seen by everyone who reads this
        // group, with no need to hand out a new object.
        void SetMaxFreeQuestions(int value) { maxFreeQuestions_ = value; }
        void SetTimeToEarnQuestion(int value) { timeToEarnQuestion_ = value; }
        void SetRestorePerDeltaTime(int value) { restorePerDeltaTime_ = value; }
        void SetMinQuestionsToPlayStep1(int value) { minQuestionsToPlayStep1_ = value; }
        void SetMinQuestionsToPlayStep2(int value) { minQuestionsToPlayStep2_ = value; }
        void SetMinQuestionsToPlayMission(int value) { minQuestionsToPlayMission_ = value; }
        void SetMinQuestionsToReplay(int value) { minQuestionsToReplay_ = value; }
        // Changes the milliseconds only. After copying a wait of 86400000, a call with 3600000
        // makes TimeToWaitMissions() one hour while the TimeSpan getter still gives one day.
        void SetTimeToWaitMissions(int value) { timeToWaitMissions_ = value; }
        // The other half of the pair: to change the wait for all readers, call both setters with
        // the same length of time.
        void SetTimeToWaitMissionsTimeSpan(Engine::TimeSpan value) { timeToWaitMissionsTimeSpan_ = value; }
        void SetBombEffect(int value) { bombEffect_ = value; }

        static constexpr auto Fields() {
            using S = RulesConfigOverride;
            // The TimeSpan is not listed, so a serialised image shows the mission wait in
            // milliseconds only and does not reveal a TimeSpan set to another length.
            return std::make_tuple(Engine::Field("MaxFreeQuestions", &S::maxFreeQuestions_),
                                   Engine::Field("TimeToEarnQuestion", &S::timeToEarnQuestion_),
                                   Engine::Field("RestorePerDeltaTime", &S::restorePerDeltaTime_),
                                   Engine::Field("MinQuestionsToPlayStep1", &S::minQuestionsToPlayStep1_),
                                   Engine::Field("MinQuestionsToPlayStep2", &S::minQuestionsToPlayStep2_),
                                   Engine::Field("MinQuestionsToPlayMission", &S::minQuestionsToPlayMission_),
                                   Engine::Field("MinQuestionsToReplay", &S::minQuestionsToReplay_),
                                   Engine::Field("TimeToWaitMissions", &S::timeToWaitMissions_),
                                   Engine::Field("BombEffect", &S::bombEffect_));
        }

    private:
        int maxFreeQuestions_ = 0;
        int timeToEarnQuestion_ = 0;
        int restorePerDeltaTime_ = 0;
        int minQuestionsToPlayStep1_ = 0;
        int minQuestionsToPlayStep2_ = 0;
        int minQuestionsToPlayMission_ = 0;
        int minQuestionsToReplay_ = 0;
        int timeToWaitMissions_ = 0;
        // Value-initialised so that a group made without Create starts from a defined value, like
        // the zeros around it.
        Engine::TimeSpan timeToWaitMissionsTimeSpan_{};
        int bombEffect_ = 0;
    };

    // A new copy whose groups read every value of `config`'s groups.
    static std::shared_ptr<GameplayConfigOverride> CopyFrom(const IGameplayConfig& config);

    // Dereferences without a check, which holds because the pointers start out filled and the
    // setters ignore null. The reference stays good only while its group is alive, so readers do
    // better to ask again than to keep it across a group swap.
    const IStep1Config& Step1() const override { return *step1_; }
    const IStep2Config& Step2() const override { return *step2_; }
    const IRulesConfig& Rules() const override { return *rules_; }

    // Gives write access to the group in use. Changing values this way keeps the group object, so
    // references that readers already hold stay valid and see the change.
    Step1ConfigOverride& Step1Override() { return *step1_; }
    Step2ConfigOverride& Step2Override() { return *step2_; }
    RulesConfigOverride& RulesOverride() { return *rules_; }
    // Replaces the group object itself, unlike the Override accessors. Readers that go through the
    // configuration get the new group at their next call; those that kept a reference do not.
    void SetStep1(std::shared_ptr<Step1ConfigOverride> value);
    void SetStep2(std::shared_ptr<Step2ConfigOverride> value);
    void SetRules(std::shared_ptr<RulesConfigOverride> value);

    static constexpr auto Fields() {
        using S = GameplayConfigOverride;
        // The members are shared pointers here, not plain groups as in the authored class, so
        // whatever walks this list has to follow them to reach the values.
        return std::make_tuple(Engine::Field("Step1", &S::step1_), Engine::Field("Step2", &S::step2_),
                               Engine::Field("Rules", &S::rules_));
    }

private:
    // Created with the object, so that even one not made by CopyFrom can be read at once. Code
    // that assigns these members directly must keep them non-null.
    std::shared_ptr<Step1ConfigOverride> step1_ = std::make_shared<Step1ConfigOverride>();
    std::shared_ptr<Step2ConfigOverride> step2_ = std::make_shared<Step2ConfigOverride>();
    std::shared_ptr<RulesConfigOverride> rules_ = std::make_shared<RulesConfigOverride>();
};

}  // namespace Vexo

/*
 * Holds the authored gameplay numbers in three groups and hands them out read-only through the
 * config interfaces. Each group keeps private members with default values, a getter for each, and
 * a Fields() list that ties a text name to each member. That list is how engine code can reach the
 * private values by name. A new value needs all of these parts, plus a matching one in
 * GameplayConfigOverride if the run-time copy is to carry it.
 */
#pragma once

#include <tuple>

#include "engine/data/Fields.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"

namespace Vexo {

// The authored gameplay configuration asset, loaded by its class name "GameplayConfig".
// The member initialisers are the values a new asset holds; the shipped asset overrides them.
class GameplayConfig final : public IGameplayConfig {
public:
    // Times and rewards of the first step, in three sets: questions, grid and vexo. The times are
    // floats and the point rewards whole numbers; no range is checked here.
    class Step1Config final : public IStep1Config {
    public:
        float DelayBeforeNextQuestion() const override { return delayBeforeNextQuestion_; }
        float QuestionTimer() const override { return questionTimer_; }
        // The getter says "Base", but the member and its field name do not. They are the same
        // value, read by the override through this getter.
        int QuestionPtsRewardBase() const override { return questionPtsReward_; }
        float GridTimerHidden() const override { return gridTimerHidden_; }
        float GridTimer() const override { return gridTimer_; }
        int GridPtsReward() const override { return gridPtsReward_; }
        float VexoTimer() const override { return vexoTimer_; }
        int VexoPtsReward() const override { return vexoPtsReward_; }

        // Static and constexpr, so the list can be had without an object. It may name the private
        // members because it stands inside the class.
        static constexpr auto Fields() {
            using S = Step1Config;
            // The strings are the names the values are known by outside the code. Renaming a
            // member is harmless, but changing its string breaks the match with assets that use
            // the old one.
            return std::make_tuple(Engine::Field("delayBeforeNextQuestion", &S::delayBeforeNextQuestion_),
                                   Engine::Field("questionTimer", &S::questionTimer_),
                                   Engine::Field("questionPtsReward", &S::questionPtsReward_),
                                   Engine::Field("gridTimerHidden", &S::gridTimerHidden_),
                                   Engine::Field("gridTimer", &S::gridTimer_),
                                   Engine::Field("gridPtsReward", &S::gridPtsReward_),
                                   Engine::Field("vexoTimer", &S::vexoTimer_),
                                   Engine::Field("vexoPtsReward", &S::vexoPtsReward_));
        }

    private:
        // A value that is not filled from an asset keeps its initialiser: without an entry for it,
        // the delay stays 1.8.
        float delayBeforeNextQuestion_ = 1.8f;
        float questionTimer_ = 24.0f;
        int questionPtsReward_ = 10;
        float gridTimerHidden_ = 10.0f;
        float gridTimer_ = 5.0f;
        int gridPtsReward_ = 15;
        float vexoTimer_ = 60.0f;
        int vexoPtsReward_ = 20;
    };

    // One timer and three score levels for the second step.
    class Step2Config final : public IStep2Config {
    public:
        float Timer() const override { return timer_; }
        int ScoreMax() const override { return scoreMax_; }
        int ScoreMid() const override { return scoreMid_; }
        int ScoreMin() const override { return scoreMin_; }

        static constexpr auto Fields() {
            using S = Step2Config;
            return std::make_tuple(
                Engine::Field("timer", &S::timer_), Engine::Field("scoreMax", &S::scoreMax_),
                Engine::Field("scoreMid", &S::scoreMid_), Engine::Field("scoreMin", &S::scoreMin_));
        }

    private:
        float timer_ = 90.0f;
        // The defaults fall from 20 through 15 to 10. Nothing here checks that order, so it rests
        // on the values in the asset.
        int scoreMax_ = 20;
        int scoreMid_ = 15;
        int scoreMin_ = 10;
    };

    // Limits, costs and waiting times that hold across the steps and missions. The mission wait is
    // offered in two forms, a number of milliseconds and a TimeSpan, both from one stored member,
    // so here they cannot disagree.
    class RulesConfig final : public IRulesConfig {
    public:
        int MaxFreeQuestions() const override { return maxFreeQuestions_; }
        int TimeToEarnQuestion() const override { return timeToEarnQuestion_; }
        int RestorePerDeltaTime() const override { return restorePerDeltaTime_; }
        int MinQuestionsToPlayStep1() const override { return minQuestionsToPlayStep1_; }
        int MinQuestionsToPlayStep2() const override { return minQuestionsToPlayStep2_; }
        int MinQuestionsToPlayMission() const override { return minQuestionsToPlayMission_; }
        int MinQuestionsToReplay() const override { return minQuestionsToReplay_; }
        int TimeToWaitMissions() const override { return timeToWaitMissions_; }
        // Converted on every read so that an edited millisecond value is always honoured.
        Engine::TimeSpan TimeToWaitMissionsTimeSpan() const override {
            return Engine::TimeSpan::FromMilliseconds(timeToWaitMissions_);
        }
        int BombEffect() const override { return bombEffect_; }

        static constexpr auto Fields() {
            using S = RulesConfig;
            // The TimeSpan form has no entry, because it is derived from timeToWaitMissions and is
            // not stored.
            return std::make_tuple(Engine::Field("maxFreeQuestions", &S::maxFreeQuestions_),
                                   Engine::Field("timeToEarnQuestion", &S::timeToEarnQuestion_),
                                   Engine::Field("restorePerDeltaTime", &S::restorePerDeltaTime_),
                                   Engine::Field("minQuestionsToPlayStep1", &S::minQuestionsToPlayStep1_),
                                   Engine::Field("minQuestionsToPlayStep2", &S::minQuestionsToPlayStep2_),
                                   Engine::Field("minQuestionsToPlayMission", &S::minQuestionsToPlayMission_),
                                   Engine::Field("minQuestionsToReplay", &S::minQuestionsToReplay_),
                                   Engine::Field("timeToWaitMissions", &S::timeToWaitMissions_),
                                   Engine::Field("bombEffect", &S::bombEffect_));
        }

    private:
        int maxFreeQuestions_ = 15;
        int timeToEarnQuestion_ = 300;
        int restorePerDeltaTime_ = 1;
        int minQuestionsToPlayStep1_ = 5;
        int minQuestionsToPlayStep2_ = 5;
        int minQuestionsToPlayMission_ = 5;
        int minQuestionsToReplay_ = 5;
        // In milliseconds: 24 * 60 * 60 * 1000 = 86400000, one day. An int of 32 bits holds at
        // most 2147483647, a little under 25 days, which bounds the wait that can be authored.
        int timeToWaitMissions_ = 86400000;
        int bombEffect_ = 10;
    };

    // The groups are returned as references into this object, so a caller must not keep one longer
    // than the configuration lives.
    const IStep1Config& Step1() const override { return step1_; }
    const IStep2Config& Step2() const override { return step2_; }
    const IRulesConfig& Rules() const override { return rules_; }

    static constexpr auto Fields() {
        // Names the groups only; the values inside are listed by the Fields() of each group's own
        // class.
        return std::make_tuple(Engine::Field("step1", &GameplayConfig::step1_),
                               Engine::Field("step2", &GameplayConfig::step2_),
                               Engine::Field("rules", &GameplayConfig::rules_));
    }

private:
    // Held by value, so a group is always present and the getters need no null check.
    Step1Config step1_;
    Step2Config step2_;
    RulesConfig rules_;
};

}  // namespace Vexo

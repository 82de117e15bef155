#pragma once

#include <tuple>

#include "engine/data/Fields.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"

namespace Vexo {

// The authored gameplay configuration asset, loaded by its class name "GameplayConfig".
// The member initialisers are the values a new asset holds; the shipped asset overrides them.
class GameplayConfig final : public IGameplayConfig {
public:
    class Step1Config final : public IStep1Config {
    public:
        float DelayBeforeNextQuestion() const override { return delayBeforeNextQuestion; }
        float QuestionTimer() const override { return questionTimer; }
        int QuestionPtsRewardBase() const override { return questionPtsReward; }
        float GridTimerHidden() const override { return gridTimerHidden; }
        float GridTimer() const override { return gridTimer; }
        int GridPtsReward() const override { return gridPtsReward; }
        float VexoTimer() const override { return vexoTimer; }
        int VexoPtsReward() const override { return vexoPtsReward; }

        static constexpr auto Fields() {
            using S = Step1Config;
            return std::make_tuple(
                Engine::Field("delayBeforeNextQuestion", &S::delayBeforeNextQuestion),
                Engine::Field("questionTimer", &S::questionTimer),
                Engine::Field("questionPtsReward", &S::questionPtsReward),
                Engine::Field("gridTimerHidden", &S::gridTimerHidden),
                Engine::Field("gridTimer", &S::gridTimer), Engine::Field("gridPtsReward", &S::gridPtsReward),
                Engine::Field("vexoTimer", &S::vexoTimer), Engine::Field("vexoPtsReward", &S::vexoPtsReward));
        }

    private:
        float delayBeforeNextQuestion = 1.8f;
        float questionTimer = 24.0f;
        int questionPtsReward = 10;
        float gridTimerHidden = 10.0f;
        float gridTimer = 5.0f;
        int gridPtsReward = 15;
        float vexoTimer = 60.0f;
        int vexoPtsReward = 20;
    };

    class Step2Config final : public IStep2Config {
    public:
        float Timer() const override { return timer; }
        int ScoreMax() const override { return scoreMax; }
        int ScoreMid() const override { return scoreMid; }
        int ScoreMin() const override { return scoreMin; }

        static constexpr auto Fields() {
            using S = Step2Config;
            return std::make_tuple(Engine::Field("timer", &S::timer), Engine::Field("scoreMax", &S::scoreMax),
                                   Engine::Field("scoreMid", &S::scoreMid),
                                   Engine::Field("scoreMin", &S::scoreMin));
        }

    private:
        float timer = 90.0f;
        int scoreMax = 20;
        int scoreMid = 15;
        int scoreMin = 10;
    };

    class RulesConfig final : public IRulesConfig {
    public:
        int MaxFreeQuestions() const override { return maxFreeQuestions; }
        int TimeToEarnQuestion() const override { return timeToEarnQuestion; }
        int RestorePerDeltaTime() const override { return restorePerDeltaTime; }
        int MinQuestionsToPlayStep1() const override { return minQuestionsToPlayStep1; }
        int MinQuestionsToPlayStep2() const override { return minQuestionsToPlayStep2; }
        int MinQuestionsToPlayMission() const override { return minQuestionsToPlayMission; }
        int MinQuestionsToReplay() const override { return minQuestionsToReplay; }
        int TimeToWaitMissions() const override { return timeToWaitMissions; }
        // Converted on every read so that an edited millisecond value is always honoured.
        Engine::TimeSpan TimeToWaitMissionsTimeSpan() const override {
            return Engine::TimeSpan::FromMilliseconds(timeToWaitMissions);
        }
        int BombEffect() const override { return bombEffect; }

        static constexpr auto Fields() {
            using S = RulesConfig;
            return std::make_tuple(Engine::Field("maxFreeQuestions", &S::maxFreeQuestions),
                                   Engine::Field("timeToEarnQuestion", &S::timeToEarnQuestion),
                                   Engine::Field("restorePerDeltaTime", &S::restorePerDeltaTime),
                                   Engine::Field("minQuestionsToPlayStep1", &S::minQuestionsToPlayStep1),
                                   Engine::Field("minQuestionsToPlayStep2", &S::minQuestionsToPlayStep2),
                                   Engine::Field("minQuestionsToPlayMission", &S::minQuestionsToPlayMission),
                                   Engine::Field("minQuestionsToReplay", &S::minQuestionsToReplay),
                                   Engine::Field("timeToWaitMissions", &S::timeToWaitMissions),
                                   Engine::Field("bombEffect", &S::bombEffect));
        }

    private:
        int maxFreeQuestions = 15;
        int timeToEarnQuestion = 300;
        int restorePerDeltaTime = 1;
        int minQuestionsToPlayStep1 = 5;
        int minQuestionsToPlayStep2 = 5;
        int minQuestionsToPlayMission = 5;
        int minQuestionsToReplay = 5;
        int timeToWaitMissions = 86400000;
        int bombEffect = 10;
    };

    const IStep1Config& Step1() const override { return step1; }
    const IStep2Config& Step2() const override { return step2; }
    const IRulesConfig& Rules() const override { return rules; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("step1", &GameplayConfig::step1),
                               Engine::Field("step2", &GameplayConfig::step2),
                               Engine::Field("rules", &GameplayConfig::rules));
    }

private:
    Step1Config step1;
    Step2Config step2;
    RulesConfig rules;
};

}  // namespace Vexo

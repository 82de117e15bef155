#pragma once

#include "engine/time/DateTime.h"

namespace Vexo {

// The timers, scores, prices and refill rules of the game, read-only for the level flow.
// The registered provider hands out one shared object whose refill rules the backend's
// global settings may change while the game runs, so holders must read the values when they
// need them instead of copying them once.
class IGameplayConfig {
public:
    class IStep1Config {
    public:
        virtual ~IStep1Config() = default;
        virtual float DelayBeforeNextQuestion() const = 0;
        virtual float QuestionTimer() const = 0;
        virtual int QuestionPtsRewardBase() const = 0;
        virtual float GridTimerHidden() const = 0;
        virtual float GridTimer() const = 0;
        virtual int GridPtsReward() const = 0;
        virtual float VexoTimer() const = 0;
        virtual int VexoPtsReward() const = 0;
    };

    class IStep2Config {
    public:
        virtual ~IStep2Config() = default;
        virtual float Timer() const = 0;
        virtual int ScoreMax() const = 0;
        virtual int ScoreMid() const = 0;
        virtual int ScoreMin() const = 0;
    };

    class IRulesConfig {
    public:
        virtual ~IRulesConfig() = default;
        virtual int MaxFreeQuestions() const = 0;
        virtual int TimeToEarnQuestion() const = 0;
        virtual int RestorePerDeltaTime() const = 0;
        virtual int MinQuestionsToPlayStep1() const = 0;
        virtual int MinQuestionsToPlayStep2() const = 0;
        virtual int MinQuestionsToPlayMission() const = 0;
        virtual int MinQuestionsToReplay() const = 0;
        // Milliseconds between two visits of a mission.
        virtual int TimeToWaitMissions() const = 0;
        virtual Engine::TimeSpan TimeToWaitMissionsTimeSpan() const = 0;
        virtual int BombEffect() const = 0;
    };

    virtual ~IGameplayConfig() = default;
    virtual const IStep1Config& Step1() const = 0;
    virtual const IStep2Config& Step2() const = 0;
    virtual const IRulesConfig& Rules() const = 0;
};

}  // namespace Vexo

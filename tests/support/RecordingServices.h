#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/Question.h"
#include "game/Questions/IQuestionsProvider.h"
#include "support/ScriptedAnswers.h"

namespace Vexo::Testing {

// Texts from the shipped French language file; every key asked is noted.
class RecordingLocalization final : public ILocalizationService {
public:
    RecordingLocalization();
    Task<void> SetLanguageAsync(SystemLanguage) override { return Task<void>::CompletedTask(); }
    bool HasText(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;

    mutable std::vector<std::string> keys;

private:
    std::shared_ptr<ILocalizationService> texts_;
};

// Plays nothing; notes every sound played, stopped and paused ("play X", "stop X", "pause X",
// "resume X").
class RecordingSoundSystem final : public ISoundSystem {
public:
    std::vector<std::string> calls;
    std::set<std::string> playing;

    Task<void> InitAsync(std::string, std::string) override { return Task<void>::CompletedTask(); }
    void SwitchMusic(bool value) override { calls.push_back(value ? "music on" : "music off"); }
    void SwitchSound(bool value) override { calls.push_back(value ? "sound on" : "sound off"); }
    void PlayClick() override { calls.push_back("play click"); }
    void Play(const std::string& key, bool) override;
    bool IsPlaying(const std::string& key) override { return playing.count(key) > 0; }
    void StopAll() override { playing.clear(); }
    void Stop(const std::string& key) override;
    DisposableAction MuteScope() override { return {}; }
    DisposableAction MuteSoundsScope() override { return {}; }
    std::optional<DisposableAction> PauseScope(const std::string& key) override;

    int Count(std::string_view call) const;
};

// Ads that the test allows or not; its rewarded videos answer as queued.
class ScriptedAds final : public IAdsSystem {
public:
    bool allowInterstitial = true;
    bool allowRewarded = true;

    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    bool DoesScenarioAllowInterstitial() override { return allowInterstitial; }
    bool DoesScenarioAllowRewarded(AdScenarioType) override { return allowRewarded; }
    Task<void> ShowInterstitialAsync() override {
        ++interstitials;
        return Task<void>::CompletedTask();
    }
    Task<std::optional<bool>> ShowRewardedVideoAsync(AdScenarioType scenario, CancellationToken) override {
        videoScenarios.push_back(scenario);
        return Task<std::optional<bool>>::FromResult(videos.Next());
    }

    int interstitials = 0;
    // Once none is queued, a video reads as closed before its end.
    ScriptedAnswers<std::optional<bool>> videos{false};
    std::vector<AdScenarioType> videoScenarios;
};

// One question per letter: the letter's own when one was given, else "Question <letter>".
class ScriptedQuestions final : public IQuestionsProvider {
public:
    std::map<std::string, Question, std::less<>> questions;

    Task<> InitAsync() override { return {}; }
    void Update(const QuestionList&) override {}
    const QuestionList& GetAll() const override { return all_; }
    std::shared_ptr<Question> Get(std::string_view letter) const override;

private:
    QuestionList all_;
};

}  // namespace Vexo::Testing

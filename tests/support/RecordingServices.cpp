/*
 * Implements the test doubles for texts, sounds and questions: they answer at once and keep a
 * record that a test can read afterwards. Texts come from one shared French service, while the
 * records belong to the instance.
 */
#include "support/RecordingServices.h"

#include <algorithm>

#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"

namespace Vexo::Testing {

RecordingLocalization::RecordingLocalization() {
    // The French file is read once for the whole test run.
    static const std::shared_ptr<ILocalizationService> french = [] {
        auto service = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        service->SetLanguageAsync(SystemLanguage::French).Result();
        return service;
    }();
    texts_ = french;
}

bool RecordingLocalization::HasText(std::string_view key) const {
    return texts_->HasText(key);
}

// The key is noted before the lookup, so a key without a text is recorded too; HasText notes
// nothing.
std::string RecordingLocalization::GetText(std::string_view key) const {
    keys.emplace_back(key);
    return texts_->GetText(key);
}

void RecordingSoundSystem::Play(const std::string& key, bool) {
    calls.push_back("play " + key);
    // A set, so a sound played twice is held once and a single Stop ends it.
    playing.insert(key);
}

void RecordingSoundSystem::Stop(const std::string& key) {
    calls.push_back("stop " + key);
    playing.erase(key);
}

std::optional<DisposableAction> RecordingSoundSystem::PauseScope(const std::string& key) {
    // A sound that is not playing gives no scope and leaves no record. The scope's actions use
    // `this`, so the sound system must outlive it.
    if (playing.count(key) == 0) return std::nullopt;
    return DisposableAction::Scope([this, key] { calls.push_back("pause " + key); },
                                   [this, key] { calls.push_back("resume " + key); });
}

int RecordingSoundSystem::Count(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::shared_ptr<Question> ScriptedQuestions::Get(std::string_view letter) const {
    // A copy is handed out, so a caller that edits its question leaves the scripted one unchanged.
    if (const auto it = questions.find(letter); it != questions.end())
        return std::make_shared<Question>(it->second);
    auto question = std::make_shared<Question>();
    question->Letter = std::string(letter);
    question->Category = "Culture";
    question->QuestionText = "Question " + std::string(letter);
    question->Response = "Réponse " + std::string(letter);
    return question;
}

}  // namespace Vexo::Testing

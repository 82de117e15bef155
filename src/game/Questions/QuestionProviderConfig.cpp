/*
 * Holds the question list behind a shared pointer to const: InitAsync points it at the loaded
 * asset's list, and Update swaps in a freshly built one. GetAll and Get read whichever is current,
 * or an empty list before either has run.
 */
#include "game/Questions/QuestionProviderConfig.h"

#include "engine/data/Json.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/SequenceExtensions.h"
#include "game/Framework/Services.h"
#include "game/Questions/QuestionConfig.h"

namespace Vexo {

Task<> QuestionProviderConfig::InitAsync() {
    const std::shared_ptr<QuestionConfig> asset =
        co_await Services::GetService<IConfigProvider>()->LoadConfigAsync<QuestionConfig>();
    if (!asset) throw std::runtime_error("[QuestionProviderConfig] the QuestionConfig asset is missing");
    // Shares the asset's list itself; the asset is kept alive with it.
    questions_ = std::shared_ptr<const QuestionList>(asset, &asset->questionDatas);
}

void QuestionProviderConfig::Update(const QuestionList& newQuestions) {
    static const QuestionList none;
    // Update may run before InitAsync: the merge then starts from the empty list.
    const QuestionList& current = questions_ ? *questions_ : none;
    if (IsDebugging) Debug::Log("[QuestionProviderConfig] Update before=" + std::to_string(current.size()));
    QuestionList incoming;
    for (const auto& question : newQuestions) {
        if (question) incoming.push_back(question);
    }
    // A new list is built because the current one may belong to the asset, which must stay
    // unchanged. Ids 1, 2 merged with 2, 3 give 1, the new 2, and 3. The old list loses this
    // owner, so do not keep a reference from GetAll across an Update.
    questions_ = std::make_shared<const QuestionList>(SequenceExtensions::MergeReplaceAsList(
        current, incoming, [](const std::shared_ptr<Question>& q) { return q->Id; }));
    if (IsDebugging)
        Debug::Log("[QuestionProviderConfig] Update after=" + std::to_string(questions_->size()));
}

const IQuestionsProvider::QuestionList& QuestionProviderConfig::GetAll() const {
    // Static, so the returned reference stays valid after the call.
    static const QuestionList none;
    return questions_ ? *questions_ : none;
}

std::shared_ptr<Question> QuestionProviderConfig::Get(std::string_view letter) const {
    QuestionList matching;
    for (const auto& question : GetAll()) {
        if (question && question->Letter == letter) matching.push_back(question);
    }
    auto chosen = SequenceExtensions::RandomOrDefault(matching);
    if (Debug::isDebugBuild) {
        Debug::Log("[QuestionProviderConfig] Get(" + std::string(letter) + ") => " +
                   Engine::Json::Serialize(chosen, true));
    }
    return chosen;
}

}  // namespace Vexo

/*
 * Keeps a question list in memory, filled by InitAsync from a JSON text asset, changed by Update
 * and read by GetAll and Get. InitAsync replaces the whole list, so questions merged by an earlier
 * Update are lost if it runs again.
 */
#include "game/Questions/QuestionProvider.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/data/Json.h"
#include "engine/random/Random.h"
#include "game/Debug.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

namespace {

// The text of a text asset, released once read.
Task<std::string> ReadTextAsset(std::string key) {
    auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::TextAsset>(key);
    std::string text;
    // The handle is released on failure too, and the error goes on to the caller; InitAsync then
    // ends before it touches questions_.
    try {
        text = (co_await handle.Task())->text;
    } catch (...) {
        handle.Release();
        throw;
    }
    handle.Release();
    co_return text;
}

}  // namespace

Task<> QuestionProvider::InitAsync() {
    const std::string json = co_await ReadTextAsset(std::string(localJsonKey));
    const auto data = Engine::Json::Deserialize<QuestionData>(json, true);
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log("QuestionProvider Init json=" + json);
        Debug::Log("QuestionProvider Init config=" + Engine::Json::Serialize(data, true));
    }
    questions_ = data.questionDatas;
}

void QuestionProvider::Update(const QuestionList& newQuestions) {
    if (IsDebugging) Debug::Log("[QuestionProvider] Update before=" + std::to_string(questions_.size()));
    QuestionList incoming;
    // Nulls are left out because the key function below reads q->Id.
    for (const auto& question : newQuestions) {
        if (question) incoming.push_back(question);
    }
    // Assigns into the same vector, so a reference from GetAll sees the merged list, but iterators
    // into the old contents become invalid.
    questions_ = SequenceExtensions::MergeReplaceAsList(
        questions_, incoming, [](const std::shared_ptr<Question>& q) { return q->Id; });
    if (IsDebugging) Debug::Log("[QuestionProvider] Update after=" + std::to_string(questions_.size()));
}

std::shared_ptr<Question> QuestionProvider::Get(std::string_view letter) const {
    QuestionList matching;
    for (const auto& question : questions_) {
        if (question && question->Letter == letter) matching.push_back(question);
    }
    // Drawn before the empty check: with no match the index serves only the log below. With 3
    // matches the lookup relies on 0, 1 or 2, the upper bound being exclusive.
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(matching.size()));
    std::shared_ptr<Question> chosen = matching.empty() ? nullptr : matching[static_cast<std::size_t>(index)];
    if (Debug::isDebugBuild) {
        Debug::Log("[QuestionProvider] Get(" + std::string(letter) +
                   "): found=" + std::to_string(matching.size()) + " rnd=" + std::to_string(index) +
                   " q=" + Engine::Json::Serialize(chosen, true));
    }
    return chosen;
}

Task<std::string> QuestionProvider::GetXmlFromLocal() {
    co_return co_await ReadTextAsset(std::string(localFileKey));
}

}  // namespace Vexo

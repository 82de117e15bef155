#pragma once

#include "game/Questions/IQuestionsProvider.h"

namespace Vexo::Testing {

// Keeps the questions a content update hands over.
class RecordingQuestions final : public IQuestionsProvider {
public:
    Task<> InitAsync() override { co_return; }
    void Update(const QuestionList& newQuestions) override {
        for (const auto& question : newQuestions) all_.push_back(question);
    }
    const QuestionList& GetAll() const override { return all_; }
    std::shared_ptr<Question> Get(std::string_view) const override { return nullptr; }

private:
    QuestionList all_;
};

}  // namespace Vexo::Testing

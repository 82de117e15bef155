#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Models/Question.h"

namespace Vexo {

class IQuestionsProvider {
public:
    using QuestionList = std::vector<std::shared_ptr<Question>>;

    virtual ~IQuestionsProvider() = default;

    virtual Task<> InitAsync() = 0;
    // Merges downloaded questions: each replaces the question with its Id, or is appended.
    virtual void Update(const QuestionList& newQuestions) = 0;
    // The current list itself; empty before InitAsync.
    virtual const QuestionList& GetAll() const = 0;
    // A question of that letter (exact, case-sensitive) at random; null when none has it.
    virtual std::shared_ptr<Question> Get(std::string_view letter) const = 0;
};

}  // namespace Vexo

#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Models/Question.h"

namespace Vexo {

// The configuration asset of the built-in questions.
struct QuestionConfig {
    std::vector<std::shared_ptr<Question>> questionDatas;

    // The list itself, not a copy.
    const std::vector<std::shared_ptr<Question>>& GetQuestions() const { return questionDatas; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("questionDatas", &QuestionConfig::questionDatas));
    }
};

}  // namespace Vexo

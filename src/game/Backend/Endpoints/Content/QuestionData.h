/*
 * Reads one quiz question under the update's snake-case keys and copies it into the game's
 * Question model. UpdateConfig::GetQuestions makes this conversion for each question in the list.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/Question.h"

namespace Vexo {

// A quiz question as a content update sends it.
struct QuestionData {
    int id = 0;
    std::string letter;
    std::string difficulty;
    std::string category;
    std::string type;
    std::string question;
    std::string question_detail;
    std::string response;
    std::string response_explanation;

    // Nothing is checked, so an empty text passes through unchanged. Three members change name on
    // the way: question becomes QuestionText, question_detail becomes QuestionMoreText and
    // response_explanation becomes ResponseExplain. Each call makes a new object that shares
    // nothing with this record.
    std::shared_ptr<Question> AsQuestion() const {
        auto q = std::make_shared<Question>();
        q->Id = id;
        q->Letter = letter;
        q->Difficulty = difficulty;
        q->Category = category;
        q->Type = type;
        q->QuestionText = question;
        q->QuestionMoreText = question_detail;
        q->Response = response;
        q->ResponseExplain = response_explanation;
        return q;
    }

    // These strings are the JSON keys, so renaming a member must leave its string alone.
    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("id", &QuestionData::id), Engine::Field("letter", &QuestionData::letter),
            Engine::Field("difficulty", &QuestionData::difficulty),
            Engine::Field("category", &QuestionData::category), Engine::Field("type", &QuestionData::type),
            Engine::Field("question", &QuestionData::question),
            Engine::Field("question_detail", &QuestionData::question_detail),
            Engine::Field("response", &QuestionData::response),
            Engine::Field("response_explanation", &QuestionData::response_explanation));
    }
};

}  // namespace Vexo

/*
 * Holds one question as plain text fields around an integer Id, together with a table that ties
 * each key to its member.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// One quiz question. A downloaded question replaces the question with its Id.
struct Question {
    int Id = 0;
    std::string Letter;  // the answer letter; matched exactly (case-sensitive)
    // Difficulty, Category and Type are free text here; nothing in the struct limits their values.
    std::string Difficulty;
    std::string Category;
    std::string Type;
    std::string QuestionText;
    std::string QuestionMoreText;
    std::string Response;
    std::string ResponseExplain;

    // C++ does not list a struct's members by itself, so a new member has to be added here too
    // before code that walks this table can see it.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Id", &Question::Id), Engine::Field("Letter", &Question::Letter),
                               Engine::Field("Difficulty", &Question::Difficulty),
                               Engine::Field("Category", &Question::Category),
                               Engine::Field("Type", &Question::Type),
                               Engine::Field("QuestionText", &Question::QuestionText),
                               Engine::Field("QuestionMoreText", &Question::QuestionMoreText),
                               Engine::Field("Response", &Question::Response),
                               Engine::Field("ResponseExplain", &Question::ResponseExplain));
    }
};

}  // namespace Vexo

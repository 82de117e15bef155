#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Questions/IQuestionsProvider.h"

namespace Vexo {

// A questions provider over the text resource "questions.json". The game does not use it.
class QuestionProvider final : public IQuestionsProvider {
public:
    static constexpr std::string_view localFileKey = "questions";
    static constexpr std::string_view localJsonKey = "questions.json";
    static constexpr bool XmlMode = true;
    static inline bool IsDebugging = false;

    // The top-level object of "questions.json".
    struct QuestionData {
        QuestionList questionDatas;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("questionDatas", &QuestionData::questionDatas));
        }
    };

    Task<> InitAsync() override;
    void Update(const QuestionList& newQuestions) override;
    const QuestionList& GetAll() const override { return questions_; }
    std::shared_ptr<Question> Get(std::string_view letter) const override;

    // The text of the resource "questions".
    Task<std::string> GetXmlFromLocal();

private:
    QuestionList questions_;
};

}  // namespace Vexo

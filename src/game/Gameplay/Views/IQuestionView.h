#pragma once

#include <optional>
#include <string_view>

#include "game/Models/Question.h"

namespace Vexo {

// The question card as the question round sees it. The card fills itself from the shared
// question when it is created.
class IQuestionView {
public:
    static constexpr std::string_view Name = "QuestionView";

    // The question the next card shows; set before the card is spawned and kept afterwards.
    struct SharedQuestionData {
        std::optional<Question> question;
    };

    virtual ~IQuestionView() = default;

    virtual void SetQuestion(const Question& question) = 0;
    // Shows the question's response; an empty response changes nothing.
    virtual void ShowAnswer(const Question& question) = 0;
};

}  // namespace Vexo

#pragma once

#include <memory>

#include "game/Questions/IQuestionsProvider.h"

namespace Vexo {

struct QuestionConfig;

// The registered questions provider: the QuestionConfig asset's list, with the questions of
// content updates merged in. Main thread only.
class QuestionProviderConfig final : public IQuestionsProvider {
public:
    static inline bool IsDebugging = true;

    // Fails when the asset cannot be loaded; the list then stays absent.
    Task<> InitAsync() override;
    void Update(const QuestionList& newQuestions) override;
    const QuestionList& GetAll() const override;
    std::shared_ptr<Question> Get(std::string_view letter) const override;

private:
    // The asset's own list until the first Update, then the merged list.
    std::shared_ptr<const QuestionList> questions_;
};

}  // namespace Vexo

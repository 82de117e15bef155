/*
 * Checks the question card, the label with the stock of questions and the popup for an empty
 * stock, on small scene objects built by hand. The tests create only the child objects and texts a
 * view needs, assign them to its fields and call Awake, OnEnable or OnDisable themselves, so they
 * decide when the view reads its data. That data comes from shared data, the saved game state and
 * the ads service, and has to be in place before the call that reads it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/QuestionsLabel.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

// Adds a child with a text component under the parent. The component lives on that child, so the
// reference is of use only while the parent object exists.
Engine::Text& Label(Engine::SceneObject& parent, const char* name, std::string text = {}) {
    auto& label = Engine::SceneObject::Create(name, &parent).AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    return label;
}

class QuestionViewTest : public ::testing::Test {
protected:
    // Awake is left to the tests, because it reads the shared question, which one of them has to
    // set first.
    QuestionViewTest() : root(Engine::SceneObject::CreateTemplate("QuestionView")) {
        view = &root->AddComponent<QuestionView>();
        view->category = &Label(*root, "Category", "Culture générale");
        view->question = &Label(*root, "Question");
        view->answer = &Label(*root, "Answer");
        view->answerObject = &view->answer->Owner();
    }

    // Declared ahead of the root, so the player exists before the scene objects are made and is
    // destroyed after them.
    ScriptedPlayer player;
    std::shared_ptr<Engine::SceneObject> root;
    QuestionView* view = nullptr;
};

TEST_F(QuestionViewTest, TheCardFillsItselfFromTheSharedQuestionAndKeepsTheTemplateCategory) {
    Question question;
    // An empty category leaves the text of the template standing, while a filled one, as further
    // down, replaces it.
    question.Category = "";
    question.QuestionText = "Capitale de l'Italie ?";
    question.QuestionMoreText = "Indice : la Louve";
    SharedData::Get<IQuestionView::SharedQuestionData>()->question = question;
    view->Awake();
    EXPECT_EQ(view->category->GetText(), "Culture générale");
    EXPECT_EQ(view->question->GetText(), "Capitale de l'Italie ?");
    EXPECT_TRUE(view->answerObject->ActiveSelf());
    // The answer line does double duty: it carries the additional text with the question, and
    // later the response.
    EXPECT_EQ(view->answer->GetText(), "Indice : la Louve");

    question.Category = "Géographie";
    question.QuestionMoreText = "";
    view->SetQuestion(question);
    EXPECT_EQ(view->category->GetText(), "Géographie");
    EXPECT_FALSE(view->answerObject->ActiveSelf());
}

TEST_F(QuestionViewTest, TheAnswerLineShowsTheResponseAndAnEmptyResponseChangesNothing) {
    Question question;
    view->Awake();
    // The blank question hides the answer line, whatever Awake took from shared data, so the
    // checks below start from a known state.
    view->SetQuestion(question);
    view->ShowAnswer(question);
    EXPECT_FALSE(view->answerObject->ActiveSelf());
    question.Response = "Rome";
    view->ShowAnswer(question);
    EXPECT_TRUE(view->answerObject->ActiveSelf());
    EXPECT_EQ(view->answer->GetText(), "Rome");
}

TEST(QuestionsLabelTest, TheLabelFollowsEverySaveAndShowsThePlusOnlyAtZero) {
    ScriptedPlayer player;
    auto root = Engine::SceneObject::CreateTemplate("Stock");
    auto& text = root->AddComponent<Engine::Text>();
    auto& label = root->AddComponent<QuestionsLabel>();
    auto& plus = Engine::SceneObject::Create("Plus", root.get());
    label.plusQuestions = &plus;
    label.OnEnable();
    // Nothing in this test sets a stock, so the 10 is what a new game state begins with.
    player.Frames(2);
    EXPECT_EQ(text.GetText(), "10") << "the label on the same object by default";
    EXPECT_FALSE(plus.ActiveSelf());

    auto provider = Services::GetService<IGameStateProvider>();
    // The label is not touched here. Saving the changed state is enough to update both the text
    // and the plus sign.
    const auto empty = provider->ModifyStateAsync([](GameState& state) { state.SetQuestions(0); });
    ASSERT_TRUE(player.Run(empty));
    EXPECT_EQ(text.GetText(), "0");
    EXPECT_TRUE(plus.ActiveSelf());

    // From here on saves no longer reach the label, so it keeps 0 although the stock goes to 4.
    label.OnDisable();
    const auto refill = provider->ModifyStateAsync([](GameState& state) { state.SetQuestions(4); });
    ASSERT_TRUE(player.Run(refill));
    EXPECT_EQ(text.GetText(), "0") << "a disabled label no longer follows";
}

TEST(NoMoreQuestionsPopupViewTest, TheVideoIsOfferedOnlyWithItsScenarioAndNamesItsQuantity) {
    ScriptedPlayer player;
    auto root = Engine::SceneObject::CreateTemplate("NoMoreQuestionsPopupView");
    auto& view = root->AddComponent<NoMoreQuestionsPopupView>();
    auto& video = Engine::SceneObject::Create("Video", root.get());
    view.videoButton = &video.AddComponent<Engine::Button>();
    view.videoText = &Label(*root, "VideoText");
    view.OnEnable();
    EXPECT_FALSE(video.ActiveSelf()) << "no ad settings";

    struct Case {
        int quantity;
        const char* key;
    };
    // A quantity of one uses a text key of its own, and three uses the other.
    for (const Case c : {Case{1, "ADS_QUESTION_1"}, Case{3, "ADS_QUESTION_2"}}) {
        auto scenario = std::make_shared<AdScenario>();
        scenario->scenario = "scenarioNomoreQuestionIngame";
        scenario->is_active = true;
        scenario->quantity = c.quantity;
        // The settings are replaced as a whole, and OnEnable is called again because that is when
        // the view reads them.
        SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>(AdSettings{scenario});
        view.OnEnable();
        EXPECT_TRUE(video.ActiveSelf());
        std::string expected = player.Localization().GetText(c.key);
        // Builds the expected text as the view should: the five characters of the placeholder give
        // way to the quantity, for example 3. A text without a placeholder is expected unchanged.
        if (const auto at = expected.find("_VAL_"); at != std::string::npos)
            expected.replace(at, 5, std::to_string(c.quantity));
        EXPECT_EQ(view.videoText->GetText(), expected);
    }
    // The scenario from the last case is still active, so the ads service alone is what hides the
    // button now.
    player.Ads().allowRewarded = false;
    view.OnEnable();
    EXPECT_FALSE(video.ActiveSelf()) << "the ads service does not allow it now";
}

}  // namespace
}  // namespace Vexo

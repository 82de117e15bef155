/*
 * Plays the provider's questions one after another in the real question round, so their layout can
 * be looked at. InitAsync spawns the top bar, loads the list and hands over to RunAsync, which
 * plays the extreme lengths first and then the whole list. Each question runs on its own
 * cancellation source, held in cts; a jump or Dispose cancels it, which ends the wait in
 * RunQuestion. Views that would cover the round are hidden in Init and brought back in Dispose.
 */
#include "game/UI/Views/QuestionTester.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/text/Parse.h"
#include "engine/ui/Canvas.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Step1/QuestionController.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Questions/IQuestionsProvider.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

// The highest layer of the round's own views (the top bar, the question, the keyboard).
constexpr int RoundTopOrder = 60;

// The question round as the tester runs it: a fresh controller on the tester's top bar.
Task<void> PlayWithRound(Question question, ViewHandle<ITopView> topView, CancellationToken token) {
    // The controller lives in the coroutine's frame, so it has to be awaited here to last until
    // the question ends.
    QuestionController round;
    round.SetInput({0, topView, std::make_shared<std::vector<std::string>>()});
    auto shown = round.ShowQuestion(std::move(question), token);
    co_await shown;
}

// The first question whose text is the longest (or shortest) by `length`; `skipEmpty` leaves
// out the empty ones.
std::shared_ptr<Question> Extreme(const QuestionTester::QuestionList& questions,
                                  std::size_t (*length)(const Question&), bool longest, bool skipEmpty) {
    std::shared_ptr<Question> chosen;
    for (const auto& question : questions) {
        if (!question) continue;
        const std::size_t size = length(*question);
        if (skipEmpty && size == 0) continue;
        // The strict comparison keeps the first of equals: for lengths 5, 9, 9 the longest is the
        // second question, not the third.
        if (!chosen || (longest ? size > length(*chosen) : size < length(*chosen))) chosen = question;
    }
    return chosen;
}

std::size_t MoreTextLength(const Question& question) {
    return question.QuestionMoreText.size();
}

std::size_t ResponseLength(const Question& question) {
    return question.Response.size();
}

}  // namespace

// A clone starts with no run-time state.
QuestionTester::QuestionTester(const QuestionTester& other)
    : TemplateComponent(other),
      total(other.total),
      gotoNum(other.gotoNum),
      gotoLess(other.gotoLess),
      gotoMore(other.gotoMore),
      gotoButton(other.gotoButton),
      close(other.close) {}

void QuestionTester::Init() {
    View::Init();
    stopped_ = false;
    StepAsideViewsOverTheRound();
    // Text that is not a number counts as 1 and the result stays at 1 or more: an empty field goes
    // to 2 on more, and "1" stays 1 on less.
    auto step = [this](int by) {
        auto* field = gotoNum.Get();
        if (field == nullptr) return;
        const int value = Engine::TryParseInt(field->GetText()).value_or(1) + by;
        field->SetText(std::to_string(value < 1 ? 1 : value));
    };
    if (auto* button = gotoLess.Get()) button->OnClick.Subscribe([step] { step(-1); });
    if (auto* button = gotoMore.Get()) button->OnClick.Subscribe([step] { step(1); });
    if (auto* button = gotoButton.Get()) button->OnClick.Subscribe([this] { OnClick(); });
}

void QuestionTester::Dispose() {
    // Set before Cancel, because the cancelled round lets RunAsync go on, and it must find the
    // flag set or it would start the next question.
    stopped_ = true;
    Cancel();
    for (const auto* button : {&gotoLess, &gotoMore, &gotoButton})
        if (auto* target = button->Get()) target->OnClick.Clear();
    topView.Dispose();
    BringBackViews();
    View::Dispose();
}

void QuestionTester::StepAsideViewsOverTheRound() {
    auto* own = Owner().GetComponent<Engine::Canvas>();
    // Roots with an order strictly between the round's top and the tester's own are hidden: with
    // an own order of 100, that is 61 to 99. Without a canvas the order is 0 and nothing
    // qualifies.
    const int ownOrder = own != nullptr ? own->SortingOrder() : 0;
    for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            // Inactive roots are skipped, so BringBackViews does not show a view that was already
            // hidden.
            if (!root || root.get() == &Owner() || !root->ActiveSelf()) continue;
            auto* canvas = root->GetComponent<Engine::Canvas>();
            if (canvas == nullptr || canvas->SortingOrder() <= RoundTopOrder ||
                canvas->SortingOrder() >= ownOrder)
                continue;
            root->SetActive(false);
            steppedAside_.emplace_back(root.get());
        }
    }
}

void QuestionTester::BringBackViews() {
    for (auto& view : steppedAside_)
        if (auto* object = view.Get()) object->SetActive(true);
    steppedAside_.clear();
}

// The picks are not made distinct: a list with one question, its text and answer both non-empty,
// yields that question six times. An empty list yields none.
QuestionTester::QuestionList QuestionTester::PickExtremes(const QuestionList& list) {
    QuestionList picked;
    for (const auto& question :
         {Extreme(list, MoreTextLength, true, false), Extreme(list, MoreTextLength, false, true),
          Extreme(list, MoreTextLength, false, false), Extreme(list, ResponseLength, true, false),
          Extreme(list, ResponseLength, false, true), Extreme(list, ResponseLength, false, false)})
        if (question) picked.push_back(question);
    return picked;
}

Task<void> QuestionTester::InitAsync() {
    // The round reads the level's step-1 rules; outside a level they are the plain ones.
    if (auto level = SharedData::Get<LevelSharedData>(); !level->Step1State)
        level->Step1State = std::make_shared<Step1NormalState>();
    // The top bar has to exist before the run, since RunQuestion passes it to each round.
    auto spawn = SpawnViewAsync<ITopView>();
    topView = co_await spawn;
    questions = Services::GetService<IQuestionsProvider>()->GetAll();
    auto run = RunAsync();
    co_await run;
}

Task<void> QuestionTester::RunAsync() {
    const QuestionList extremes = PickExtremes(questions);
    static constexpr std::string_view Labels[] = {
        "longest text",   "shortest non-empty text",   "shortest text",
        "longest answer", "shortest non-empty answer", "shortest answer"};
    for (std::size_t i = 0; i < extremes.size() && !stopped_; ++i) {
        const Question& question = *extremes[i];
        const std::size_t size = i < 3 ? question.QuestionMoreText.size() : question.Response.size();
        Debug::Log(fmt::format("[QuestionTester] {0}: {1} ({2})", Labels[i], question.Id, size));
        // The error is kept and logged so that a failed or cancelled question does not end the
        // run.
        std::exception_ptr failure;
        try {
            auto round = RunQuestion(question);
            co_await round;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) Debug::LogException(failure);
    }
    // The full pass begins at 0, whatever OnClick stored during the extremes.
    index = 0;
    while (!stopped_ && index < static_cast<int>(questions.size())) {
        if (auto* label = total.Get()) label->SetText(fmt::format("{0}/{1}", index, questions.size()));
        const auto& question = questions[index];
        std::exception_ptr failure;
        try {
            // An empty entry is played as a default question, so the numbering stays in step with
            // the list.
            auto round = RunQuestion(question ? *question : Question{});
            co_await round;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) Debug::LogException(failure);
        ++index;
    }
}

// The question is taken by value because the coroutine may outlast the caller's argument, such as
// the temporary that RunAsync builds.
Task<void> QuestionTester::RunQuestion(Question question) {
    Cancel();
    cts.emplace();
    const CancellationToken token = cts->Token();
    // A play function, when set, stands in for the real round.
    auto shown = (play ? play : PlayQuestion(PlayWithRound))(std::move(question), topView, token);
    std::exception_ptr failure;
    try {
        co_await shown;
    } catch (...) {
        failure = std::current_exception();
    }
    // A jump may already have replaced the source of this question.
    if (cts && cts->Token() == token) Cancel();
    // Rethrown only after the source is released, so RunAsync can log the error with nothing left
    // to clean up.
    if (failure) std::rethrow_exception(failure);
}

void QuestionTester::OnClick() {
    auto* field = gotoNum.Get();
    if (field == nullptr) return;
    const std::optional<int> number = Engine::TryParseInt(field->GetText());
    if (!number) return;
    // One less, because RunAsync adds 1 once the cancelled round ends: entering 5 stores 4, then
    // question 5 plays under the label "5/...", counted from 0. It is stored before Cancel so that
    // the resumed loop sees it. A number at or past the list's size ends the pass.
    index = *number - 1;
    Cancel();
}

// May be called repeatedly: the reset makes a second call do nothing, which Dispose, OnClick and
// RunQuestion rely on.
void QuestionTester::Cancel() {
    if (!cts) return;
    cts->Cancel();
    cts->Release();
    cts.reset();
}

// Only reports the click; the run itself goes on until Dispose.
Task<void> QuestionTester::OnCloseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

}  // namespace Vexo

#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The world map's popup for a level the stock cannot pay: how many questions are missing, the
// countdown to the next free refill, buy, a video for questions, continue once the stock is
// enough, or give up. The countdown runs every frame from Init to Dispose.
class NotEnoughQuestionsPopupView final
    : public Engine::TemplateComponent<NotEnoughQuestionsPopupView, View> {
public:
    static constexpr std::string_view Name = "NotEnoughQuestionsPopupView";

    std::vector<Engine::Ref<Engine::SceneObject>> groupsNotEnough;
    std::vector<Engine::Ref<Engine::SceneObject>> groupsEnough;
    Engine::Ref<Engine::Text> textNotEnough;
    Engine::Ref<Engine::Text> textAdsQuestions;
    Engine::Ref<Engine::Text> textTimer;
    Engine::Ref<Engine::Button> addQuestionsButton;
    Engine::Ref<Engine::Button> getQuestionsByAdsButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> cancelButton;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(NotEnoughQuestionsPopupView, groupsNotEnough, groupsEnough, textNotEnough,
                                    textAdsQuestions, textTimer, addQuestionsButton, getQuestionsByAdsButton,
                                    continueButton, cancelButton);
    }

    void Init() override;
    void Dispose() override;
    void Update() override;

    Task<void> AddQuestionsAsync(CancellationToken token);
    Task<void> GetQuestionsByAdsAsync(CancellationToken token);
    Task<void> ContinueAsync(CancellationToken token);
    Task<void> CancelAsync(CancellationToken token);

    void ShowGroups(bool isEnough);
    void ShowNotEnough() { ShowGroups(false); }
    void ShowEnough() { ShowGroups(true); }
    void SetTextHowMuchMoreNeeded(int moreNeeded);
    void SetTextHowMuchToGainFromAds(int adsQuestions);
    void SetAdsButtonActive(bool active);

    // "mm:ss" of a countdown, whole minutes and seconds rounded down; minutes may pass 59.
    static std::string CountdownText(float secondsLeft);

    NotEnoughQuestionsPopupView() = default;
    NotEnoughQuestionsPopupView(const NotEnoughQuestionsPopupView&) = default;

private:
    std::string originalTextNotEnough_;
    std::string originalTextAdsQuestions_;
    // The per-frame countdown runs between Init and Dispose.
    bool questionTimerListener_ = false;
};

}  // namespace Vexo

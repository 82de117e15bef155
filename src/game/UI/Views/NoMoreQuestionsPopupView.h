#pragma once

#include <tuple>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/INoMoreQuestionsPopupView.h"

namespace Vexo {

// The popup of an empty question stock during a level: buy questions (the promotion pack
// instead while it is offered), watch a video (only while its ad scenario exists and may
// show), or go for the finishing move.
class NoMoreQuestionsPopupView final : public Engine::TemplateComponent<NoMoreQuestionsPopupView, View>,
                                       public INoMoreQuestionsPopupView {
public:
    static constexpr std::string_view Name = INoMoreQuestionsPopupView::Name;

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> promoBuyButton;
    Engine::Ref<Engine::Button> vexoButton;
    Engine::Ref<Engine::Button> videoButton;
    Engine::Ref<Engine::Text> videoText;

    static auto TemplateFields() {
        using T = NoMoreQuestionsPopupView;
        return std::make_tuple(Engine::OptionalTemplateField("buyButton", &T::buyButton),
                               Engine::OptionalTemplateField("promoBuyButton", &T::promoBuyButton),
                               Engine::OptionalTemplateField("vexoButton", &T::vexoButton),
                               Engine::OptionalTemplateField("videoButton", &T::videoButton),
                               Engine::OptionalTemplateField("videoText", &T::videoText));
    }

    void OnEnable() override;

    Task<void> AddQuestionsAsync(CancellationToken token) override;
    Task<void> VexoerAsync(CancellationToken token) override;
    Task<void> WatchAdsAsync(CancellationToken token) override;

    NoMoreQuestionsPopupView() = default;
    NoMoreQuestionsPopupView(const NoMoreQuestionsPopupView&) = default;
};

}  // namespace Vexo

/*
 * Declares the promotion pack's offer, whose references come from a template and whose clicks are
 * awaited through IPromoPackView.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IPromoPackView.h"

namespace Vexo {

// The promotion pack's offer: its questions, its bonuses of each kind and its price.
class PromoPackView final : public Engine::TemplateComponent<PromoPackView, View>, public IPromoPackView {
public:
    static constexpr std::string_view Name = IPromoPackView::Name;

    Engine::Ref<Engine::Text> questionAmount;
    // One label per kind of bonus, though Init writes the same amount into each; the list may be
    // empty.
    std::vector<Engine::Ref<Engine::Text>> bonusesAmount;
    Engine::Ref<Engine::Text> buyText;
    Engine::Ref<Engine::Button> buy;
    Engine::Ref<Engine::Button> close;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(PromoPackView, questionAmount, bonusesAmount, buyText, buy, close);
    }

    void Init() override;
    Task<void> OnBuyAsync(CancellationToken token) override;
    Task<void> OnCloseAsync(CancellationToken token) override;

    PromoPackView() = default;
    // The default copy is enough because the class adds only template references; a member with
    // run-time state would need a copy constructor that resets it.
    PromoPackView(const PromoPackView&) = default;
};

}  // namespace Vexo

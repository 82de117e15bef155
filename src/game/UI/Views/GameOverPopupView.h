#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IGameOverPopupView.h"

namespace Vexo {

// The end-of-game popup: the host's thanks for a content played to its end, and a way back.
class GameOverPopupView final : public Engine::TemplateComponent<GameOverPopupView, View>,
                                public IGameOverPopupView {
public:
    static constexpr std::string_view Name = IGameOverPopupView::Name;

    Engine::Ref<Engine::Button> backButton;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(GameOverPopupView, backButton); }

    GameOverPopupView() = default;
    GameOverPopupView(const GameOverPopupView&) = default;

    Task<int> BackAsync(CancellationToken token) override;
};

}  // namespace Vexo

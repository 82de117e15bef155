/*
 * Declares a view with a single control, its back button, which is also its only template field.
 * The view takes no action on the click itself: whoever awaits BackAsync decides what follows.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"

namespace Vexo {

// The first-time explanation of chests; it waits for its back button.
class ChestExplainView final : public Engine::TemplateComponent<ChestExplainView, View> {
public:
    static constexpr std::string_view Name = "ChestExplainView";

    Engine::Ref<Engine::Button> backButton;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(ChestExplainView, backButton); }

    ChestExplainView() = default;
    ChestExplainView(const ChestExplainView&) = default;

    Task<void> BackAsync(CancellationToken token);
};

}  // namespace Vexo

#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"

namespace Vexo {

// A chest that cannot be opened yet, or that was opened already.
class ChestLockedView final : public Engine::TemplateComponent<ChestLockedView, View> {
public:
    static constexpr std::string_view Name = "ChestLockedView";

    Engine::Ref<Engine::Button> backButton;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(ChestLockedView, backButton); }

    ChestLockedView() = default;
    ChestLockedView(const ChestLockedView&) = default;

    Task<void> BackAsync(CancellationToken token);
};

}  // namespace Vexo

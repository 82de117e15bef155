#pragma once

#include <string>
#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/UI/Views/BaseSingleButtonView.h"

namespace Vexo {

// Tells that a newer version of the game is in the store: OK leads to the store page, the
// close buttons dismiss the popup. Its wording is part of its template.
class NewVersionPopupView final : public Engine::TemplateComponent<NewVersionPopupView, BaseTwoButtonView> {
public:
    static constexpr std::string_view Name = "NewVersionPopupView";

    NewVersionPopupView() = default;
    NewVersionPopupView(const NewVersionPopupView&) = default;
};

}  // namespace Vexo

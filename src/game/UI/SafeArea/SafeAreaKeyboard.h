#pragma once

#include <optional>

#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// On a panel that sits on the bottom edge: it grows by the home bar's height beyond
// `heightMargin` (canvas units), so that its content stays above the bar.
class SafeAreaKeyboard final : public Engine::TemplateComponent<SafeAreaKeyboard> {
public:
    static constexpr std::string_view Name = "SafeAreaKeyboard";

    float heightMargin = 0.0f;

    static auto TemplateFields() { return VEXO_OPTIONAL_TEMPLATE_FIELDS(SafeAreaKeyboard, heightMargin); }

    // The authored height plus `extra`: enabling the panel again does not grow it twice.
    void Grow(float extra);

    SafeAreaKeyboard() = default;
    SafeAreaKeyboard(const SafeAreaKeyboard&) = default;

protected:
    void OnEnable() override;

private:
    Uncopied<std::optional<float>> authoredHeight_;
};

}  // namespace Vexo

#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"

namespace Vexo {

// Puts the text of a key into a text element when the element is created. A later change of
// language does not refill it.
class LocalizeText final : public Engine::TemplateComponent<LocalizeText> {
public:
    static constexpr std::string_view Name = "LocalizeText";

    // The text to fill; the text component of the same object when left empty.
    Engine::Ref<Engine::Text> textComponent;
    std::string fieldKey;
    bool autoApply = true;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_OPTIONAL_TEMPLATE_FIELDS(LocalizeText, textComponent),
                              VEXO_TEMPLATE_FIELDS(LocalizeText, fieldKey),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(LocalizeText, autoApply));
    }

    // Sets the text component's text to the registered ILocalizationService's text of `key`.
    void Localize(std::string_view key);

    LocalizeText() = default;
    LocalizeText(const LocalizeText&) = default;

protected:
    void Awake() override;
};

}  // namespace Vexo

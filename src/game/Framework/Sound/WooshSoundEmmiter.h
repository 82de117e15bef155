#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"

namespace Vexo {

// Plays "woosh" as a panel comes in (and, when asked, as it goes).
class WooshSoundEmmiter final : public Engine::TemplateComponent<WooshSoundEmmiter> {
public:
    static constexpr std::string_view Name = "WooshSoundEmmiter";

    bool emitOnEnable = true;
    bool emitOnDisable = false;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(WooshSoundEmmiter, emitOnEnable, emitOnDisable);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vexo

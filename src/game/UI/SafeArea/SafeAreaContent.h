#pragma once

#include "engine/templates/TemplateFields.h"

namespace Vexo {

// On a screen's content root: the root is fitted to the safe area whenever it is enabled.
class SafeAreaContent final : public Engine::TemplateComponent<SafeAreaContent> {
public:
    static constexpr std::string_view Name = "SafeAreaContent";

    SafeAreaContent() = default;
    SafeAreaContent(const SafeAreaContent&) = default;

protected:
    void OnEnable() override;
};

}  // namespace Vexo

#pragma once

#include <string_view>
#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"

namespace Vexo {

// The logo shown while the game loads. All it shows is in its template.
class LogoView final : public Engine::TemplateComponent<LogoView, View> {
public:
    static constexpr std::string_view Name = "LogoView";

    static auto TemplateFields() { return std::make_tuple(); }

    LogoView() = default;
    LogoView(const LogoView&) = default;
};

}  // namespace Vexo

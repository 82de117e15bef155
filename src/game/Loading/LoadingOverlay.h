#pragma once

#include <string_view>
#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"

namespace Vexo {

// The full-screen cover shown while something long runs: the screen beneath dimmed, the
// host's logo turning. Its cover takes every tap, so nothing beneath can be pressed meanwhile.
// All it shows and does is in its template.
class LoadingOverlay final : public Engine::TemplateComponent<LoadingOverlay, View> {
public:
    static constexpr std::string_view Name = "LoadingOverlay";

    static auto TemplateFields() { return std::make_tuple(); }

    LoadingOverlay() = default;
    LoadingOverlay(const LoadingOverlay&) = default;
};

}  // namespace Vexo

#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"

namespace Vexo {

// The white fade between screens. Its fade controller sets Duration just before it disposes
// the view; the fader's hide fades to white over that time.
class FadeToWhiteView final : public Engine::TemplateComponent<FadeToWhiteView, View> {
public:
    static constexpr std::string_view Name = "FadeToWhiteView";

    float Duration = 0.0f;  // seconds

    static auto TemplateFields() { return std::tuple<>(); }

    FadeToWhiteView() = default;
    FadeToWhiteView(const FadeToWhiteView&) = default;
};

}  // namespace Vexo

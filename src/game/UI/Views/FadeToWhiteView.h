#pragma once

#include <tuple>

#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IFadeToWhiteView.h"

namespace Vexo {

// The white fade between screens. Its fade controller sets Duration just before it disposes
// the view; the fader's hide fades to white over that time.
class FadeToWhiteView final : public Engine::TemplateComponent<FadeToWhiteView, View>,
                              public IFadeToWhiteView {
public:
    static constexpr std::string_view Name = IFadeToWhiteView::Name;

    float Duration = 0.0f;  // seconds

    void SetDuration(float seconds) override { Duration = seconds; }

    static auto TemplateFields() { return std::tuple<>(); }

    FadeToWhiteView() = default;
    FadeToWhiteView(const FadeToWhiteView&) = default;
};

}  // namespace Vexo

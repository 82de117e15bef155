/*
 * Joins the two-button popup base to the IRateAppView interface: the overrides forward to the base
 * methods of the same name, so a caller that holds only the interface reaches the shared popup
 * behaviour.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/Gameplay/Views/IRateAppView.h"
#include "game/UI/Views/BaseSingleButtonView.h"

namespace Vexo {

// The rate-app prompt; its message is part of its template.
class RateAppView final : public Engine::TemplateComponent<RateAppView, BaseTwoButtonView>,
                          public IRateAppView {
public:
    static constexpr std::string_view Name = IRateAppView::Name;

    RateAppView() = default;
    RateAppView(const RateAppView&) = default;

    // Qualified so that the base version runs; a plain SetText here would call this override again
    // without end.
    void SetText(const std::string& text) override { BaseSingleButtonView::SetText(text); }
    Task<void> OnOK(CancellationToken token) override { return BaseSingleButtonView::OnOK(std::move(token)); }
    Task<void> OnClose(CancellationToken token) override {
        return BaseTwoButtonView::OnClose(std::move(token));
    }
};

}  // namespace Vexo

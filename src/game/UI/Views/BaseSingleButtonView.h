#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ISingleButtonView.h"

namespace Vexo {

// The base of the popups with a message and one button. A popup without a message label
// ignores its texts.
class BaseSingleButtonView : public View, public ISingleButtonView {
public:
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Button> ok;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_OPTIONAL_TEMPLATE_FIELDS(BaseSingleButtonView, message),
                              VEXO_TEMPLATE_FIELDS(BaseSingleButtonView, ok));
    }

    // The text shown from Init on; empty here and in every popup so far.
    virtual std::string DefaultText() const { return {}; }

    void Init() override;
    void SetText(const std::string& text) override;
    Task<void> OnOK(CancellationToken token) override;
    void SetSkipNextDisable(bool skip) override;

protected:
    BaseSingleButtonView() = default;
    BaseSingleButtonView(const BaseSingleButtonView&) = default;
};

// Adds the buttons that close the popup.
class BaseTwoButtonView : public BaseSingleButtonView {
public:
    std::vector<Engine::Ref<Engine::Button>> close;

    static auto TemplateFields() {
        return std::tuple_cat(BaseSingleButtonView::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(BaseTwoButtonView, close));
    }

    // Ends at the first click of any close button.
    Task<void> OnClose(CancellationToken token);

protected:
    BaseTwoButtonView() = default;
    BaseTwoButtonView(const BaseTwoButtonView&) = default;
};

}  // namespace Vexo

#pragma once

#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/Gameplay/Views/IErrorsPopupView.h"
#include "game/Gameplay/Views/IHostSpeechPopupView.h"
#include "game/UI/Views/BaseSingleButtonView.h"

namespace Vexo {

// A one-button popup seen through the contract its controller drives.
template <class TView, class TContract>
class SingleButtonPopupView : public Engine::TemplateComponent<TView, BaseSingleButtonView>,
                              public TContract {
public:
    void SetText(const std::string& text) override { BaseSingleButtonView::SetText(text); }
    Task<void> OnOK(CancellationToken token) override { return BaseSingleButtonView::OnOK(std::move(token)); }
    void SetSkipNextDisable(bool skip) override { BaseSingleButtonView::SetSkipNextDisable(skip); }
};

// The error popup: the error's text and OK.
class ErrorsPopupView final : public SingleButtonPopupView<ErrorsPopupView, IErrorsPopupView> {
public:
    static constexpr std::string_view Name = IErrorsPopupView::Name;
};

// The host with the speech bubble; OK moves on to the next line.
class HostSpeechPopupView final : public SingleButtonPopupView<HostSpeechPopupView, IHostSpeechPopupView> {
public:
    static constexpr std::string_view Name = IHostSpeechPopupView::Name;
};

// The notice that the progress could not be synced; the map shows it with its text.
class OfflineView final : public Engine::TemplateComponent<OfflineView, BaseSingleButtonView> {
public:
    static constexpr std::string_view Name = "OfflineView";

    OfflineView() = default;
    OfflineView(const OfflineView&) = default;
};

}  // namespace Vexo

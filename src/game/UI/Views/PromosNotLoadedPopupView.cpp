/*
 * Fills the notice with localized texts and waits for its single button. Init sets the texts
 * before it calls the base Init, and a label without a reference is skipped.
 */
#include "game/UI/Views/PromosNotLoadedPopupView.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

void PromosNotLoadedPopupView::Init() {
    const auto texts = Services::GetService<ILocalizationService>();
    if (auto* text = askText.Get()) text->SetText(texts->GetText("PROMOS_NOT_LOADED_ASK"));
    if (auto* text = askButtonText.Get()) text->SetText(texts->GetText("UI_OK"));
    View::Init();
}

Task<void> PromosNotLoadedPopupView::UserResponseAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(askButton, std::move(token));
}

}  // namespace Vexo

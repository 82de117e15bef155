/*
 * Gives popups their message text and turns their buttons into tasks that end on a click.
 */
#include "game/UI/Views/BaseSingleButtonView.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

// A text set before Init is lost, as DefaultText replaces it.
void BaseSingleButtonView::Init() {
    View::Init();
    SetText(DefaultText());
}

void BaseSingleButtonView::SetText(const std::string& text) {
    if (auto* label = message.Get()) label->SetText(text);
}

Task<void> BaseSingleButtonView::OnOK(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(ok, std::move(token));
}

void BaseSingleButtonView::SetSkipNextDisable(bool skip) {
    // A popup without a CanvasAnimation ignores the request.
    if (auto* animation = Owner().GetComponent<CanvasAnimation>()) animation->SetSkipNextDisable(skip);
}

Task<void> BaseTwoButtonView::OnClose(CancellationToken token) {
    // Whichever button is clicked, the caller is not told which one.
    auto first = ButtonExtensions::OnFirstClickAsync(close, std::move(token));
    co_await first;
}

}  // namespace Vexo

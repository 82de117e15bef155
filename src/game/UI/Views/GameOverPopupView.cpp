/*
 * Turns a click on the back button into a task the caller can await.
 */
#include "game/UI/Views/GameOverPopupView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Task<int> GameOverPopupView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnFirstClickAsync({backButton}, std::move(token));
}

}  // namespace Vexo

/*
 * Hands the caller a task that waits for the back button's click.
 */
#include "game/UI/Views/ChestExplainView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Task<void> ChestExplainView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

}  // namespace Vexo

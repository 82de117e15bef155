/*
 * Waiting for a back button click is all this view does itself.
 */
#include "game/UI/Views/ChestLockedView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Task<void> ChestLockedView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

}  // namespace Vexo

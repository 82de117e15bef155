/*
 * Awaits one click across the whole `close` list without reporting which button it was.
 */
#include "game/UI/Views/MissionVictoryPopupView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Task<void> MissionVictoryPopupView::OnCloseAsync(CancellationToken token) {
    auto click = ButtonExtensions::OnFirstClickAsync(close, std::move(token));
    co_await click;
}

}  // namespace Vexo

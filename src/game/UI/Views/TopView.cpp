#include "game/UI/Views/TopView.h"

#include "game/Gameplay/AsVoidTask.h"

namespace Vexo {

Task<void> TopView::ShowHint(bool, bool, CancellationToken token) {
    return CancellationOf(token);
}

Task<void> TopView::ShootConfettis(CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> TopView::OnDefinitionAsync(int, bool, bool, CancellationToken token, CancellationToken) {
    return CancellationOf(token);
}

Task<void> TopView::OnLetterAsync(int, bool, bool, CancellationToken token, CancellationToken) {
    return CancellationOf(token);
}

Task<void> TopView::OnBombAsync(int, bool, bool, CancellationToken token, CancellationToken) {
    return CancellationOf(token);
}

}  // namespace Vexo

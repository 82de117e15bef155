#include "game/UI/Views/KeyboardView.h"

#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"

namespace Vexo {
namespace {

template <class T>
Task<T> NeverAnswered(CancellationToken token) {
    const auto cancelled = CancellationOf(token);
    co_await cancelled;
    co_return T{};
}

}  // namespace

Task<std::string> KeyboardView::OnKeyDownAsync(CancellationToken token) {
    return NeverAnswered<std::string>(std::move(token));
}

Task<void> KeyboardView::OnCancelAsync(CancellationToken token) {
    return CancellationOf(token);
}

Task<int> KeyboardView::OnSubmit(CancellationToken token) {
    return NeverAnswered<int>(std::move(token));
}

Task<void> KeyboardView::SetToIdle(CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> KeyboardView::ShowAnswer(std::string, std::string, CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> KeyboardView::SetDisabled(std::vector<std::string>, CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> KeyboardView::SetDisabledAllExcept(std::vector<std::string>, CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> KeyboardView::SetBlownUpWithoutAnimation(std::vector<std::string>, CancellationToken) {
    return Task<void>::CompletedTask();
}

Task<void> KeyboardView::SetBlownUp(std::vector<std::string>, CancellationToken) {
    Sound::Play("boom");
    return Task<void>::CompletedTask();
}

}  // namespace Vexo

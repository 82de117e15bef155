/*
 * Runs a two-step dialog: a yes-or-close question, then a choice between account buttons. Each
 * step waits for the first click in one combined list, with the close buttons last, and decodes
 * the index it gets. Both waits carry the token of life_, which Init renews and ties to the view's
 * disposal, so Init has to run before either step.
 */
#include "game/Loading/AuthPleaseView.h"

#include "game/Backend/PlatformUtil.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

// life_ is left out of the copy, so a view made from a template does not take over its
// cancellation source; Init assigns a new one.
AuthPleaseView::AuthPleaseView(const AuthPleaseView& other)
    : Engine::TemplateComponent<AuthPleaseView, View>(other),
      groupAsk(other.groupAsk),
      groupAuthOptions(other.groupAuthOptions),
      description(other.description),
      yesButton(other.yesButton),
      authButtons(other.authButtons),
      closeButtons(other.closeButtons) {}

void AuthPleaseView::Init() {
    life_ = CancellationSource();
    GetDisposableChunk().Add(DisposableAction::Scope({}, [life = life_] {
        // The lambda is not mutable, so its captured source is const; Cancel is called on a local
        // copy.
        auto source = life;
        source.Cancel();
    }));
    View::Init();
}

void AuthPleaseView::ShowGroup(bool ask) {
    if (auto* group = groupAsk.Get()) group->SetActive(ask);
    if (auto* group = groupAuthOptions.Get()) group->SetActive(!ask);
}

Task<bool> AuthPleaseView::ShowAsync() {
    ShowGroup(true);
    const bool onIPhone = PlatformUtil::GetPlatform() == "ios";
    if (auto* text = description.Get())
        text->SetText(Services::GetService<ILocalizationService>()->GetText(
            onIPhone ? "POPUP_AUTH_PLEASE_IOS" : "POPUP_AUTH_PLEASE_ANDROID"));
    // The yes button goes first, so index 0 means yes and a higher index is a close button.
    std::vector<Engine::Ref<Engine::Button>> buttons{yesButton};
    buttons.insert(buttons.end(), closeButtons.begin(), closeButtons.end());
    auto first = ButtonExtensions::OnFirstClickAsync(std::move(buttons), life_.Token());
    const int index = co_await first;
    co_return index == 0;
}

Task<std::optional<int>> AuthPleaseView::ShowAuthOptionsAsync() {
    ShowGroup(false);
    // The account buttons first, then the close buttons: one wait for the first of all.
    std::vector<Engine::Ref<Engine::Button>> buttons = authButtons;
    buttons.insert(buttons.end(), closeButtons.begin(), closeButtons.end());
    // Separates the two kinds of button in the result. With two account buttons and one close
    // button, indexes 0 and 1 are returned and 2 becomes an empty optional.
    const int accounts = static_cast<int>(authButtons.size());
    auto first = ButtonExtensions::OnFirstClickAsync(std::move(buttons), life_.Token());
    const int index = co_await first;
    if (index < accounts) co_return index;
    co_return std::nullopt;
}

}  // namespace Vexo

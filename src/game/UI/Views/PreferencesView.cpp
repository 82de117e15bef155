/*
 * Drives the preferences popup: paging between the entry list and its sub-pages, swapping close
 * and back, and filling the footer. Init wires the clicks, gives each sub-menu its opening
 * callback and then starts WatchLoop, which cancels and re-arms the sub-menu waits every frame. A
 * click on an entry leads to OpenSubMenu and a click on back to BackToMainMenu; both run their
 * tweens beside those of SwapQuitArea. Dispose clears the handlers and cancels both the frame's
 * source and the loop's.
 */
#include "game/UI/Views/PreferencesView.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "game/AppInfo.h"
#include "game/Backend/PlatformUtil.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Models/GameState.h"
#include "game/UI/Animation/Base/DeactivatorAnimation.h"
#include "game/UI/Animation/ShowHide/AnimationHideWithScale.h"
#include "game/UI/Animation/ShowHide/AnimationShowParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ToggleExtensions.h"

namespace Vexo {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (auto* target = button.Get()) target->Owner().SetActive(active);
}

// The animation's tween, or an empty step when the template has none.
Tween Play(FiniteScriptableAnimation* animation) {
    return animation != nullptr ? animation->PlayAsTween() : Tweens::Empty();
}

// Null when the reference is unset or the object has no such component; Play turns that null into
// an empty step, so callers need no check.
DeactivatorAnimation* DeactivatorOn(const Engine::Ref<Engine::SceneObject>& object) {
    auto* target = object.Get();
    return target != nullptr ? target->GetComponent<DeactivatorAnimation>() : nullptr;
}

// The index of the first watcher to end, or its error; the same race as Async::WhenAny
// without a coroutine per watcher to carry the value away.
Task<int> FirstOf(std::vector<Task<std::optional<bool>>> watchers) {
    // The first TrySet call settles the task and later ones have no effect. The index follows
    // GetSubMenus: if credits ends first the result is 2, and a later error from another watcher
    // is dropped. An empty list would leave the task pending.
    TaskCompletionSource<int> first;
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        auto watcher = watchers[i];
        watcher.OnCompleted([first, watcher, index = static_cast<int>(i)]() mutable {
            if (auto error = watcher.Exception()) {
                first.TrySetException(error);
            } else {
                first.TrySetResult(index);
            }
        });
    }
    return first.Task();
}

}  // namespace

// Chained on completions rather than written as a coroutine: the watchers are re-armed every
// frame, and a cancelled coroutine pays for unwinding an exception at each level it awaits.
Task<std::optional<bool>> PreferencesView::SubMenu::Init(CancellationToken token) {
    TaskCompletionSource<std::optional<bool>> done;
    // The callback copies the references and playAnimation now, so playAnimation has to be set
    // before this call.
    auto opened = ButtonExtensions::OnClickAsync(menu, token);
    opened.OnCompleted(
        [opened, done, token, play = playAnimation, button = goButton, toggle = goToggle]() mutable {
            if (auto error = opened.Exception()) {
                done.TrySetException(error);
                return;
            }
            // The page opens before the action is looked up, so an entry with neither button nor
            // switch still opens and then fails with the error below. With both set, the button
            // wins and the switch is not watched.
            if (play) play();
            if (button) {
                auto action = ButtonExtensions::OnClickAsync(button, token);
                action.OnCompleted([action, done]() mutable {
                    if (auto error = action.Exception()) {
                        done.TrySetException(error);
                    } else {
                        done.TrySetResult(std::nullopt);
                    }
                });
                return;
            }
            if (!toggle) {
                done.TrySetException(
                    std::make_exception_ptr(std::runtime_error("goButton and goToggle are both null!")));
                return;
            }
            auto changed = ToggleExtensions::OnValueChangedAsync(toggle, token);
            changed.OnCompleted([changed, done]() mutable {
                if (auto error = changed.Exception()) {
                    done.TrySetException(error);
                } else {
                    done.TrySetResult(std::optional<bool>(changed.Result()));
                }
            });
        });
    return done.Task();
}

// playAnimation is left out because the view's Init assigns it.
void PreferencesView::SubMenu::Remap(const Engine::CloneMap& map) {
    container.Remap(map);
    menu.Remap(map);
    goButton.Remap(map);
    goToggle.Remap(map);
}

// A clone starts with no run-time state.
PreferencesView::PreferencesView(const PreferencesView& other)
    : TemplateComponent(other),
      rules(other.rules),
      faq{other.faq.container, other.faq.menu, other.faq.goButton, other.faq.goToggle, {}},
      notifications{other.notifications.container,
                    other.notifications.menu,
                    other.notifications.goButton,
                    other.notifications.goToggle,
                    {}},
      facebook(other.facebook),
      facebookText(other.facebookText),
      credits{
          other.credits.container, other.credits.menu, other.credits.goButton, other.credits.goToggle, {}},
      tutorial{other.tutorial.container,
               other.tutorial.menu,
               other.tutorial.goButton,
               other.tutorial.goToggle,
               {}},
      deleteAccount(other.deleteAccount),
      versionText(other.versionText),
      vexoIdText(other.vexoIdText),
      mainSubMenu(other.mainSubMenu),
      mainSubMenuAnimation(other.mainSubMenuAnimation),
      hideQuitButton(other.hideQuitButton),
      showQuitButton(other.showQuitButton),
      back(other.back),
      close(other.close),
      footer(other.footer) {}

void PreferencesView::RemapReferences(const Engine::CloneMap& map) {
    TemplateComponent::RemapReferences(map);
    for (SubMenu* sub : GetSubMenus()) sub->Remap(map);
}

// The pointers lead into this view's own members and are valid only while it lives. A sub-page
// missing from this list would not be hidden at the start, watched, remapped or closed by back.
std::vector<PreferencesView::SubMenu*> PreferencesView::GetSubMenus() {
    return {&faq, &notifications, &credits, &tutorial};
}

// The comparison is exact: "ios" in a release build gives true, while "iOS" or "android" gives
// false there.
bool PreferencesView::ShowsDeleteAccount(std::string_view platform, bool developmentBuild) {
    return platform == "ios" || developmentBuild;
}

// "1.2.0" with result 3 gives "1.2.0 (3)"; with no check done yet it gives "1.2.0 (?)".
std::string PreferencesView::VersionLine(std::string_view version, std::optional<int> lastCheck) {
    return fmt::format("{0} ({1})", version, lastCheck ? std::to_string(*lastCheck) : std::string("?"));
}

void PreferencesView::Init() {
    View::Init();
    if (auto* button = back.Get()) button->OnClick.Subscribe([this] { BackToMainMenu(); });
    // The popup starts on the list, whatever the template had active: the list is shown, back is
    // hidden and the loop below hides the pages.
    SetActive(mainSubMenu, true);
    mainSubMenuDeactivator_ = DeactivatorOn(mainSubMenu);
    SetActive(back, false);
    for (SubMenu* sub : GetSubMenus()) {
        SetActive(sub->container, false);
        // Captures this view and the address of its member, so the callback fits this instance
        // alone. That is why the copy constructor leaves it empty.
        sub->playAnimation = [this, sub] { OpenSubMenu(*sub); };
    }
    // A new source is needed each time, because Dispose cancels the old one and WatchLoop ends at
    // once on a cancelled token. The loop starts after the callbacks above are set, as
    // SubMenu::Init copies them.
    loop_ = CancellationSource();
    watchers_ = WatchLoop(loop_.Token());
    UpdateTechInfo();
    SetActive(deleteAccount, ShowsDeleteAccount(PlatformUtil::GetPlatform(), Debug::isDebugBuild));
    if (auto* button = footer.Get()) {
        button->OnClick.Subscribe([this] {
            if (footerTaps_.Tap(Engine::Time::Clock().RealtimeSinceStartup())) OnDeveloperTools.Raise();
        });
    }
}

// The click handlers capture this view, so they are cleared first. The frame's source is released
// before the loop's, from whose token it was made.
void PreferencesView::Dispose() {
    if (auto* button = back.Get()) button->OnClick.Clear();
    if (auto* button = footer.Get()) button->OnClick.Clear();
    if (tokenSource_) {
        tokenSource_->Cancel();
        tokenSource_->Release();
        tokenSource_.reset();
    }
    loop_.Cancel();
    loop_.Release();
    OnDeveloperTools.Clear();
    View::Dispose();
}

// Every frame the four watchers start again from their first step, on a fresh token.
Task<void> PreferencesView::WatchLoop(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Ends the previous frame's waits before new ones are armed; otherwise unfinished waits
        // would add up, four more each frame.
        if (tokenSource_) {
            tokenSource_->Cancel();
            tokenSource_->Release();
        }
        tokenSource_.emplace(token);
        const CancellationToken watch = tokenSource_->Token();
        std::vector<Task<std::optional<bool>>> watchers;
        for (SubMenu* sub : GetSubMenus()) watchers.push_back(sub->Init(watch));
        // Nobody waits for it: a click both opens its page and reaches the controller's wait.
        armed_ = FirstOf(std::move(watchers));
        auto frame = Async::NextFrame(token);
        co_await frame;
    }
}

// The buttons change in a callback between the hide and show tweens, so the swap comes after the
// hide step. With toBack true close goes off and back comes on; with false the reverse.
void PreferencesView::SwapQuitArea(bool toBack) {
    auto sequence = Tweens::NewSequence();
    sequence.SetLink(shared_from_this());
    sequence.Append(Play(hideQuitButton.Get()));
    sequence.AppendCallback([closeButton = close, backButton = back, toBack] {
        SetActive(closeButton, !toBack);
        SetActive(backButton, toBack);
    });
    sequence.Append(Play(showQuitButton.Get()));
}

// The page is activated only after the list's deactivator tween, while the quit area changes in a
// sequence of its own alongside.
void PreferencesView::OpenSubMenu(SubMenu& sub) {
    SwapQuitArea(true);
    auto sequence = Tweens::NewSequence();
    sequence.SetLink(shared_from_this());
    sequence.Append(Play(mainSubMenuDeactivator_));
    sequence.AppendCallback([page = sub.container] { SetActive(page, true); });
}

// Takes the first active page as the open one. With credits open, faq and notifications are
// skipped, the page's deactivator plays, then the list is activated and its show animation
// follows. With no active page only the quit area changes.
void PreferencesView::BackToMainMenu() {
    SwapQuitArea(false);
    for (SubMenu* sub : GetSubMenus()) {
        auto* page = sub->container.Get();
        if (page == nullptr || !page->ActiveSelf()) continue;
        auto sequence = Tweens::NewSequence();
        sequence.SetLink(shared_from_this());
        sequence.Append(Play(DeactivatorOn(sub->container)));
        sequence.AppendCallback([list = mainSubMenu] { SetActive(list, true); });
        sequence.Append(Play(mainSubMenuAnimation.Get()));
        return;
    }
}

// Back is not in this wait: the view handles it itself through the subscription made in Init.
Task<int> PreferencesView::OnBack(CancellationToken token) {
    return ButtonExtensions::OnFirstClickAsync({close}, std::move(token));
}

// The label tells what a click would do, not the present state.
void PreferencesView::SetFacebookButton(bool isLoggedIn) {
    if (auto* label = facebookText.Get()) {
        label->SetText(Services::GetService<ILocalizationService>()->GetText(
            isLoggedIn ? "POPUP_PARAMETERS_HOME_DECONNECTION" : "POPUP_PARAMETERS_HOME_CONNECTION"));
    }
}

void PreferencesView::UpdateTechInfo() {
    const auto last = ContentCheckController::LastResult();
    if (auto* label = versionText.Get())
        label->SetText(
            VersionLine(AppInfo::Version, last ? std::optional<int>(static_cast<int>(*last)) : std::nullopt));
    // Emptied first, so a failed load, a missing state or an empty id leaves a blank label rather
    // than an old one.
    if (auto* label = vexoIdText.Get()) label->SetText({});
    Engine::Ref<Engine::Text> idLabel = vexoIdText;
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    // Copies the label's reference instead of capturing the view, and resolves it when the load
    // ends, since the popup may be disposed by then.
    load.OnCompleted([load, idLabel] {
        if (!load.IsCompletedSuccessfully()) return;
        const std::shared_ptr<GameState> state = load.Result();
        auto* label = idLabel.Get();
        if (label != nullptr && state && !state->UserData.VexoId.empty())
            label->SetText("ID Vexo = " + state->UserData.VexoId);
    });
}

}  // namespace Vexo

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Debug.h"
#include "game/Framework/View.h"
#include "game/UI/Animation/ShowHide/AnimationHideWithScale.h"
#include "game/UI/Animation/ShowHide/AnimationShowParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"
#include "game/UI/Views/FooterTaps.h"

namespace Vexo {

class DeactivatorAnimation;

// The preferences popup: a list of entries (the rules, four sub-pages, Facebook, account
// deletion) and a footer with the version, the last content check and the player's id. A
// sub-page slides in over the list and puts back in place of close in the quit area.
class PreferencesView final : public Engine::TemplateComponent<PreferencesView, View> {
public:
    static constexpr std::string_view Name = "PreferencesView";

    // One sub-page and its entry in the list. Its action is a button or, without one, a switch.
    struct SubMenu {
        Engine::Ref<Engine::SceneObject> container;
        Engine::Ref<Engine::Button> menu;
        Engine::Ref<Engine::Button> goButton;
        Engine::Ref<Engine::Toggle> goToggle;
        // Opens this sub-page; set by the view.
        std::function<void()> playAnimation;

        // Waits for the entry's click, opens the page, then waits for its action: none for a
        // button, the new value for a switch.
        Task<std::optional<bool>> Init(CancellationToken token);
        void Remap(const Engine::CloneMap& map);
    };

    Engine::Ref<Engine::Button> rules;
    SubMenu faq;
    SubMenu notifications;
    Engine::Ref<Engine::Button> facebook;
    Engine::Ref<Engine::Text> facebookText;
    SubMenu credits;
    SubMenu tutorial;
    Engine::Ref<Engine::Button> deleteAccount;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> vexoIdText;
    Engine::Ref<Engine::SceneObject> mainSubMenu;
    Engine::Ref<AnimationShowParametersSubMenu> mainSubMenuAnimation;
    Engine::Ref<AnimationHideWithScale> hideQuitButton;
    Engine::Ref<AnimationShowWithScale> showQuitButton;
    Engine::Ref<Engine::Button> back;
    Engine::Ref<Engine::Button> close;
    // The footer; five quick taps on it open the developer panel in development builds.
    Engine::Ref<Engine::Button> footer;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(PreferencesView, rules, faq, notifications, facebook, facebookText, credits,
                                 tutorial, deleteAccount, versionText, vexoIdText, mainSubMenu, back, close),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(PreferencesView, mainSubMenuAnimation, hideQuitButton,
                                          showQuitButton, footer));
    }

    PreferencesView() = default;
    PreferencesView(const PreferencesView& other);

    Engine::Ref<Engine::Button> Rules() const { return rules; }
    Engine::Ref<Engine::Button> Faq() const { return faq.goButton; }
    Engine::Ref<Engine::Toggle> SwitchNotifications() const { return notifications.goToggle; }
    Engine::Ref<Engine::Button> Facebook() const { return facebook; }
    Engine::Ref<Engine::Button> Credits() const { return credits.goButton; }
    Engine::Ref<Engine::Toggle> Tutorial() const { return tutorial.goToggle; }
    Engine::Ref<Engine::Button> DeleteAccount() const { return deleteAccount; }

    void Init() override;
    void Dispose() override;

    // The index of the first close button clicked (the view has one, close).
    Task<int> OnBack(CancellationToken token);
    void SetFacebookButton(bool isLoggedIn);
    void UpdateTechInfo();
    void BackToMainMenu();
    std::vector<SubMenu*> GetSubMenus();

    // Whether the delete entry shows: on the phone platform that offers the deletion, and in
    // development builds (standing for the editor); never in a release desktop build.
    static bool ShowsDeleteAccount(std::string_view platform, bool developmentBuild);
    // The footer's version line for a version and the last content check's result number.
    static std::string VersionLine(std::string_view version, std::optional<int> lastCheck);

    // The token of the per-frame watcher loop; each frame's watcher source hangs on it until
    // it is released.
    CancellationToken LoopToken() const { return loop_.Token(); }

    // Raised when the footer taps ask for the developer panel.
    Engine::Event<> OnDeveloperTools;

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OpenSubMenu(SubMenu& sub);
    void SwapQuitArea(bool toBack);
    Task<void> WatchLoop(CancellationToken token);

    DeactivatorAnimation* mainSubMenuDeactivator_ = nullptr;
    std::optional<CancellationSource> tokenSource_;
    CancellationSource loop_;
    Task<void> watchers_;
    Task<int> armed_;
    FooterTaps footerTaps_{Debug::isDebugBuild};
};

}  // namespace Vexo

namespace Vexo::Engine {

// A sub-page in a template: {"container": {"ref": ...}, "menu": ..., "goButton": ..., "goToggle": ...};
// the action entries may be null or left out.
template <>
struct TemplateValue<Vexo::PreferencesView::SubMenu> {
    static Vexo::PreferencesView::SubMenu Read(const TemplateJson& json, const TemplateReadContext& context,
                                               std::string_view field) {
        if (!json.is_object()) context.Fail(field, "must be a sub-menu object, not " + json.dump());
        Vexo::PreferencesView::SubMenu sub;
        const std::string name(field);
        auto read = [&](const char* key, auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if (json.contains(key))
                member = TemplateValue<Member>::Read(json[key], context, name + "." + key);
        };
        read("container", sub.container);
        read("menu", sub.menu);
        read("goButton", sub.goButton);
        read("goToggle", sub.goToggle);
        if (!sub.container || !sub.menu) context.Fail(field, "needs its container and its menu entry");
        return sub;
    }
};

}  // namespace Vexo::Engine

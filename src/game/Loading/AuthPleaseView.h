#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The sign-in reminder: first an invitation to sign in, then the choice of account. Any close
// button, in either group, declines. Its waits end when the view is disposed.
class AuthPleaseView final : public Engine::TemplateComponent<AuthPleaseView, View> {
public:
    static constexpr std::string_view Name = "AuthPleaseView";

    Engine::Ref<Engine::SceneObject> groupAsk;
    Engine::Ref<Engine::SceneObject> groupAuthOptions;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Button> yesButton;
    // Index 0 Facebook, index 1 Apple.
    std::vector<Engine::Ref<Engine::Button>> authButtons;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(AuthPleaseView, groupAsk, groupAuthOptions, description, yesButton,
                                    authButtons, closeButtons);
    }

    AuthPleaseView() = default;
    AuthPleaseView(const AuthPleaseView& other);

    void Init() override;

    // Shows the invitation, worded for this platform: true when yes is clicked before any
    // close button.
    Task<bool> ShowAsync();
    // Shows the choice: the index in authButtons of the button clicked, none when a close button
    // comes first.
    Task<std::optional<int>> ShowAuthOptionsAsync();

private:
    void ShowGroup(bool ask);

    // Cancelled when the view is disposed, so no wait outlives it.
    CancellationSource life_;
};

}  // namespace Vexo

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "game/Backend/Endpoints/Rating/RatingData.h"
#include "game/UI/Animation/Base/Uncopied.h"
#include "game/UI/Views/RankAvatar.h"

namespace Vexo {

// The friends' best scores for the current level, on the level-start and level-end popups of
// a player signed in with Facebook. It asks the backend for the level's ranking, fills as many
// slots as it has (slot i always shows entry i of the answer) and shows its loader while it
// loads, then the result when every shown slot has its name and picture, else its failure text.
// Disabling the panel (its popup hides) cancels the load.
class RankPanel final : public Engine::TemplateComponent<RankPanel> {
public:
    static constexpr std::string_view Name = "RankPanel";
    // How many entries the ranking request asks for.
    static constexpr int RequestLength = 4;

    enum class State { Fail = 0, Loading = 1, Success = 2 };

    Engine::Ref<Engine::SceneObject> loader;
    Engine::Ref<Engine::SceneObject> fail;
    Engine::Ref<Engine::SceneObject> success;
    // The slots, in display order.
    std::vector<Engine::Ref<RankAvatar>> avatars;
    // Runs a progress sync before the request, so that the player's own last score counts.
    bool forceSync = false;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(RankPanel, loader, fail, success, avatars, forceSync);
    }

    // Starts a new load under `token`, without waiting for it; a load still running from an
    // earlier call is cancelled first.
    void EnableWithToken(CancellationToken token, bool forceSync);
    Task<void> LoadRanksAsync(CancellationToken token);
    // Fills the slots from the answer; true when every shown slot is ready to display.
    Task<bool> ApplyAvatars(RatingResponseData responseData, CancellationToken token);
    void SetState(State state);

    // The state last set; none before the first.
    std::optional<State> CurrentState() const { return *state_; }

    RankPanel() = default;
    RankPanel(const RankPanel&) = default;

protected:
    void OnDisable() override;

private:
    static Task<void> LoadAsync(Engine::Ref<RankPanel> self, CancellationToken token);
    static Task<bool> ApplyAsync(Engine::Ref<RankPanel> self, RatingResponseData responseData,
                                 CancellationToken token);
    void StopLoad();

    Uncopied<std::optional<CancellationSource>> cts_;
    Uncopied<std::optional<State>> state_;
    // Counts the loads started, so that a load replaced by a newer one leaves the panel alone.
    Uncopied<int> loads_;
};

std::string_view ToString(RankPanel::State state);

}  // namespace Vexo

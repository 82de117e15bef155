#pragma once

#include <cstdint>
#include <tuple>

#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

// A finite animation with a show and a hide direction. The caller sets CurrentAction and
// plays; every completion (also one forced by Stop) copies CurrentAction into CurrentState.
class ShowHideAnimation : public FiniteScriptableAnimation {
public:
    enum class ShowOrHide : std::uint8_t { None = 0, Show = 1, Hide = 2 };

    float timeToShow = 0.0f;
    float timeToHide = 0.0f;

    static auto TemplateFields() {
        return std::tuple_cat(ScriptableAnimation::TemplateFields(),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(ShowHideAnimation, timeToShow, timeToHide));
    }

    ShowOrHide CurrentAction() const { return currentAction_; }
    void SetCurrentAction(ShowOrHide action) { currentAction_ = action; }
    ShowOrHide CurrentState() const { return currentState_; }
    void SetCurrentState(ShowOrHide state) { currentState_ = state; }

    // Jumps a running show or hide to its end.
    void Stop() override;

protected:
    ShowHideAnimation() = default;
    ShowHideAnimation(const ShowHideAnimation&) = default;

    void Awake() override;
    Tween PlayTween() override;
    virtual Tween HandleAction(ShowOrHide action) = 0;

    bool needUpdateState = false;

private:
    ShowOrHide currentAction_ = ShowOrHide::None;
    ShowOrHide currentState_ = ShowOrHide::None;
};

}  // namespace Vexo

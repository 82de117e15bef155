#pragma once

#include "engine/scene/Component.h"

namespace Vexo::Engine {

// Fades and locks a subtree: alphas multiply down the tree; any group on the way that is not
// interactable (or does not block raycasts) makes the subtree so, unless a group below says
// to ignore its parents.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    static constexpr Kind ClassKind = KindCanvasGroup;
    static constexpr std::string_view Name = "CanvasGroup";

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups above and on `object` allow (switched-off groups do not count).
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindCanvasGroup; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Vexo::Engine

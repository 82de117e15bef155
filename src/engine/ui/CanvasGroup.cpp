/*
 * Answers what the enabled groups from an object upwards add up to. The three queries share one
 * walk, which ends at the top, at a group that ignores its parents, or when the visitor returns
 * false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

namespace {
// Walks the groups from `object` up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so the group that ignores its parents still counts itself.
            if (group->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Alphas of 0.5 here and 0.5 on the parent give 0.25; without groups it stays 1.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.Interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.BlocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace Vexo::Engine

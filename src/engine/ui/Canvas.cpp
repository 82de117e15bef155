#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* o = Owner().Parent(); o != nullptr; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    if (const auto* scaler = root->GetComponent<CanvasScaler>())
        return scaler->ScaleFor(Screen::Width(), Screen::Height());
    return 1.0f;
}

void Canvas::Layout() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const float scale = ScaleFactor();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Driven: the rect covers the screen and positions under it are screen pixels, wherever
    // the canvas object hangs (a plain parent's place, turn and scale are undone).
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect->SetPivot(Vector2::Half());
    rect->SetSizeDelta({w / scale, h / scale});
    const Transform* parent = rect->Parent();
    const Vector2 parentScale = parent != nullptr ? parent->LossyScale() : Vector2::One();
    rect->SetLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                         parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
    rect->SetRotation(Quaternion::Identity());
    rect->SetPosition({w * 0.5f, h * 0.5f, rect->Position().z});
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0.0f ? constantScale_ : 1.0f;
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    const float m = std::clamp(match_, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

namespace {
// Walks the groups from `object` up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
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

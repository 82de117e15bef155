/*
 * Fits a root canvas to the screen and finds the root of nested ones. Layout takes its scale from
 * ScaleFactor, which asks the scaler on the outermost canvas, so nested canvases report the root's
 * scale but are not laid out here.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"

namespace Vexo::Engine {

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Does not stop at the first match: each canvas found higher up replaces the last, so the
    // outermost wins.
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
    // Size times scale gives the screen again: at scale 0.5, a 540x960 screen makes a 1080x1920
    // rect.
    rect->SetSizeDelta({w / scale, h / scale});
    const Transform* parent = rect->Parent();
    // Dividing by the parent's scale cancels it; a zero axis is left undivided.
    const Vector2 parentScale = parent != nullptr ? parent->LossyScale() : Vector2::One();
    rect->SetLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                         parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
    rect->SetRotation(Quaternion::Identity());
    // With the pivot in the middle, the screen's centre is the position; z is kept.
    rect->SetPosition({w * 0.5f, h * 0.5f, rect->Position().z});
}

}  // namespace Vexo::Engine

/*
 * Turns mouse and touch events into press, release, click and drag calls on scene objects.
 * HandleSdlEvent reduces an SDL event to a pointer id and a point; PointerDown raycasts and stores
 * in `pointers_` the objects that will answer for that id, and later moves and releases look the
 * record up and do nothing without one. A gesture thus stays with the objects it began on,
 * wherever the pointer goes.
 */
#include "engine/input/PointerInput.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/SdlPointerEvents.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Vexo::Engine {

namespace {

// The nearest object, from `start` up, that carries a component of kind H.
template <class H>
SceneObject* HandlerObject(SceneObject* start) {
    // Climbing lets a press on a button's label reach the button. A disabled handler does not stop
    // the climb, so an object further up may answer instead.
    for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (dynamic_cast<H*>(c.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

// Tells every live handler of kind H on `object`.
template <class H, class Call>
void Tell(SceneObject* object, Call call) {
    if (object == nullptr) return;
    // A snapshot: a handler may add or remove components (a click that closes its popup).
    std::vector<std::shared_ptr<Component>> components = object->Components();
    for (const auto& c : components) {
        // Tested right before each call, since an earlier handler in this loop may have disabled
        // or destroyed this component. The snapshot keeps the component itself in memory.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(c.get())) call(*handler);
    }
}

// Whether the point lies inside every mask that clips `object`.
bool InsideMasks(const SceneObject& object, Vector2 point) {
    // Starts at the parent, so a mask does not clip graphics on its own object. With nested masks,
    // a miss on one of them is enough to refuse the point.
    for (const SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        const auto* mask = o->GetComponent<Mask>();
        const auto* rectMask = o->GetComponent<RectMask2D>();
        const bool clips =
            (mask != nullptr && mask->Enabled()) || (rectMask != nullptr && rectMask->Enabled());
        if (!clips) continue;
        const RectTransform* rect = o->GetRectTransform();
        if (rect != nullptr && !rect->ContainsWorldPoint(point)) return false;
    }
    return true;
}

// The last drawn raycast target under the point in one canvas tree, walking it as the
// renderer draws it (parents before children, siblings in order).
Graphic* TopmostIn(SceneObject& object, Vector2 point) {
    // Returning here drops the whole subtree, just as a disabled nested canvas does below.
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas != nullptr && !canvas->Enabled())
            return nullptr;
    }
    // Children draw over their parent: the last child that hits wins.
    const auto& children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = TopmostIn(**it, point)) return hit;
    const auto& components = object.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (graphic == nullptr || graphic->IsDestroyed() || !graphic->Enabled() || !graphic->RaycastTarget())
            continue;
        // A graphic that fails this or a later test is skipped and does not block: the search goes
        // on to whatever was drawn beneath it.
        if (!graphic->ContainsScreenPoint(point)) continue;
        if (!CanvasGroup::AllowsRaycasts(object)) continue;
        if (!InsideMasks(object, point)) continue;
        return graphic;
    }
    return nullptr;
}

}  // namespace

PointerInput& PointerInput::Main() {
    static PointerInput input(SceneManager::Main());
    return input;
}

PointerInput::PointerInput(SceneManager& scenes) : scenes_(scenes) {}

Graphic* PointerInput::Raycast(Vector2 position) const {
    // Only root canvases are collected; nested ones are reached when TopmostIn walks their root's
    // tree.
    std::vector<Canvas*> canvases;
    for (Scene* scene : scenes_.LoadedScenes())
        for (const auto& root : scene->Roots())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    // Drawn in ascending sorting order, then in load order: the last drawn is on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // The stable sort keeps load order among equals, and walking backwards puts the later one
    // first: with orders 0, 5, 5 for A, B, C, the search goes C, B, A.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = TopmostIn((*it)->Owner(), position)) return hit;
    return nullptr;
}

void PointerInput::PointerDown(int pointerId, Vector2 position) {
    // A second press without a release ends the first one, so its handlers still get their
    // pointer-up.
    if (pointers_.contains(pointerId)) PointerUp(pointerId, position);
    Pointer pointer;
    pointer.data.pointerId = pointerId;
    pointer.data.position = position;
    pointer.data.pressPosition = position;
    pointer.last = position;

    Graphic* hit = Raycast(position);
    SceneObject* hitObject = hit != nullptr ? &hit->Owner() : nullptr;
    SceneObject* down = HandlerObject<IPointerDownHandler>(hitObject);
    SceneObject* click = HandlerObject<IPointerClickHandler>(hitObject);
    // The object told of the press is also told of the release. Without a down handler, the click
    // object takes that part.
    pointer.press = down != nullptr ? down : click;
    pointer.click = click;
    // Looked up separately from the click, so a button inside a scrolling list can take the click
    // while the list takes the drag.
    pointer.drag = HandlerObject<IDragHandler>(hitObject);
    auto& stored = pointers_[pointerId] = std::move(pointer);
    Tell<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(stored.data); });
}

void PointerInput::PointerMove(int pointerId, Vector2 position) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    Pointer& pointer = found->second;
    pointer.data.position = position;
    pointer.data.delta = position - pointer.last;
    pointer.last = position;

    if (!pointer.data.dragging) {
        // Measured straight from the press point, not along the path. With a threshold of 10, a
        // press at x = 100 and a move to 106 do nothing; a move on to 112 starts the drag with a
        // delta of 12 instead of 6.
        if (!pointer.drag || (position - pointer.data.pressPosition).Length() < dragThreshold_) return;
        pointer.data.dragging = true;
        // The movement up to the threshold belongs to the drag.
        pointer.data.delta = position - pointer.data.pressPosition;
        Tell<IBeginDragHandler>(pointer.drag.Get(),
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer.data); });
    }
    // Also runs on the move that starts the drag, so OnBeginDrag is followed at once by an OnDrag
    // with the same delta.
    Tell<IDragHandler>(pointer.drag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer.data); });
}

void PointerInput::PointerUp(int pointerId, Vector2 position) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    // Taken out of the map before handlers run, so one that calls back into this class cannot
    // disturb the record in use or release the same pointer twice.
    Pointer pointer = std::move(found->second);
    pointers_.erase(found);
    pointer.data.position = position;
    pointer.data.delta = position - pointer.last;

    Tell<IPointerUpHandler>(pointer.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
    if (!pointer.data.dragging && pointer.click) {
        Graphic* hit = Raycast(position);
        // A click needs the release to lead to the same click object, not the same graphic:
        // pressing a button's label and releasing on its background still counts. This raycast
        // follows OnPointerUp, so it sees what those handlers changed.
        SceneObject* releasedOn =
            HandlerObject<IPointerClickHandler>(hit != nullptr ? &hit->Owner() : nullptr);
        if (releasedOn != nullptr && releasedOn == pointer.click.Get()) {
            pointer.data.clickCount = 1;
            Tell<IPointerClickHandler>(releasedOn,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(pointer.data); });
        }
    }
    if (pointer.data.dragging) EndDrag(pointer);
}

void PointerInput::EndDrag(Pointer& pointer) {
    // The flag is cleared only afterwards, so `data.dragging` is still true while OnEndDrag runs.
    Tell<IEndDragHandler>(pointer.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
    pointer.data.dragging = false;
}

void PointerInput::CancelAll() {
    // Handlers may start new presses while this loop runs; those go into the emptied map and not
    // the one being walked. Pointers get their release and drag end, but no click.
    auto pressed = std::move(pointers_);
    pointers_.clear();
    for (auto& entry : pressed) {
        // A named reference, not a structured binding: clang 14 cannot capture a binding.
        Pointer& pointer = entry.second;
        Tell<IPointerUpHandler>(pointer.press.Get(),
                                [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
        if (pointer.data.dragging) EndDrag(pointer);
    }
}

bool PointerInput::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse events under this id. The finger events below
            // handle them, so accepting both would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            const Vector2 at = SdlPointerEvents::WindowPoint(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(MousePointerId, at);
            else
                PointerUp(MousePointerId, at);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Movement with no button held finds no record and has no effect, yet the event is
            // still answered as handled.
            PointerMove(MousePointerId, SdlPointerEvents::WindowPoint(event.motion.x, event.motion.y));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const int id = SdlPointerEvents::FingerId(event.tfinger);
            const Vector2 at = SdlPointerEvents::FingerPoint(event.tfinger);
            if (event.type == SDL_FINGERDOWN)
                PointerDown(id, at);
            else if (event.type == SDL_FINGERUP)
                PointerUp(id, at);
            else
                PointerMove(id, at);
            return true;
        }
        case SDL_WINDOWEVENT:
            // The release may go to another window once focus is lost, which would leave a press
            // or drag open.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            return false;
        default:
            return false;
    }
}

}  // namespace Vexo::Engine

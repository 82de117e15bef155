#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

union SDL_Event;

namespace Vexo::Engine {

class Graphic;
class SceneManager;
class SceneObject;

// Routes touch and mouse to the UI. A press goes to the top-most raycast target under the
// pointer: root canvases are tried from the last drawn (highest sorting order) down, and within
// a canvas the last drawn graphic first. A graphic takes part while it is a raycast target,
// active and enabled, under a switched-on canvas, not blocked by a canvas group, and inside
// every mask above it.
//
// The hit object and its ancestors are searched for the handlers of PointerEvents.h; every
// handler component of the object found is told. A press is followed by the release on the
// same handler; a click is sent when the release lands on the pressed click handler and the
// pointer was not dragged. A pointer that moves farther than DragThreshold from where it was
// pressed begins a drag on the nearest drag handler; each move then reports its screen-pixel
// delta. Whether a pressed element reacts is its own choice: a button under a non-interactable
// canvas group still blocks the press but ignores it.
//
// Positions are screen pixels from the lower-left corner, y up. SDL events (mouse, and
// fingers with normalised positions) are converted; mouse events that SDL makes up from touches
// are ignored, since the fingers come as well.
class PointerInput {
public:
    static constexpr int MousePointerId = -1;

    static PointerInput& Main();

    explicit PointerInput(SceneManager& scenes);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // Ends every press without a click (the window lost focus, the app went to background).
    void CancelAll();

    // Feeds one SDL event; answers whether it was a pointer event.
    bool HandleSdlEvent(const SDL_Event& event);

    // The graphic a press at `position` would hit, or nullptr.
    Graphic* Raycast(Vector2 position) const;
    bool IsPressed(int pointerId) const { return pointers_.contains(pointerId); }

private:
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> press;  // where the release goes
        Ref<SceneObject> click;  // the click handler pressed
        Ref<SceneObject> drag;   // the drag handler, once a drag began or may begin
        Vector2 last;
    };

    void EndDrag(Pointer& pointer);

    SceneManager& scenes_;
    float dragThreshold_ = 10.0f;
    std::unordered_map<int, Pointer> pointers_;
};

}  // namespace Vexo::Engine

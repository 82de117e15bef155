#pragma once

#include <map>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/scene/Math.h"

union SDL_Event;

namespace Vexo::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as a frame sees it: where it is, how far it moved since the previous frame and
// what happened to it in between. Positions are screen pixels from the lower-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

// The fingers on the screen, frame by frame, for the code that reads gestures itself (the map
// camera) rather than taking UI pointer events. Events between two frames are gathered, and
// each frame starts with the list of that frame: a finger that touched shows Began once, then
// Moved or Stationary every frame while it stays, then Ended (or Canceled) once.
//
// On the desktop the left mouse button is one finger, and a turn of the wheel is a two-finger
// pinch around the cursor that lasts one frame: the fingers spread for a turn up (the view
// zooms in) and close for a turn down, far and fast enough for a pinch to count.
class TouchInput {
public:
    static constexpr int MouseFingerId = -1;
    // The wheel's two fingers.
    static constexpr int WheelFingerA = -2;
    static constexpr int WheelFingerB = -3;
    // How far apart the wheel's fingers are before a turn, and how much one step of the wheel
    // changes that distance, in pixels.
    static constexpr float WheelFingerGap = 200.0f;
    static constexpr float WheelStepPixels = 40.0f;

    // The input the window feeds; it starts a new frame list at every frame of the main loop.
    static TouchInput& Main();

    TouchInput() = default;
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    // Starts a new frame list at `order` of `loop` (before the scene updates) until destroyed.
    void AttachToFrameLoop(FrameLoop& loop, int order);

    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    // Every finger ends as Canceled (the window lost focus, the app went to background).
    void CancelAll();
    // `steps` turns of the wheel with the cursor at `position` (positive: away from the user).
    void Wheel(Vector2 position, float steps);

    // Feeds one SDL event: mouse (left button, motion, wheel) and fingers. Mouse events that
    // SDL makes up from touches are ignored, since the fingers come as well. Answers whether
    // the event was one it read; it never takes an event from the pointer input.
    bool HandleSdlEvent(const SDL_Event& event);

    // Makes the list of the frame that begins from what happened since the previous one.
    void NextFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }

private:
    struct Finger {
        Vector2 position;
        Vector2 lastFramePosition;
        bool reported = false;  // shown Began already
        bool up = false;
        bool canceled = false;
    };

    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    float wheelSteps_ = 0.0f;
    Vector2 wheelAt_;
    bool mouseDown_ = false;
    FrameLoop* loop_ = nullptr;
    FrameLoop::HookId hook_ = 0;
};

}  // namespace Vexo::Engine

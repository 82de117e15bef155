/*
 * Gathers finger, mouse and wheel events as they arrive and turns them into one list of touches
 * per frame. The event methods update the state in fingers_ and the wheel fields, and NextFrame
 * reads that state, rebuilds touches_ and drops the fingers whose end it has just listed. A lifted
 * finger therefore stays in the map until a frame has shown it. The mouse and the wheel use
 * negative ids, which the masked ids of real fingers can't equal.
 */
#include "engine/input/TouchInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/SdlPointerEvents.h"

namespace Vexo::Engine {

TouchInput& TouchInput::Main() {
    static TouchInput input;
    // The static initialiser runs once, so the hook is added once however often Main is called.
    // The order lies ten below SceneOrder, so that the scene reads the new list.
    static const bool attached =
        (input.AttachToFrameLoop(FrameLoop::Main(), FrameLoop::SceneOrder - 10), true);
    (void)attached;
    return input;
}

TouchInput::~TouchInput() {
    // The hook's lambda holds this, so it has to leave the loop before the object is gone.
    if (loop_ != nullptr) loop_->Remove(hook_);
}

void TouchInput::AttachToFrameLoop(FrameLoop& loop, int order) {
    // Attaching again replaces the hook; two hooks would build two lists in one frame, and the
    // second would hide each Began.
    if (loop_ != nullptr) loop_->Remove(hook_);
    loop_ = &loop;
    hook_ = loop.Add(order, [this] { NextFrame(); });
}

void TouchInput::FingerDown(int fingerId, Vector2 position) {
    auto& finger = fingers_[fingerId];
    // An id still in the map starts afresh: the earlier finger's end is not listed, and the next
    // frame shows Began.
    finger = Finger{};
    finger.position = position;
    finger.lastFramePosition = position;
}

void TouchInput::FingerMove(int fingerId, Vector2 position) {
    const auto found = fingers_.find(fingerId);
    // Moves after the lift are dropped, so the last touch keeps the position where the finger
    // left.
    if (found == fingers_.end() || found->second.up) return;
    found->second.position = position;
}

void TouchInput::FingerUp(int fingerId, Vector2 position) {
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) return;
    found->second.position = position;
    found->second.up = true;
}

void TouchInput::CancelAll() {
    // Fingers are only marked here; the next NextFrame lists them as Canceled and erases them.
    for (auto& [id, finger] : fingers_) {
        finger.up = true;
        finger.canceled = true;
    }
    mouseDown_ = false;
}

void TouchInput::Wheel(Vector2 position, float steps) {
    // Turns within a frame add up, so +1 and -1 cancel out, while the latest position wins.
    wheelSteps_ += steps;
    wheelAt_ = position;
}

bool TouchInput::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            const Vector2 at = SdlPointerEvents::WindowPoint(event.button.x, event.button.y);
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_)
                FingerDown(MouseFingerId, at);
            else
                FingerUp(MouseFingerId, at);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Kept up to date without a button too: motion that follows a wheel turn in the same
            // frame moves the centre of the pinch.
            wheelAt_ = SdlPointerEvents::WindowPoint(event.motion.x, event.motion.y);
            if (mouseDown_) FingerMove(MouseFingerId, wheelAt_);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float steps = static_cast<float>(event.wheel.y);
            // SDL inverts the sign for a flipped wheel; undoing that keeps positive as away from
            // the user.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            int x = 0, y = 0;
            // The x and y of a wheel event are scroll amounts, so the cursor is asked for
            // separately.
            SDL_GetMouseState(&x, &y);
            Wheel(SdlPointerEvents::WindowPoint(x, y), steps);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const int id = SdlPointerEvents::FingerId(event.tfinger);
            const Vector2 at = SdlPointerEvents::FingerPoint(event.tfinger);
            if (event.type == SDL_FINGERDOWN)
                FingerDown(id, at);
            else if (event.type == SDL_FINGERUP)
                FingerUp(id, at);
            else
                FingerMove(id, at);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            return false;
        default:
            return false;
    }
}

void TouchInput::NextFrame() {
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& finger = it->second;
        Touch touch;
        touch.fingerId = it->first;
        touch.position = finger.position;
        bool gone = false;
        if (!finger.reported) {
            // A finger that touched and lifted between two frames still shows Began first.
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Began;
            finger.reported = true;
            // A finger canceled before its first frame shows Canceled alone. One that was merely
            // lifted stays for another frame: Began now, Ended next.
            gone = finger.canceled;
        } else {
            touch.deltaPosition = finger.position - finger.lastFramePosition;
            if (finger.up) {
                touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
                gone = true;
            } else {
                const bool moved = touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f;
                touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
            }
        }
        finger.lastFramePosition = finger.position;
        touches_.push_back(touch);
        // erase returns the following entry, which keeps the loop valid while it removes fingers.
        it = gone ? fingers_.erase(it) : std::next(it);
    }
    if (wheelSteps_ != 0.0f) {
        // Two fingers level with the cursor, which moved apart (or together) during the frame.
        const float change = wheelSteps_ * WheelStepPixels;
        // Half the gap after the turn, since each finger sits that far from the cursor. One step
        // up gives (200 + 40) / 2 = 120 against 100 before, so each finger moves 20 outwards. Six
        // steps down would give -40; the floor of 2 leaves 1 on each side, so the fingers never
        // cross.
        const float now = std::max(WheelFingerGap + change, 2.0f) / 2.0f;
        const float before = std::max(WheelFingerGap, 2.0f) / 2.0f;
        touches_.push_back({WheelFingerA, TouchPhase::Moved, wheelAt_ + Vector2(-now, 0.0f),
                            Vector2(-(now - before), 0.0f)});
        touches_.push_back(
            {WheelFingerB, TouchPhase::Moved, wheelAt_ + Vector2(now, 0.0f), Vector2(now - before, 0.0f)});
        wheelSteps_ = 0.0f;
    }
}

}  // namespace Vexo::Engine

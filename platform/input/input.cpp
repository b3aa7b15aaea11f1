/*
 * Turns the touches, mouse, button and axis calls fed from outside into the state that the game
 * queries. Finger 0 also drives mouse button 0, which in turn drives the "Fire1" button, so one
 * touch runs through three layers of calls, and the Feeding guard lets the listener hear only the
 * outermost. Held state lasts until it is released, while down and up flags, scroll and per-frame
 * axes gather until EndOfFrame clears them.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/world.h"

namespace pl {

Input::Feeding::Feeding(Input& in, InputFeed feed) : in_(in) {
    // The depth rises even without a listener, because the destructor lowers it in either case.
    // The listener hears of the call before the input has changed.
    if (in.feedDepth_++ == 0 && in.listener_) in.listener_->Fed(feed);
}

// Ended and canceled touches stay listed until the end of the frame but no longer match, so a
// finger that lifts and lands again within one frame gets a new entry. The pointer is valid only
// until touches_ changes.
Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void Input::TouchDown(int fingerId, Vector2 pos) {
    Feeding feeding(*this, {InputFeed::Kind::TouchDown, fingerId, pos, {}, 0});
    if (Touch* t = FindTouch(fingerId)) {
        // A second down on a finger already down is a move.
        TouchMove(fingerId, pos);
        (void)t;
        return;
    }
    touches_.push_back(Touch{fingerId, TouchPhase::Began, pos, {}, 0, 1});
    if (fingerId == 0) {
        mousePosition_ = pos;
        MouseDown(0);
    }
}

void Input::TouchMove(int fingerId, Vector2 pos) {
    Feeding feeding(*this, {InputFeed::Kind::TouchMove, fingerId, pos, {}, 0});
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Several moves in one frame add up: going from x 10 to 15 and then to 18 leaves a delta of 8.
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // A touch that began this frame keeps Began even when it moves, so readers do not miss its
    // start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (fingerId == 0) mousePosition_ = pos;
}

void Input::TouchUp(int fingerId, Vector2 pos) {
    Feeding feeding(*this, {InputFeed::Kind::TouchUp, fingerId, pos, {}, 0});
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += pos - t->position;
    t->position = pos;
    t->phase = TouchPhase::Ended;
    if (fingerId == 0) {
        mousePosition_ = pos;
        MouseUp(0);
    }
}

void Input::TouchCancel(int fingerId) {
    Feeding feeding(*this, {InputFeed::Kind::TouchCancel, fingerId, {}, {}, 0});
    if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Canceled;
    if (fingerId == 0) MouseUp(0);
}

void Input::SetMousePosition(Vector2 pos) {
    Feeding feeding(*this, {InputFeed::Kind::Pointer, 0, pos, {}, 0});
    Vector2 d = pos - mousePosition_;
    mousePosition_ = pos;
    axes_["Mouse X"] += d.x;
    axes_["Mouse Y"] += d.y;
    // Listed for zeroing at the end of the frame; otherwise the last movement would be read again
    // in every later frame.
    frameAxes_.insert("Mouse X");
    frameAxes_.insert("Mouse Y");
}

void Input::MouseDown(int button) {
    Feeding feeding(*this, {InputFeed::Kind::MouseDown, button, {}, {}, 0});
    // The arrays hold buttons 0 to 2. A repeated down on a held button stops here and raises no
    // second down flag.
    if (button < 0 || button > 2 || mouseHeld_[button]) return;
    mouseHeld_[button] = true;
    mouseDown_[button] = true;
    if (button == 0) ButtonDown("Fire1");
}

void Input::MouseUp(int button) {
    Feeding feeding(*this, {InputFeed::Kind::MouseUp, button, {}, {}, 0});
    if (button < 0 || button > 2 || !mouseHeld_[button]) return;
    mouseHeld_[button] = false;
    mouseUp_[button] = true;
    if (button == 0) ButtonUp("Fire1");
}

void Input::Scroll(Vector2 delta) {
    Feeding feeding(*this, {InputFeed::Kind::Scroll, 0, delta, {}, 0});
    scroll_ += delta;
    axes_["Mouse ScrollWheel"] += delta.y;
    frameAxes_.insert("Mouse ScrollWheel");
}

bool Input::GetMouseButtonDown(int b) const {
    return b >= 0 && b <= 2 && mouseDown_[b];
}
bool Input::GetMouseButton(int b) const {
    return b >= 0 && b <= 2 && mouseHeld_[b];
}
bool Input::GetMouseButtonUp(int b) const {
    return b >= 0 && b <= 2 && mouseUp_[b];
}

void Input::ButtonDown(const std::string& name) {
    Feeding feeding(*this, {InputFeed::Kind::ButtonDown, 0, {}, name, 0});
    // insert tells whether the name was newly held, so a repeated down does not count as a new
    // press. A press and release within one frame leave both the down and the up flag set for
    // readers.
    if (held_.insert(name).second) down_.insert(name);
}

void Input::ButtonUp(const std::string& name) {
    Feeding feeding(*this, {InputFeed::Kind::ButtonUp, 0, {}, name, 0});
    if (held_.erase(name)) up_.insert(name);
}

void Input::SetAxis(const std::string& name, float value) {
    Feeding feeding(*this, {InputFeed::Kind::Axis, 0, {}, name, value});
    axes_[name] = Mathf::Clamp(value, -1e6f, 1e6f);
}

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::Reset() {
    touches_.clear();
    held_.clear();
    down_.clear();
    up_.clear();
    axes_.clear();
    frameAxes_.clear();
    for (int i = 0; i < 3; ++i) mouseHeld_[i] = mouseDown_[i] = mouseUp_[i] = false;
    scroll_ = {};
}

void Input::EndOfFrame() {
    // What began or ended this frame has been seen once; ended fingers leave.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        // Only fingers still down are left here; each counts as resting until the next move is
        // fed.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = world_.time().unscaledDeltaTime();
    }
    down_.clear();
    up_.clear();
    for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
    // Only the axes listed as per-frame go back to 0; values given through SetAxis alone stay.
    for (const auto& a : frameAxes_) axes_[a] = 0;
    frameAxes_.clear();
    scroll_ = {};
    // Told last, when the input already stands as the next frame will start with it.
    if (listener_) listener_->FrameEnded();
}

}  // namespace pl

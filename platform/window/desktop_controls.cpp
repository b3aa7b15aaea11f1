/*
 * Feeds device events to the input as they arrive and leaves to BeforeFrame whatever needs a frame
 * to pass. BeforeFrame first sends a waiting lift of the left button, then turns newly held keys
 * into queued taps, steers the stick and plays one step of the gesture at the front of the queue.
 * The frame counter links the two halves: it goes up last, so events that arrive afterwards belong
 * to the next frame.
 */
#include "platform/window/desktop_controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {

constexpr std::array<const char*, 2> kRightKeys{"d", "right"};
constexpr std::array<const char*, 2> kLeftKeys{"a", "left"};
constexpr std::array<const char*, 2> kUpKeys{"w", "up"};
constexpr std::array<const char*, 2> kDownKeys{"s", "down"};
// Number keys in the order of the action buttons they tap.
constexpr std::array<const char*, 10> kNumberKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr const char* kMenuKey = "escape";
constexpr const char* kJumpKey = "space";

template <size_t N>
bool AnyHeld(const Input& in, const std::array<const char*, N>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&in](const char* k) { return in.GetKey(k); });
}

// Depth first, a parent before its children, which fixes the order the number keys follow. Hidden
// buttons are collected too; ActionButtons drops them.
void CollectButtons(GameObject& go, std::vector<GameObject*>& out) {
    if (go.GetComponent<Button>()) out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectButtons(child->gameObject(), out);
}

}  // namespace

DesktopControls::DesktopControls(World& world, WindowLayout layout)
    : world_(world), layout_(std::move(layout)) {}

Input& DesktopControls::input() const {
    return world_.Service<Input>();
}

void DesktopControls::KeyDown(const std::string& name) {
    if (name.empty()) return;
    if (std::find(heldKeys_.begin(), heldKeys_.end(), name) == heldKeys_.end()) heldKeys_.push_back(name);
    // Always passed on: the input may have been reset under a key still held.
    input().ButtonDown(name);
    if (name == "space") input().ButtonDown("Jump");
}

void DesktopControls::KeyUp(const std::string& name) {
    auto it = std::find(heldKeys_.begin(), heldKeys_.end(), name);
    // A key already let go by ReleaseAll is no longer in the list, so its real lift, arriving
    // later, does nothing.
    if (it == heldKeys_.end()) return;
    heldKeys_.erase(it);
    input().ButtonUp(name);
    if (name == "space") input().ButtonUp("Jump");
}

void DesktopControls::PointerMove(Vector2 at) {
    pointer_ = at;
    input().SetMousePosition(at);
    // Without the left button down, the pointer only hovers and no finger moves.
    if (leftHeld_ && !leftUpDeferred_) input().TouchMove(0, at);
}

void DesktopControls::PointerDown(int button, Vector2 at) {
    // Runs before leftHeld_ is set, so a new left press updates the mouse position without sending
    // a touch move ahead of its touch down.
    PointerMove(at);
    if (button != 0) {
        input().MouseDown(button);
        return;
    }
    if (leftHeld_) return;
    if (leftUpDeferred_) {
        // Down again before the last click's lift reached the game: let that one finish first.
        input().TouchUp(0, leftUpAt_);
        leftUpDeferred_ = false;
    }
    leftHeld_ = true;
    leftDownFrame_ = frame_;
    input().TouchDown(0, at);
}

void DesktopControls::PointerUp(int button, Vector2 at) {
    pointer_ = at;
    if (button != 0) {
        input().MouseUp(button);
        return;
    }
    if (!leftHeld_) return;
    leftHeld_ = false;
    if (leftDownFrame_ == frame_) {
        // A click quicker than a frame: the game must see the finger down for one frame first.
        leftUpDeferred_ = true;
        // Kept apart from pointer_, which may move on before the lift is sent.
        leftUpAt_ = at;
        return;
    }
    input().TouchUp(0, at);
}

void DesktopControls::Wheel(float notches) {
    if (notches == 0) return;
    input().Scroll({0, notches});
    // A pinch over the interface would press what is under it; there the wheel only scrolls.
    if (leftHeld_ || world_.Service<EventSystem>().IsOverWidget(pointer_)) return;
    // Both starting points must be clear of widgets as well as the pointer, since each finger goes
    // down there.
    const Vector2 a = pointer_ - Vector2{kPinchGap, 0}, b = pointer_ + Vector2{kPinchGap, 0};
    if (world_.Service<EventSystem>().IsOverWidget(a) || world_.Service<EventSystem>().IsOverWidget(b))
        return;
    // Notches that come while a pinch waits join it.
    if (!gestures_.empty() && gestures_.back().kind == Gesture::Kind::Pinch && gestures_.back().step == 0) {
        // Only a pinch at step 0 may still change: once its fingers are down, the move and the
        // lift must use the same spread. Two notches give 60, so each finger goes from 60 to 120
        // pixels from the pointer.
        gestures_.back().spread += notches * kPinchPerNotch;
        return;
    }
    gestures_.push_back({Gesture::Kind::Pinch, pointer_, notches * kPinchPerNotch, 0});
}

// Lifts only the keys that came through KeyDown, so keys a script holds stay down. KeyUp removes
// the entry itself, which ends the loop. A left button pressed since the last frame still gets its
// deferred lift, and queued gestures play on.
void DesktopControls::ReleaseAll() {
    while (!heldKeys_.empty()) KeyUp(heldKeys_.back());
    if (leftHeld_) PointerUp(0, pointer_);
    input().MouseUp(1);
    input().MouseUp(2);
}

Vector2 DesktopControls::keyStick() const {
    const Input& in = input();
    // Opposite keys cancel, and two keys for one direction count once: "d" with "right" gives 1,
    // "d" with "a" gives 0.
    return {static_cast<float>(AnyHeld(in, kRightKeys)) - static_cast<float>(AnyHeld(in, kLeftKeys)),
            static_cast<float>(AnyHeld(in, kUpKeys)) - static_cast<float>(AnyHeld(in, kDownKeys))};
}

// Returns the object if a tap on it could press it, else null. It accepts null, so the result of a
// lookup can be passed straight in.
GameObject* DesktopControls::ShownButton(GameObject* go) const {
    if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) return nullptr;
    const Button* b = go->GetComponent<Button>();
    const Widget* w = WidgetOf(*go);
    if (!b || !b->isActiveAndEnabled() || !b->isEnabled || !w || !w->isVisible()) return nullptr;
    if (w->effectiveAlpha() <= 0 || w->screenRect().empty()) return nullptr;
    return go;
}

// Numbers follow the shown buttons, not fixed slots: with the second of three hidden, key 2 taps
// the third.
std::vector<GameObject*> DesktopControls::ActionButtons() const {
    std::vector<GameObject*> all, shown;
    if (layout_.actions.empty()) return shown;
    if (GameObject* root = world_.Find(layout_.actions)) CollectButtons(*root, all);
    for (GameObject* go : all)
        if (ShownButton(go)) shown.push_back(go);
    return shown;
}

void DesktopControls::QueueTap(GameObject* button) {
    if (!ShownButton(button)) return;
    // The point is stored, not the button, so the tap lands here even if the button moves or hides
    // before its turn in the queue.
    gestures_.push_back({Gesture::Kind::Tap, WidgetOf(*button)->screenRect().center(), 0, 0});
}

void DesktopControls::SteerStick() {
    Input& in = input();
    const Vector2 dir = keyStick();
    if (dir != lastStick_) {
        // Only on a change, so a script's `stick` command holds while no key moves.
        in.SetAxis("Horizontal", dir.x);
        in.SetAxis("Vertical", dir.y);
        lastStick_ = dir;
    }
    GameObject* stick = layout_.stick.empty() ? nullptr : world_.Find(layout_.stick);
    const Widget* w = stick && stick->activeInHierarchy() ? WidgetOf(*stick) : nullptr;
    if (dir == Vector2{} || !w) {
        stick_.Hold(world_, nullptr, {});
        return;
    }
    // The absolute value keeps a mirrored stick from reversing the direction, and the floor keeps
    // the offset from vanishing at zero scale.
    const float scale = std::max(std::fabs(FrameOf(stick->transform()).scale.x), 1e-3f);
    // Normalizing gives diagonals the same reach as straight pushes: a reach of 100 at scale 0.5
    // is 50 pixels, or about 35 on each axis for up and right together. The axes set above keep
    // the full 1 and 1.
    stick_.Hold(world_, w, dir.normalized() * (layout_.stickReach * scale));
}

// Plays one step per call, so the game gets a frame between steps: a tap takes two calls, a pinch
// three. Later gestures wait until the front one is popped, which keeps their shared fingers from
// overlapping.
void DesktopControls::RunGesture() {
    if (gestures_.empty()) return;
    Input& in = input();
    Gesture& g = gestures_.front();
    if (g.kind == Gesture::Kind::Tap) {
        if (g.step == 0) {
            in.TouchDown(kTapFinger, g.at);
            g.step = 1;
            return;
        }
        in.TouchUp(kTapFinger, g.at);
        gestures_.pop_front();
        return;
    }
    const Vector2 half{kPinchGap, 0}, out{g.spread, 0};
    // The step advances before the case runs, because the last case pops the gesture and g must
    // not be touched after that.
    switch (g.step++) {
        case 0:
            in.TouchDown(kPinchFingerA, g.at - half);
            in.TouchDown(kPinchFingerB, g.at + half);
            break;
        case 1:
            in.TouchMove(kPinchFingerA, g.at - half - out);
            in.TouchMove(kPinchFingerB, g.at + half + out);
            break;
        default:
            in.TouchUp(kPinchFingerA, g.at - half - out);
            in.TouchUp(kPinchFingerB, g.at + half + out);
            gestures_.pop_front();
            break;
    }
}

void DesktopControls::BeforeFrame() {
    Input& in = input();
    // A click pressed and released while frame_ is 5 is not lifted by the call that runs at 5, so
    // that frame sees the finger down; the next call finds 5 < 6 and lifts it.
    if (leftUpDeferred_ && leftDownFrame_ < frame_) {
        in.TouchUp(0, leftUpAt_);
        leftUpDeferred_ = false;
    }

    // Number keys, Esc and space act when they go down, whoever pressed them (a player or a script).
    std::vector<std::string> held;
    for (const char* k : kNumberKeys)
        if (in.GetKey(k)) held.emplace_back(k);
    if (in.GetKey(kMenuKey)) held.emplace_back(kMenuKey);
    if (in.GetKey(kJumpKey)) held.emplace_back(kJumpKey);
    for (const std::string& k : held) {
        // Held since the last frame, so it has already acted; one press gives one tap however long
        // it lasts.
        if (std::find(edgeKeys_.begin(), edgeKeys_.end(), k) != edgeKeys_.end()) continue;
        if (k == kJumpKey) {
            if (!layout_.jump.empty()) QueueTap(ShownButton(world_.Find(layout_.jump)));
            continue;
        }
        if (k == kMenuKey) {
            for (const std::string& path : layout_.menu)
                if (GameObject* b = path.empty() ? nullptr : ShownButton(world_.Find(path))) {
                    QueueTap(b);
                    break;
                }
            continue;
        }
        // The other two keys have continued above, so the search always finds k. Key "1" gives
        // index 0 and "0" gives 9, the tenth button.
        const size_t index =
            static_cast<size_t>(std::find(kNumberKeys.begin(), kNumberKeys.end(), k) - kNumberKeys.begin());
        const std::vector<GameObject*> buttons = ActionButtons();
        if (index < buttons.size()) QueueTap(buttons[index]);
    }
    // Replacing the whole list drops released keys, so their next press counts as new.
    edgeKeys_ = std::move(held);

    SteerStick();
    RunGesture();
    ++frame_;
}

}  // namespace pl

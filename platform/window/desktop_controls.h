#pragma once
// Keyboard and mouse as a touch screen. Everything ends up in pl::Input, so the game reads a desktop
// player exactly as it reads fingers, and scripts (which press keys into pl::Input by name) drive the
// same mapping:
//   - keys go into pl::Input by name ("w", "left", "escape", "1"); space also holds "Jump" and taps
//     the layout's jump button, as a thumb on the HUD would;
//   - W A S D or the arrows set the "Horizontal" and "Vertical" axes and drag a finger on the stick
//     widget from its centre, as a thumb would;
//   - the left mouse button is finger 0 (a drag in the world is a one-finger drag, a click a tap);
//     the other buttons are mouse buttons 1 and 2; the pointer moves the mouse position;
//   - the wheel scrolls, and off the interface it also pinches around the pointer (two fingers);
//   - number keys 1 to 9 and 0 tap the visible action buttons in their order; Esc taps the first
//     shown of the layout's menu buttons (the one that opens the menu, else the one that closes it).
// Taps and pinches take a few frames each (down, move, up), queued one after the other.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/stick_finger.h"
#include "platform/window/window_layout.h"

namespace pl {

class World;
class Input;
class GameObject;

class DesktopControls {
public:
    // Fingers of our own, past the low numbers scripts are written with, so a scripted finger and a
    // key never mix; a recorded window session names them in its touch lines.
    static constexpr int kStickFinger = 40;
    static constexpr int kTapFinger = 41;
    static constexpr int kPinchFingerA = 42;
    static constexpr int kPinchFingerB = 43;
    // Half the gap between the two pinching fingers at the start, and the spread per wheel notch.
    static constexpr float kPinchGap = 60;
    static constexpr float kPinchPerNotch = 30;

    DesktopControls(World& world, WindowLayout layout);

    // Device events, in pixels from the bottom left.
    void KeyDown(const std::string& name);
    void KeyUp(const std::string& name);
    void PointerMove(Vector2 at);
    void PointerDown(int button, Vector2 at);
    void PointerUp(int button, Vector2 at);
    void Wheel(float notches);
    // The window lost the focus: every key and finger lets go.
    void ReleaseAll();

    // Turns the held keys into the stick, starts queued taps and pinches. Call once before every
    // World::Frame, after the script has fed its input.
    void BeforeFrame();

    // The stick the direction keys make, each of x and y -1, 0 or 1.
    Vector2 keyStick() const;
    // The action buttons the number keys tap, in order (shown and pressable ones only).
    std::vector<GameObject*> ActionButtons() const;
    const WindowLayout& layout() const { return layout_; }

private:
    struct Gesture {
        enum class Kind { Tap, Pinch } kind = Kind::Tap;
        Vector2 at;
        float spread = 0;  // pinch: pixels each finger moves out (in when negative)
        int step = 0;
    };
    Input& input() const;
    GameObject* ShownButton(GameObject* go) const;
    void SteerStick();
    void RunGesture();
    void QueueTap(GameObject* button);

    World& world_;
    WindowLayout layout_;
    std::vector<std::string> heldKeys_;  // keys down, for ReleaseAll
    std::vector<std::string> edgeKeys_;  // number keys, Esc and space seen held at the last frame
    Vector2 lastStick_;
    StickFinger stick_{kStickFinger};
    std::deque<Gesture> gestures_;
    Vector2 pointer_;
    bool leftHeld_ = false;
    std::int64_t frame_ = 0;
    std::int64_t leftDownFrame_ = -1;
    bool leftUpDeferred_ = false;
    Vector2 leftUpAt_;
};

}  // namespace pl

#pragma once
// Touches, the primary pointer, buttons, keys and axes by name. Scripts, tests and (later) a desktop
// window feed it between frames; the game reads it during the frame. Begin/end flags ("down this
// frame") hold for exactly one frame.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world_service.h"

namespace pl {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One call that fed the input from outside (a script, a window), as a recording hears it.
struct InputFeed {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Pointer,
        MouseDown,
        MouseUp,
        Scroll,
        ButtonDown,
        ButtonUp,
        Axis
    };
    Kind kind = Kind::TouchDown;
    int id = 0;        // finger or mouse button
    Vector2 at;        // touch and pointer position, scroll delta
    std::string name;  // button, key or axis
    float value = 0;   // axis
};

// Hears the input as it is fed, and the end of every frame.
class InputFeedListener {
public:
    virtual ~InputFeedListener() = default;
    virtual void Fed(const InputFeed& feed) = 0;
    virtual void FrameEnded() = 0;
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // pixels moved since the last frame
    float deltaTime = 0;
    int tapCount = 1;
};

class Input : public WorldService {
public:
    explicit Input(World& world) : world_(world) {}
    int order() const override { return 1000; }  // ages the frame's input last

    // Screen, in pixels; a headless run keeps the first two.
    static constexpr int kHeadlessWidth = 1920;
    static constexpr int kHeadlessHeight = 1080;
    int screenWidth = kHeadlessWidth;
    int screenHeight = kHeadlessHeight;
    float screenDpi = 160;

    // Touches.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // The primary pointer (mouse or first finger); button 0 is the primary.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    // Virtual buttons ("Jump", "Fire1") and keys ("space", "a", "escape").
    bool GetButton(std::string_view name) const { return held_.count(std::string(name)) > 0; }
    bool GetButtonDown(std::string_view name) const { return down_.count(std::string(name)) > 0; }
    bool GetButtonUp(std::string_view name) const { return up_.count(std::string(name)) > 0; }
    bool GetKey(std::string_view name) const { return GetButton(name); }
    bool GetKeyDown(std::string_view name) const { return GetButtonDown(name); }
    bool GetKeyUp(std::string_view name) const { return GetButtonUp(name); }
    // Axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"); 0 when never set.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }

    // --- feeding (scripts, tests, a window) ---
    void TouchDown(int fingerId, Vector2 pos);
    void TouchMove(int fingerId, Vector2 pos);
    void TouchUp(int fingerId, Vector2 pos);
    void TouchCancel(int fingerId);
    void SetMousePosition(Vector2 pos);
    void MouseDown(int button);
    void MouseUp(int button);
    void Scroll(Vector2 delta);
    void ButtonDown(const std::string& name);
    void ButtonUp(const std::string& name);
    // Holds until set again ("Mouse X" is reset every frame, as a per-frame movement).
    void SetAxis(const std::string& name, float value);
    // Drops everything (scene change).
    void Reset();
    // One listener at most; null stops listening. Calls the input makes to itself (a first finger is
    // also the mouse) are not told.
    void SetFeedListener(InputFeedListener* listener) { listener_ = listener; }

    void EndOfFrame() override;

private:
    // Tells the listener of an outside call, and keeps the calls it makes from being told too.
    class Feeding {
    public:
        Feeding(Input& in, InputFeed feed);
        ~Feeding() { --in_.feedDepth_; }
        Feeding(const Feeding&) = delete;
        Feeding& operator=(const Feeding&) = delete;

    private:
        Input& in_;
    };
    Touch* FindTouch(int fingerId);
    InputFeedListener* listener_ = nullptr;
    int feedDepth_ = 0;
    World& world_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    Vector2 scroll_;
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    std::unordered_set<std::string> held_, down_, up_;
    std::unordered_map<std::string, float> axes_;
    std::unordered_set<std::string> frameAxes_;  // per-frame axes reset after each frame
};

}  // namespace pl

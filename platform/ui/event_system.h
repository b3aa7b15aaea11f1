#pragma once
// The toolkit's event system: each frame it reads pl::Input's touches (and the mouse when no finger is
// down), finds the topmost widget that takes pointer events under each new finger, and delivers press,
// drag and click to the PointerHandler components on that widget's object (a drag also reaches the
// scroll view the widget sits in). The cameras ask it whether a finger started on a widget, so a finger
// on the HUD never turns them.
//
// Topmost: the highest panel depth, then the highest widget depth, then the later in the tree.
// A handler's bad binding during a touch is logged as an error; the game goes on.
#include <string_view>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world_service.h"

namespace pl {

class Widget;

class EventSystem : public WorldService {
public:
    explicit EventSystem(World& world);
    int order() const override { return -100; }  // before the tweens and every other service

    // A finger lifted after travelling more than this many pixels is a drag, not a click.
    float clickThreshold = 40;
    // The id the mouse gets while no finger is down.
    static constexpr int kMouseId = -1;

    // The topmost widget taking pointer events at a screen point, or none.
    Widget* WidgetAt(Vector2 screenPoint) const;
    bool IsOverWidget(Vector2 screenPoint) const { return WidgetAt(screenPoint) != nullptr; }
    // Whether the finger (or kMouseId) came down on a widget and is still down. A finger that began
    // this frame and was not yet dispatched is tested where it is.
    bool IsFingerOnWidget(int fingerId) const;
    bool IsAnyFingerOnWidget() const;
    // The object the finger pressed, or none.
    GameObject* PressedObject(int fingerId) const;

    // The finger and position of the event being delivered (or the last one).
    Vector2 lastTouchPosition() const { return lastTouchPosition_; }
    int currentFingerId() const { return currentFinger_; }

    // Presses the button (or flips the toggle) at `path`, as a click would; scripts use it. Throws
    // EngineError when nothing pressable is there. Returns false for a hidden or disabled one.
    bool PressPath(std::string_view path);

    void Frame(float dt) override;
    void OnSceneUnload() override { fingers_.clear(); }

private:
    struct Finger {
        Ref<GameObject> pressed;
        bool startedOnWidget = false;
        Vector2 position;
        float travel = 0;
    };
    void Begin(int id, Vector2 pos);
    void Move(int id, Vector2 pos, Vector2 delta);
    void End(int id, Vector2 pos, bool canceled);
    void DispatchMouse();
    template <class F>
    void Deliver(GameObject* go, int id, Vector2 pos, F&& f);

    World& world_;
    std::unordered_map<int, Finger> fingers_;
    Vector2 lastTouchPosition_;
    int currentFinger_ = 0;
    Vector2 lastMouse_;
};

}  // namespace pl

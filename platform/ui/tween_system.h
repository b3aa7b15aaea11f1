#pragma once
// The tween service: eased tweens of values and of object properties, stepped once per frame after the
// updates, on scaled time (or real time when asked), in start order.
//
// Engine rule: a tween bound to an object and a property (position, rotation, scale, alpha, colour)
// replaces the running tween of that object and property when it starts; free value tweens run side
// by side and apply in start order each frame. A tween started during a frame's updates takes its
// first step in the next frame. A tween whose owner, object, widget or path is destroyed is dropped
// without its completion call.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/core/world_service.h"
#include "platform/ui/tween.h"

namespace pl {

class SplinePath;
class Widget;

class TweenSystem : public WorldService {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    int order() const override { return -50; }

    // Free value tweens; `owner` (a component or an object) cancels them and must outlive the callback.
    Tween Value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue);
    Tween Value(Object& owner, const Vector3& from, const Vector3& to, float duration,
                std::function<void(const Vector3&)> onValue);
    Tween Value(Object& owner, const Color& from, const Color& to, float duration,
                std::function<void(const Color&)> onValue);

    // Object-bound tweens, from where the object stands when the tween begins (after its delay).
    Tween Move(GameObject& go, const Vector3& to, float duration);
    Tween MoveLocal(GameObject& go, const Vector3& to, float duration);
    Tween Rotate(GameObject& go, const Vector3& eulerTo, float duration);       // world Euler angles
    Tween RotateLocal(GameObject& go, const Vector3& eulerTo, float duration);  // local Euler angles
    // Turns by `degrees` about `axis` (more than a full turn is fine).
    Tween RotateAround(GameObject& go, const Vector3& axis, float degrees, float duration,
                       Space space = Space::World);
    Tween Scale(GameObject& go, const Vector3& to, float duration);  // local scale
    Tween Alpha(Widget& widget, float to, float duration);
    Tween ColorTo(Widget& widget, const Color& to, float duration);
    // Along a spline path from its start (0) to its end (1), facing along it when asked; the path's
    // anchors are read each step, so moving one bends the path under the object.
    Tween MoveSpline(GameObject& go, SplinePath& path, float duration, bool orientToPath = false);
    // Along the cubic Bézier curve p0..p3 (p0 the start, p3 the end, p1 and p2 shaping it).
    Tween MoveBezier(GameObject& go, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                     const Vector3& p3, float duration, bool orientToPath = false);

    // Every tween bound to the object, owned by it or by one of its components.
    void Cancel(GameObject& go);
    // The tweens registered to this component.
    void Cancel(Component& c);
    void CancelAll();
    bool IsTweening(const GameObject& go) const;
    int runningCount() const;

    void Frame(float dt) override;
    void OnSceneUnload() override { CancelAll(); }

private:
    friend class Tween;
    std::shared_ptr<detail::TweenState> NewState(Object& owner, GameObject* target, TweenProperty property,
                                                 float duration);
    Tween Start(std::shared_ptr<detail::TweenState> s);
    template <class Get, class Set>
    Tween TransformTween(GameObject& go, TweenProperty property, const Vector3& to, float duration, Get get,
                         Set set);
    template <class T, class Get, class Set>
    Tween WidgetTween(Widget& widget, TweenProperty property, const T& to, float duration, Get get, Set set);
    void Register(const std::shared_ptr<detail::TweenState>& s);
    void Sample(detail::TweenState& s);
    bool Alive(const detail::TweenState& s) const;
    template <class F>
    void Guarded(F&& f);

    World& world_;
    std::vector<std::shared_ptr<detail::TweenState>> running_;
    std::uint64_t nextId_ = 1;
};

}  // namespace pl

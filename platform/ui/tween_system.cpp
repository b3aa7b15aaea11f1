/*
 * Runs tweens from one shared list. A starter builds a state, binds closures that read the
 * starting value and write the eased one, and passes it to Register. Frame advances each timeline,
 * and Sample turns its factor into a written value and an update callback. Ending a tween only
 * clears its active flag; entries leave the list at the end of Frame, so callbacks may start or
 * cancel tweens while the list is being walked. Handles share the same state, so a tween that left
 * the list can be registered again.
 */
#include "platform/ui/tween_system.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/spline_path.h"
#include "platform/ui/tween_lerp.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {
// A tween from the value `get` reads when it begins to `to`, written through `set`.
template <class T, class Get, class Set>
void BindLerp(detail::TweenState& s, T to, Get get, Set set) {
    // On the heap because two separate closures share it: begin fills it at the first Sample, and
    // apply reads it on each step. A delayed tween therefore starts from where the object is by
    // then.
    auto from = std::make_shared<T>();
    s.begin = [from, get] { *from = get(); };
    s.apply = [from, to, set](float e) { set(TweenLerp(*from, to, e)); };
}

// A free value tween from `from` to `to`, handed to `onValue` each step.
template <class T, class F>
void BindValue(detail::TweenState& s, const T& from, const T& to, F onValue) {
    // No begin is set, as both ends are known up front.
    s.apply = [from, to, onValue = std::move(onValue)](float e) {
        if (onValue) onValue(TweenLerp(from, to, e));
    };
}

// Faces the direction of travel along a path.
void Face(Transform& t, const Vector3& direction) {
    // Coincident points give a zero direction, which names no rotation, so the current one is
    // kept.
    if (direction.sqrMagnitude() > 1e-10f) t.SetRotation(Quaternion::LookRotation(direction));
}
}  // namespace

std::shared_ptr<detail::TweenState> TweenSystem::NewState(Object& owner, GameObject* target,
                                                          TweenProperty property, float duration) {
    auto s = std::make_shared<detail::TweenState>();
    s->id = nextId_++;
    s->owner = Ref<Object>(&owner);
    // The bound closures hold raw pointers. Whatever they point into must be listed in needs,
    // because Alive checks that list before they run.
    s->needs.emplace_back(&owner);
    if (target) {
        s->target = Ref<GameObject>(target);
        s->needs.emplace_back(target);
    }
    s->property = property;
    // A negative duration becomes 0.
    s->timeline.duration = duration > 0 ? duration : 0;
    return s;
}

Tween TweenSystem::Start(std::shared_ptr<detail::TweenState> s) {
    Register(s);
    return Tween(std::move(s), this);
}

void TweenSystem::Register(const std::shared_ptr<detail::TweenState>& s) {
    if (!Alive(*s)) return;
    if (s->property != TweenProperty::None) {
        // The property is the slot, not the method: MoveLocal, MoveSpline and MoveBezier all use
        // Position, so each ends a running Move on the same object. The replaced tween's
        // onComplete does not run.
        for (auto& r : running_)
            if (r != s && r->active && r->property == s->property && r->target == s->target)
                r->active = false;
    }
    s->active = true;
    // Frame skips a tween in the frame it was registered, so its first step comes a frame later
    // and takes none of the current delta.
    s->startFrame = world_.time().frameCount();
    // A tween that ended and restarts before the sweep is still in the list; adding it twice would
    // advance it twice a frame.
    if (!s->listed) {
        s->listed = true;
        running_.push_back(s);
    }
}

bool TweenSystem::Alive(const detail::TweenState& s) const {
    for (const auto& r : s.needs)
        if (!r) return false;
    return true;
}

template <class F>
void TweenSystem::Guarded(F&& f) {
    // A bad call by name in a callback is logged; the other tweens go on.
    try {
        f();
    } catch (const EngineError& e) {
        world_.log().Error(std::string("tween: ") + e.what());
    }
}

void TweenSystem::Sample(detail::TweenState& s) {
    // ResetToBeginning also comes here, with tweens that may have ended long ago, so the check is
    // repeated.
    if (!Alive(s)) return;
    // Taken once for the life of the state: playing backward returns to the first starting value,
    // and a replay does not read a new one.
    if (!s.captured) {
        s.captured = true;
        if (s.begin) s.begin();
    }
    const float e = EaseValue(s.ease, s.timeline.factor());
    if (s.apply) s.apply(e);
    if (s.onUpdate) Guarded([&] { s.onUpdate(e); });
}

void TweenSystem::Frame(float) {
    const float scaled = world_.time().deltaTime();
    const float real = world_.time().unscaledDeltaTime();
    const std::int64_t frame = world_.time().frameCount();
    // Fixed before the loop, so tweens appended by callbacks wait for the next Frame.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that starts a tween can make the vector reallocate.
        std::shared_ptr<detail::TweenState> s = running_[i];
        if (!s->active || s->startFrame == frame) continue;
        if (!Alive(*s)) {
            // A tween that lost something it needs ends without its onComplete.
            s->active = false;
            continue;
        }
        const TweenTimeline::Step step = s->timeline.Advance(s->realTime ? real : scaled);
        // Nothing is sampled before the timeline has started, so the starting value is not read
        // yet either.
        if (!s->timeline.started()) continue;
        Sample(*s);
        // Checked again because a callback inside Sample may have cancelled the tween.
        if (step.finished && s->active) {
            // Cleared before the handler runs, so a handler that plays the tween again sets it
            // back to true and the sweep below keeps it.
            s->active = false;
            if (s->onComplete) Guarded(s->onComplete);
        }
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const std::shared_ptr<detail::TweenState>& s) {
                                      if (s->active) return false;
                                      // Lets Register add this state again later.
                                      s->listed = false;
                                      return true;
                                  }),
                   running_.end());
}

// --- starting tweens -------------------------------------------------------------------------

Tween TweenSystem::Value(Object& owner, float from, float to, float duration,
                         std::function<void(float)> onValue) {
    auto s = NewState(owner, nullptr, TweenProperty::None, duration);
    BindValue(*s, from, to, std::move(onValue));
    return Start(std::move(s));
}

Tween TweenSystem::Value(Object& owner, const Vector3& from, const Vector3& to, float duration,
                         std::function<void(const Vector3&)> onValue) {
    auto s = NewState(owner, nullptr, TweenProperty::None, duration);
    BindValue(*s, from, to, std::move(onValue));
    return Start(std::move(s));
}

Tween TweenSystem::Value(Object& owner, const Color& from, const Color& to, float duration,
                         std::function<void(const Color&)> onValue) {
    auto s = NewState(owner, nullptr, TweenProperty::None, duration);
    BindValue(*s, from, to, std::move(onValue));
    return Start(std::move(s));
}

template <class Get, class Set>
Tween TweenSystem::TransformTween(GameObject& go, TweenProperty property, const Vector3& to, float duration,
                                  Get get, Set set) {
    auto s = NewState(go, &go, property, duration);
    // Held raw; the object's entry in needs guards it.
    Transform* t = &go.transform();
    BindLerp(
        *s, to, [t, get] { return get(*t); }, [t, set](const Vector3& v) { set(*t, v); });
    return Start(std::move(s));
}

Tween TweenSystem::Move(GameObject& go, const Vector3& to, float duration) {
    return TransformTween(
        go, TweenProperty::Position, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

Tween TweenSystem::MoveLocal(GameObject& go, const Vector3& to, float duration) {
    return TransformTween(
        go, TweenProperty::Position, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

// Each angle is interpolated as a plain number: from a reading of 350 to a target of 10 it turns
// back through 180. A target of 370 goes the short way.
Tween TweenSystem::Rotate(GameObject& go, const Vector3& eulerTo, float duration) {
    return TransformTween(
        go, TweenProperty::Rotation, eulerTo, duration, [](Transform& t) { return t.eulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); });
}

Tween TweenSystem::RotateLocal(GameObject& go, const Vector3& eulerTo, float duration) {
    return TransformTween(
        go, TweenProperty::Rotation, eulerTo, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

Tween TweenSystem::RotateAround(GameObject& go, const Vector3& axis, float degrees, float duration,
                                Space space) {
    auto s = NewState(go, &go, TweenProperty::Rotation, duration);
    Transform* t = &go.transform();
    auto start = std::make_shared<Quaternion>();
    s->begin = [t, start, space] { *start = space == Space::World ? t->rotation() : t->localRotation(); };
    s->apply = [t, start, axis, degrees, space](float e) {
        // Each step turns from the stored start instead of adding to the last pose, so no error
        // builds up. With degrees = 360 and e = 0.25 this is a 90 degree turn, and 720 spins
        // twice.
        const Quaternion turn = Quaternion::AngleAxis(degrees * e, axis);
        // The turn on the left takes the axis in world space; on the right it takes it in the
        // object's own frame.
        if (space == Space::World)
            t->SetRotation(turn * *start);
        else
            t->SetLocalRotation(*start * turn);
    };
    return Start(std::move(s));
}

Tween TweenSystem::Scale(GameObject& go, const Vector3& to, float duration) {
    return TransformTween(
        go, TweenProperty::Scale, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

template <class T, class Get, class Set>
Tween TweenSystem::WidgetTween(Widget& widget, TweenProperty property, const T& to, float duration, Get get,
                               Set set) {
    auto s = NewState(widget.gameObject(), &widget.gameObject(), property, duration);
    // A widget can go while its object stays, so it is a need of its own.
    s->needs.emplace_back(&widget);
    Widget* w = &widget;
    BindLerp(
        *s, to, [w, get] { return get(*w); }, [w, set](const T& v) { set(*w, v); });
    return Start(std::move(s));
}

Tween TweenSystem::Alpha(Widget& widget, float to, float duration) {
    return WidgetTween(
        widget, TweenProperty::Alpha, to, duration, [](Widget& w) { return w.alpha(); },
        [](Widget& w, float v) { w.SetAlpha(v); });
}

// Uses a different property from Alpha, so the two can run on one widget together and neither
// replaces the other.
Tween TweenSystem::ColorTo(Widget& widget, const Color& to, float duration) {
    return WidgetTween(
        widget, TweenProperty::Color, to, duration, [](Widget& w) { return w.color; },
        [](Widget& w, const Color& v) { w.SetColor(v); });
}

Tween TweenSystem::MoveSpline(GameObject& go, SplinePath& path, float duration, bool orientToPath) {
    auto s = NewState(go, &go, TweenProperty::Position, duration);
    s->needs.emplace_back(&path);
    Transform* t = &go.transform();
    SplinePath* p = &path;
    // There is no begin: the object jumps onto the path at the first sample, wherever it stood.
    s->apply = [t, p, orientToPath](float e) {
        Vector3 tangent;
        // The path is read afresh each step, so anchors may move during the tween. Evaluate
        // clamps, so Shake's negative half rests at the first anchor.
        t->SetPosition(p->Evaluate(e, &tangent));
        if (orientToPath) Face(*t, tangent);
    };
    return Start(std::move(s));
}

Tween TweenSystem::MoveBezier(GameObject& go, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                              const Vector3& p3, float duration, bool orientToPath) {
    auto s = NewState(go, &go, TweenProperty::Position, duration);
    Transform* t = &go.transform();
    // The points are copied into the closure. The eased factor is the curve parameter itself, so
    // speed varies along the curve, unlike MoveSpline.
    s->apply = [=](float e) {
        t->SetPosition(SplinePath::Bezier(p0, p1, p2, p3, e));
        if (orientToPath) Face(*t, SplinePath::BezierTangent(p0, p1, p2, p3, e));
    };
    return Start(std::move(s));
}

// --- cancelling ------------------------------------------------------------------------------

void TweenSystem::Cancel(GameObject& go) {
    // Catches tweens that drive this object and those whose owner belongs to it. Only flags
    // change, so a callback may call this during Frame.
    for (auto& s : running_)
        if (s->target == &go || OwnerObjectOf(s->owner.get()) == &go) s->active = false;
}

// Compares the owner alone. Widget tweens are owned by the widget's object, so passing the widget
// here ends them only after SetOwner(widget).
void TweenSystem::Cancel(Component& c) {
    for (auto& s : running_)
        if (s->owner.get() == &c) s->active = false;
}

void TweenSystem::CancelAll() {
    for (auto& s : running_) s->active = false;
}

// Uses the same match as Cancel(go), so it is false right after that call even though the entries
// are still listed.
bool TweenSystem::IsTweening(const GameObject& go) const {
    for (const auto& s : running_)
        if (s->active && (s->target == &go || OwnerObjectOf(s->owner.get()) == &go)) return true;
    return false;
}

// Counts flags, since the list's size includes ended tweens that await the sweep.
int TweenSystem::runningCount() const {
    return static_cast<int>(
        std::count_if(running_.begin(), running_.end(), [](const auto& s) { return s->active; }));
}

}  // namespace pl

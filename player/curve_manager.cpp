/*
 * Lays a trail by moving the anchors of an existing spline, then keeps its far end on a moving
 * target. CreateSplinedPath stores that target in curEndTransform and starts two timers: one
 * repeats UpdateSplineEndPosition, the other calls TweenComplete to stop the first. The anchors
 * before the last stay where they were laid.
 */
#include "player/curve_manager.h"

#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

namespace {
constexpr int kMinAnchors = 4;
constexpr float kTrailHeight = 1;
constexpr float kSecondAnchorDistance = 20;
constexpr float kThirdAnchorDistance = 40;
constexpr float kTravelDelay = 3;
constexpr float kFollowPeriod = 1;
constexpr float kFollowSeconds = 20;

pl::Vector3 Raised(const pl::Transform& t) {
    return t.position() + pl::Vector3{0, kTrailHeight, 0};
}
}  // namespace

// `x` is a distance, not a share of the way, and it is not capped at `b`: with the points 30
// apart, 40 ends 10 past `b`.
pl::Vector3 CurveManager::LerpByDistance(const pl::Vector3& a, const pl::Vector3& b, float x) {
    return a + (b - a).normalized() * x;
}

void CurveManager::CreateSplinedPath(pl::GameObject* tweenTarget, pl::Transform* startTransform,
                                     pl::Transform* endTransform, float timeToTween) {
    pl::SplinePath* path = scentCurve.get();
    if (!path || path->anchorCount() < kMinAnchors || !startTransform || !endTransform) return;
    curEndTransform = endTransform;
    const pl::Vector3 s = Raised(*startTransform);
    const pl::Vector3 e = Raised(*endTransform);
    path->SetAnchorPosition(0, s);
    path->SetAnchorPosition(1, LerpByDistance(s, e, kSecondAnchorDistance));
    path->SetAnchorPosition(2, LerpByDistance(s, e, kThirdAnchorDistance));
    path->SetAnchorPosition(path->anchorCount() - 1, e);
    // Without an object to move, the path is still laid and its end still follows.
    if (tweenTarget)
        world()
            .Service<pl::TweenSystem>()
            .MoveSpline(*tweenTarget, *path, timeToTween, true)
            .SetDelay(kTravelDelay)
            .SetEase(pl::Ease::Linear);
    // A trail laid within 20 s of the last would otherwise be cut short by the older TweenComplete
    // and updated by two repeating timers.
    CancelInvoke("UpdateSplineEndPosition");
    CancelInvoke("TweenComplete");
    InvokeRepeating("UpdateSplineEndPosition", kFollowPeriod, kFollowPeriod);
    Invoke("TweenComplete", kFollowSeconds);
}

void CurveManager::UpdateSplineEndPosition() {
    pl::SplinePath* path = scentCurve.get();
    if (!path || path->anchorCount() < kMinAnchors || !curEndTransform) return;
    path->SetAnchorPosition(path->anchorCount() - 1, Raised(*curEndTransform));
}

// Runs on its own timer, counted from the laying of the path, whatever timeToTween is.
void CurveManager::TweenComplete() {
    CancelInvoke("UpdateSplineEndPosition");
}

void CurveManager::Register(pl::TypeBuilder<CurveManager>& t) {
    t.Field("scentCurve", &CurveManager::scentCurve);
    t.Field("curEndTransform", &CurveManager::curEndTransform);
    t.Method("UpdateSplineEndPosition", &CurveManager::UpdateSplineEndPosition);
    t.Method("TweenComplete", &CurveManager::TweenComplete);
}

#pragma once
// The scent trail's path: a spline of at least four anchors that CreateSplinedPath lays from a sniff
// spot toward a wild animal, and then sends the trail's particles along. Its end follows the animal
// for a while.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/spline_path.h"

class CurveManager : public pl::Component {
public:
    PL_COMPONENT(CurveManager)

    pl::Ref<pl::SplinePath> scentCurve;
    pl::Ref<pl::Transform> curEndTransform;  // what the trail leads to

    // Anchors 0, 1 and 2 at the start, 20 m and 40 m toward the end, the last at the end, all 1 m up
    // (anchors between keep their places); 3 s later the target travels the path in timeToTween
    // seconds. A path of fewer than four anchors lays no trail.
    void CreateSplinedPath(pl::GameObject* tweenTarget, pl::Transform* startTransform,
                           pl::Transform* endTransform, float timeToTween);
    // Every second for 20 s: the last anchor to where the end is now.
    void UpdateSplineEndPosition();
    void TweenComplete();
    // A + x times the direction from A to B (A itself when they coincide).
    static pl::Vector3 LerpByDistance(const pl::Vector3& a, const pl::Vector3& b, float x);

    static void Register(pl::TypeBuilder<CurveManager>& t);
};

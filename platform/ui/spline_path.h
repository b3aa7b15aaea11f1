#pragma once
// A path through anchor points (a Catmull-Rom curve through every anchor, first to last), read by
// distance along it: 0 is the first anchor, 1 the last, 0.5 halfway along the curve's length. The
// anchors are the listed transforms, else the path object's children in order, else `points` (local
// to the path object, so moving the object moves the path). Cameras, scent trails and moving
// obstacles travel them through TweenSystem::MoveSpline.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class SplinePath : public Component {
public:
    PL_COMPONENT(SplinePath)

    std::vector<Ref<Transform>> anchors;
    std::vector<Vector3> points;

    int anchorCount() const;
    Vector3 AnchorPosition(int i) const;  // world; the path object's position when out of range
    void SetAnchorPosition(int i, const Vector3& world);

    // The point at distance fraction t (clamped to 0..1); with `tangent`, the unit direction of travel.
    Vector3 Evaluate(float t, Vector3* tangent = nullptr) const;
    Vector3 PointAt(float t) const { return Evaluate(t); }
    float Length() const;

    static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                              float u);
    static Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                          float t);
    static Vector3 BezierTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                 float t);

    static void Register(TypeBuilder<SplinePath>& t);

private:
    std::vector<Vector3> WorldPoints() const;
    // Samples along the curve and the running length at each.
    void Sample(std::vector<Vector3>& samples, std::vector<float>& lengths) const;
};

}  // namespace pl

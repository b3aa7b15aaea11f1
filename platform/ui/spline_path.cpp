/*
 * Turns one of three anchor sources into a world-space polyline and measures distance along it.
 * Counting, reading and writing anchors test the sources in the same order, so an index means the
 * same anchor in all three. Length and Evaluate resample the curve on each call, so a moved anchor
 * counts at once, at the cost of a full pass. The Bezier functions stand apart: they take the raw
 * curve parameter, not a distance.
 */
#include "platform/ui/spline_path.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace pl {

namespace {
constexpr int kSamplesPerSegment = 24;
}

int SplinePath::anchorCount() const {
    if (!anchors.empty()) return static_cast<int>(anchors.size());
    if (transform().childCount() > 0) return transform().childCount();
    return static_cast<int>(points.size());
}

Vector3 SplinePath::AnchorPosition(int i) const {
    if (i < 0 || i >= anchorCount()) return transform().position();
    if (!anchors.empty()) {
        const Transform* t = anchors[static_cast<size_t>(i)].get();
        // A null entry still counts as an anchor and reads as the path object's position, so later
        // indices do not shift.
        return t ? t->position() : transform().position();
    }
    if (transform().childCount() > 0) return transform().GetChild(i)->position();
    return transform().TransformPoint(points[static_cast<size_t>(i)]);
}

void SplinePath::SetAnchorPosition(int i, const Vector3& world) {
    if (i < 0 || i >= anchorCount()) return;
    if (!anchors.empty()) {
        if (Transform* t = anchors[static_cast<size_t>(i)].get()) t->SetPosition(world);
    } else if (transform().childCount() > 0) {
        transform().GetChild(i)->SetPosition(world);
    } else {
        // Stored in local space, the inverse of the TransformPoint that AnchorPosition applies
        // when reading.
        points[static_cast<size_t>(i)] = transform().InverseTransformPoint(world);
    }
}

std::vector<Vector3> SplinePath::WorldPoints() const {
    std::vector<Vector3> out;
    const int n = anchorCount();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(AnchorPosition(i));
    return out;
}

Vector3 SplinePath::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                               float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 SplinePath::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                           float t) {
    const float v = 1.0f - t;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * t) + p2 * (3.0f * v * t * t) + p3 * (t * t * t);
}

Vector3 SplinePath::BezierTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                  float t) {
    const float v = 1.0f - t;
    return ((p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * t) + (p3 - p2) * (3.0f * t * t))
        .normalized();
}

void SplinePath::Sample(std::vector<Vector3>& samples, std::vector<float>& lengths) const {
    const std::vector<Vector3> p = WorldPoints();
    const int n = static_cast<int>(p.size());
    samples.clear();
    lengths.clear();
    if (n == 0) {
        samples.push_back(transform().position());
    } else {
        samples.push_back(p[0]);
        // The end anchors are doubled so the curve runs through every anchor.
        for (int i = 0; i + 1 < n; ++i) {
            // With 3 anchors, segment 0 gets a = p[0] (its own start again) and segment 1 gets d =
            // p[2] (its own end again).
            const Vector3& a = p[static_cast<size_t>(std::max(i - 1, 0))];
            const Vector3& d = p[static_cast<size_t>(std::min(i + 2, n - 1))];
            // k starts at 1 because the segment's start is already the last sample; 3 anchors give
            // 1 + 2 * 24 = 49 samples.
            for (int k = 1; k <= kSamplesPerSegment; ++k)
                samples.push_back(CatmullRom(a, p[static_cast<size_t>(i)], p[static_cast<size_t>(i + 1)], d,
                                             static_cast<float>(k) / kSamplesPerSegment));
        }
    }
    // Both lists end up the same size and hold at least one entry, which Length and Evaluate rely
    // on for back() and front().
    lengths.push_back(0);
    for (size_t i = 1; i < samples.size(); ++i)
        lengths.push_back(lengths.back() + Vector3::Distance(samples[i - 1], samples[i]));
}

float SplinePath::Length() const {
    std::vector<Vector3> s;
    std::vector<float> len;
    Sample(s, len);
    return len.back();
}

Vector3 SplinePath::Evaluate(float t, Vector3* tangent) const {
    std::vector<Vector3> s;
    std::vector<float> len;
    Sample(s, len);
    if (tangent) *tangent = Vector3{};
    const float total = len.back();
    // A single anchor, or anchors all in one place, has no direction: the tangent stays zero.
    if (s.size() < 2 || total <= 1e-6f) return s.front();
    const float d = Mathf::Clamp01(t) * total;
    // The last sample at or before distance d.
    size_t i = static_cast<size_t>(std::upper_bound(len.begin(), len.end(), d) - len.begin());
    // At d = total the search runs past the end, and the clamp brings i back to the last segment.
    // With lengths 0, 1, 3 and d = 2 the search gives 2, i becomes 1 and u = (2 - 1) / 2 = 0.5.
    i = std::clamp<size_t>(i, 1, s.size() - 1) - 1;
    const float seg = len[i + 1] - len[i];
    const float u = seg > 1e-9f ? (d - len[i]) / seg : 0.0f;
    if (tangent) *tangent = (s[i + 1] - s[i]).normalized();
    return Vector3::LerpUnclamped(s[i], s[i + 1], u);
}

void SplinePath::Register(TypeBuilder<SplinePath>& t) {
    t.Field("anchors", &SplinePath::anchors);
    t.Field("points", &SplinePath::points);
}

}  // namespace pl

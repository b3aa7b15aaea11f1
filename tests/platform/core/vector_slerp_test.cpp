// Spherical interpolation of vectors: the direction turns along the arc, the length goes linearly.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/math.h"

namespace {

void ExpectNear(const pl::Vector3& a, const pl::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(VectorSlerpTest, TurnsAlongTheArcAndScalesTheLength) {
    struct Case {
        pl::Vector3 a, b;
        float t;
        pl::Vector3 want;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 0.5f, {h, 0, h}},          // a quarter turn, halfway
        {{2, 0, 0}, {0, 0, 4}, 0.5f, {3 * h, 0, 3 * h}},  // length 2 to 4: 3 halfway
        {{1, 0, 0}, {0, 0, 1}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, 1, {0, 0, 1}},
        {{1, 0, 0}, {0, 0, 1}, 2, {0, 0, 1}},  // clamped
        {{1, 0, 0}, {0, 0, 1}, -1, {1, 0, 0}},
        {{0, 0, 10}, {0, 0, 20}, 0.04f, {0, 0, 10.4f}},  // same direction: a straight walk
        {{0, 0, 0}, {0, 0, 20}, 0.25f, {0, 0, 5}},       // from the origin: no arc
    };
    for (const Case& c : cases) ExpectNear(pl::Vector3::Slerp(c.a, c.b, c.t), c.want);
}

TEST(VectorSlerpTest, OppositeVectorsTurnAboutAPerpendicular) {
    const pl::Vector3 mid = pl::Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(pl::Vector3::Dot(mid, {1, 0, 0}), 0, 1e-5f);
    ExpectNear(pl::Vector3::Slerp({0, 3, 0}, {0, -3, 0}, 1), {0, -3, 0});
}

}  // namespace

/*
 * Computes capsule-against-heightfield contacts for Bullet. The dispatcher calls a creation
 * function for a pair, and the resulting algorithm moves the capsule's inner segment into the
 * terrain's frame, then has the heightfield pass nearby triangles to a visitor. Each triangle
 * within the threshold yields one point, turned back into world space and added to the pair's
 * manifold. The terrain frame is used throughout the geometry tests, so only the visitor deals
 * with world poses and with which object is B.
 */
#include "platform/physics/capsule_terrain_contact.h"

#include <algorithm>
#include <new>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#pragma GCC diagnostic pop

namespace pl::physics_detail {

namespace {

// Below this the segment is taken to touch the triangle, and the face gives the normal.
constexpr btScalar kTouching = btScalar(1e-6);

// The point of triangle (a, b, c) nearest to p, by the region of the triangle p projects into.
btVector3 NearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    // The dot products place p against each corner and edge in turn; the early returns matter,
    // since the later formulas assume the earlier regions are ruled out.
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What remains projects inside the face, where va, vb and vc are unnormalised corner weights.
    // For a = (0,0,0), b = (1,0,0), c = (0,0,1) and p = (0.25,1,0.25) they are 0.5, 0.25 and 0.25,
    // giving (0.25,0,0.25).
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// The nearest points of segments p0-p1 and q0-q1.
void NearestOnSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1,
                       btVector3& onP, btVector3& onQ) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    // A segment shorter than the epsilon is treated as a point, which keeps a or e near zero out
    // of the divisions below.
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) {
        // both points
    } else if (a <= SIMD_EPSILON) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            // Parallel segments have no single nearest pair, so s starts at 0 and t is solved for
            // it.
            s = denom > 0 ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            // Once t is clamped, the old s no longer matches it and is solved again for that end
            // of q. With p from (0,0,0) to (2,0,0) and q from (3,1,0) to (3,3,0), t comes out as
            // -0.5, becomes 0, and s ends at 1.
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

// Where segment p0-p1 crosses triangle (a, b, c), if it does.
bool SegmentCrosses(const btVector3& p0, const btVector3& p1, const btVector3& a, const btVector3& b,
                    const btVector3& c, const btVector3& n) {
    const btScalar s0 = n.dot(p0 - a), s1 = n.dot(p1 - a);
    // Ends strictly on one side cannot cross. Equal heights get this far only when both are zero,
    // a segment lying in the plane; rejecting it avoids dividing by zero, and the distance tests
    // handle it instead.
    if ((s0 > 0 && s1 > 0) || (s0 < 0 && s1 < 0) || s0 == s1) return false;
    // Signed heights 3 and -1 put the crossing 3 / 4 of the way from p0 to p1.
    const btVector3 x = p0 + (p1 - p0) * (s0 / (s0 - s1));
    return n.dot((b - a).cross(x - a)) >= 0 && n.dot((c - b).cross(x - b)) >= 0 &&
           n.dot((a - c).cross(x - c)) >= 0;
}

// One contact of the capsule's segment with a triangle, in the terrain's frame.
struct SegmentContact {
    btVector3 onTerrain;  // the point of the triangle's surface (its margin included)
    btVector3 normal;     // from the terrain toward the capsule
    btScalar depth;       // gap between the surfaces, negative while they overlap
};

// Finds the closest pair between segment and triangle, then accounts for the capsule's radius and
// the terrain's margin. False means a degenerate triangle or a gap above the threshold; out is
// written only on success.
bool Touch(const btVector3& p0, const btVector3& p1, btScalar radius, btScalar margin, const btVector3* tri,
           btScalar threshold, SegmentContact& out) {
    const btVector3 &a = tri[0], &b = tri[1], &c = tri[2];
    btVector3 n = (b - a).cross(c - a);
    // A near-zero cross product has no usable direction, and normalising it would divide by almost
    // nothing.
    if (n.length2() <= SIMD_EPSILON * SIMD_EPSILON) return false;  // a flat-out sliver
    n.normalize();
    if (n.y() < 0) n = -n;  // the terrain's faces look up
    btVector3 onSeg(0, 0, 0), onTri(0, 0, 0);
    btScalar best2 = BT_LARGE_FLOAT;
    auto consider = [&](const btVector3& s, const btVector3& t) {
        const btScalar d2 = (s - t).length2();
        if (d2 < best2) {
            best2 = d2;
            onSeg = s;
            onTri = t;
        }
    };
    const bool crosses = SegmentCrosses(p0, p1, a, b, c, n);
    // When the segment misses the triangle, the nearest pair includes either a segment end or a
    // point on a triangle edge, so two end tests and three edge tests cover the cases.
    if (!crosses) {
        consider(p0, NearestOnTriangle(p0, a, b, c));
        consider(p1, NearestOnTriangle(p1, a, b, c));
        const btVector3* edges[3][2] = {{&a, &b}, {&b, &c}, {&c, &a}};
        for (auto& e : edges) {
            btVector3 s, t;
            NearestOnSegments(p0, p1, *e[0], *e[1], s, t);
            consider(s, t);
        }
    }
    const btScalar dist = crosses ? 0 : btSqrt(best2);
    // Points are kept while the gap is still positive but within the threshold. Distance 0.6 with
    // radius 0.5 and margin 0.04 leaves a gap of 0.06.
    if (dist - radius - margin > threshold) return false;
    // Dividing by dist is sound only above this limit; closer than that the direction between the
    // points is lost to rounding.
    if (dist > kTouching) {
        out.normal = (onSeg - onTri) / dist;
        out.depth = dist - radius - margin;
        out.onTerrain = onTri + out.normal * margin;
        return true;
    }
    // The segment itself reaches the face: push out along the face from its deepest end.
    const btScalar h0 = n.dot(p0 - a), h1 = n.dot(p1 - a);
    // The end with the lower signed height decides the depth: height -0.2, radius 0.5 and margin
    // 0.04 give -0.74. Its point is projected onto the face's plane and raised by the margin, so
    // it may lie outside the triangle itself.
    const btVector3& deep = h0 < h1 ? p0 : p1;
    const btScalar h = std::min(h0, h1);
    out.normal = n;
    out.depth = h - radius - margin;
    out.onTerrain = deep - n * (h - margin);
    return true;
}

// The terrain triangles under the capsule's box, each tested as it comes.
struct TriangleVisitor : btTriangleCallback {
    btVector3 p0, p1;
    btScalar radius = 0, margin = 0, threshold = 0;
    const btTransform* terrainPose = nullptr;
    btManifoldResult* result = nullptr;
    bool terrainIsB = true;

    // The heightfield calls this for each triangle it finds in the query box. Part and triangle
    // ids are set before the point is added, because the result copies them into the new point.
    void processTriangle(btVector3* tri, int partId, int triangleIndex) override {
        SegmentContact c;
        if (!Touch(p0, p1, radius, margin, tri, threshold, c)) return;
        const btVector3 normal = terrainPose->getBasis() * c.normal;
        const btVector3 onTerrain = *terrainPose * c.onTerrain;
        if (terrainIsB) {
            result->setShapeIdentifiersB(partId, triangleIndex);
            result->addContactPoint(normal, onTerrain, c.depth);
        } else {
            // The capsule is B: its point, and the normal from it toward the terrain.
            result->setShapeIdentifiersA(partId, triangleIndex);
            // Moving from the terrain's surface along the normal by the signed depth lands on the
            // capsule's surface, as Bullet expects the point on B and the normal pointing from B
            // to A.
            result->addContactPoint(-normal, onTerrain + normal * c.depth, c.depth);
        }
    }
};

// Lives as long as Bullet keeps the pair's algorithm. It either borrows the manifold given at
// construction or obtains one on the first collision, and ownsManifold_ records which.
class CapsuleTerrainAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                            const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                            bool swapped)
        : btActivatingCollisionAlgorithm(ci, w0, w1), manifold_(ci.m_manifold), swapped_(swapped) {}

    // Only a manifold obtained here is released; a borrowed one belongs to whoever passed it in.
    ~CapsuleTerrainAlgorithm() override {
        if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* capsuleWrap = swapped_ ? w1 : w0;
        const btCollisionObjectWrapper* terrainWrap = swapped_ ? w0 : w1;
        if (!manifold_) {
            manifold_ = m_dispatcher->getNewManifold(capsuleWrap->getCollisionObject(),
                                                     terrainWrap->getCollisionObject());
            ownsManifold_ = true;
        }
        result->setPersistentManifold(manifold_);
        const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
        const auto* terrain = static_cast<const btHeightfieldTerrainShape*>(terrainWrap->getCollisionShape());
        const btTransform& terrainPose = terrainWrap->getWorldTransform();
        // The capsule's segment in the terrain's frame.
        const btTransform toTerrain = terrainPose.inverseTimes(capsuleWrap->getWorldTransform());
        btVector3 axis(0, 0, 0);
        // Bullet's half height leaves out the caps, so the two ends are the centres of the cap
        // spheres.
        axis[capsule->getUpAxis()] = capsule->getHalfHeight();
        TriangleVisitor visit;
        visit.p0 = toTerrain * axis;
        visit.p1 = toTerrain * -axis;
        visit.radius = capsule->getRadius();
        visit.margin = terrain->getMargin();
        visit.threshold = manifold_->getContactBreakingThreshold();
        visit.terrainPose = &terrainPose;
        visit.result = result;
        // Points go in as the manifold orders its two objects, whichever order the pair came in.
        visit.terrainIsB = manifold_->getBody0() == capsuleWrap->getCollisionObject();
        // The segment's box is grown by radius and margin, so triangles reached only by the
        // rounded surface are visited too.
        const btVector3 reach(visit.radius + visit.margin, visit.radius + visit.margin,
                              visit.radius + visit.margin);
        btVector3 lo = visit.p0, hi = visit.p0;
        lo.setMin(visit.p1);
        hi.setMax(visit.p1);
        terrain->processAllTriangles(&visit, lo - reach, hi + reach);
        // Refreshing updates kept points for the current poses and drops those that have
        // separated. A borrowed manifold is not refreshed here.
        if (ownsManifold_) result->refreshContactPoints();
    }

    // A fraction of 1 reports no impact before the end of the step.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;  // fast bodies sweep through the world's own continuous test
    }

    // A borrowed manifold is left out, since it is not this algorithm's to report.
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ && ownsManifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
    bool ownsManifold_ = false;
    bool swapped_ = false;
};

}  // namespace

struct CapsuleTerrainContact::CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
        // The memory comes from the dispatcher, which also takes it back after Bullet runs the
        // destructor, so this object must not be deleted directly.
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleTerrainAlgorithm));
        return new (memory) CapsuleTerrainAlgorithm(ci, w0, w1, m_swapped);
    }
};

CapsuleTerrainContact::CapsuleTerrainContact()
    : straight_(std::make_unique<CreateFunc>()), swapped_(std::make_unique<CreateFunc>()) {
    // Bullet passes the wrappers in the order of the registered shape types; this flag tells the
    // algorithm that the terrain comes first.
    swapped_->m_swapped = true;
}

// Defined here because the unique_ptr members need the complete CreateFunc to destroy it.
CapsuleTerrainContact::~CapsuleTerrainContact() = default;

// The dispatcher keeps raw pointers to the creation functions, so this object must outlive their
// use or be switched off first. Pairs that already have an algorithm keep it until Bullet creates
// another.
void CapsuleTerrainContact::Use(btCollisionDispatcher& dispatcher, bool on) {
    if (on) {
        dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE,
                                               straight_.get());
        dispatcher.registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                               swapped_.get());
        return;
    }
    btCollisionConfiguration* config = dispatcher.getCollisionConfiguration();
    dispatcher.registerCollisionCreateFunc(
        CAPSULE_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE,
        config->getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE));
    dispatcher.registerCollisionCreateFunc(
        TERRAIN_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
        config->getCollisionAlgorithmCreateFunc(TERRAIN_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE));
}

}  // namespace pl::physics_detail

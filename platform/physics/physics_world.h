#pragma once
// The physics world: a Bullet world behind the engine's own API. It steps once per fixed step with
// exactly the world's fixed step (which the game changes at run time), picks up what the game did to
// transforms and fields since the last step, writes the bodies' new poses back, and delivers trigger
// and collision enter/stay/exit to the components of both objects after the step.
//
//   auto& physics = world.Service<pl::PhysicsWorld>();
//   pl::RaycastHit hit;
//   if (physics.Raycast(origin, pl::Vector3::down(), hit, 2.0f, groundMask)) ...
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world_service.h"
#include "platform/physics/collision.h"
#include "platform/physics/raycast_hit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;
class btTypedConstraint;
struct btOverlapFilterCallback;

namespace pl {

class Collider;
class Rigidbody;
class ConstantForce;
class Joint;
class Transform;
namespace physics_detail {
class CapsuleTerrainContact;
struct ColliderState;
struct BodyState;
struct PairFilter;
}  // namespace physics_detail

class PhysicsWorld : public WorldService {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    // What QueryTriggerInteraction::UseGlobal means: queries hit triggers unless this is off.
    bool queriesHitTriggers = true;
    // Solid contacts count as touching up to this gap (metres).
    float contactOffset = 0.01f;
    // Relative paths of assets (terrain heightmaps) are read under this folder only.
    std::string assetRoot;

    // Capsules on the terrain touch through the engine's own contact (on, the default) or Bullet's
    // generic one (off, for comparing the two). Pairs already touching are made anew.
    void UseOwnTerrainContact(bool on);
    bool ownTerrainContact() const { return ownTerrainContact_; }

    // The layer collision matrix: pairs of layers that neither collide nor trigger.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Queries. A direction need not be unit length. Colliders that contain the ray's origin are not
    // hit, as the engine's queries behave.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                 std::uint32_t layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 std::uint32_t layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = kInfinity,
                                       std::uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first hit between two points.
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                  std::uint32_t layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; colliders it overlaps at the start are not hit. `distance` is how
    // far the sphere travelled, `point` where it touched.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the volume, in the order they were added to the world.
    std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, std::uint32_t layerMask = kAllLayersMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quaternion::identity(),
                                      std::uint32_t layerMask = kAllLayersMask,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static constexpr std::uint32_t kAllLayersMask = 0xFFFFFFFFu;

    // Brings the simulation up to date with the transforms and fields now. Queries do this by
    // themselves once per frame and after each step; call it after moving things within a frame
    // when a query must see the move at once.
    void SyncTransforms();

    // While a contact call (OnTriggerEnter and its siblings) runs: the receiver's own collider of
    // that contact. A component on a body's object hears the contacts of the body's child colliders
    // too, and this tells them apart. None outside a contact call.
    Collider* contactSelf() const { return contactSelf_; }

    // Pairs touching after the last step (for tests and dumps).
    int touchingPairCount() const { return static_cast<int>(touching_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Hooks.
    void FixedStep(float dt) override;
    void OnComponentDestroyed(Component& c) override;

    // Called by the components as they are enabled and disabled.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddConstantForce(ConstantForce& cf);
    void RemoveConstantForce(ConstantForce& cf);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    // Joints holding bodies together in the last step (for tests and dumps).
    int jointCount() const { return static_cast<int>(joints_.size()); }
    // Quietly forgets a component that is being freed without being disabled (world teardown); a
    // body is also cleared from the pairs that still name it.
    void Forget(Collider& c);
    void Forget(Rigidbody& rb);

    // Internal: the pair rule the broadphase asks (bodies, triggers, layer matrix).
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;

private:
    enum class Phase { Enter, Stay, Exit };
    // Two colliders touching; `a` is the one added to the world first. Plain pointers: a collider
    // leaves this list before it is freed (Forget), a freed body is cleared from it, and nothing is
    // freed while contacts are delivered (destroys wait for the end of the frame).
    struct PairRecord {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;  // the bodies they moved with, caught when the pair was seen
        Rigidbody* bodyB = nullptr;
        bool trigger = false;
    };
    // A pair touching after the step, with both sides' view of a solid contact: `forA` is what A's
    // components receive (B's side), `forB` the reverse.
    struct Touch {
        std::uint64_t key = 0;
        physics_detail::ColliderState* a = nullptr;
        physics_detail::ColliderState* b = nullptr;
        bool trigger = false;
        Collision forA, forB;
    };
    // One contact to deliver; enter and stay of a solid pair point at the step's view of it.
    struct ContactEvent {
        Phase phase = Phase::Stay;
        PairRecord pair;
        const Touch* touch = nullptr;
    };

    // Sync (physics_world_sync.cpp).
    void SyncIfStale();
    void SyncBody(physics_detail::BodyState& b);
    void SyncCollider(physics_detail::ColliderState& c);
    void BuildCollider(physics_detail::ColliderState& c);
    void RemoveColliderObject(physics_detail::ColliderState& c);
    void RebuildCompound(physics_detail::BodyState& b);
    void AddBodyObject(physics_detail::BodyState& b);
    void RemoveBodyObject(physics_detail::BodyState& b);
    void ReaddAll();
    void WakeBodiesNear(const btCollisionObject& obj);
    physics_detail::BodyState* FindBodyFor(const Transform& t) const;
    void ApplyBodyInputs(physics_detail::BodyState& b, float dt);
    void WriteBack(physics_detail::BodyState& b);

    // Contacts (physics_world_contacts.cpp).
    void GatherContacts();
    void CollectManifoldTouches(std::vector<Touch>& now);
    void AddTouch(std::vector<Touch>& now, physics_detail::ColliderState& s0,
                  physics_detail::ColliderState& s1) const;
    void MergeTouches(std::vector<Touch>& now);
    void EndPairsOf(const physics_detail::ColliderState& c);
    void DropPairsOf(std::uint64_t id);
    void Deliver(const std::vector<ContactEvent>& events);
    void DeliverSide(const ContactEvent& e, Collider& self, Rigidbody* body, Collider& other,
                     const Collision* c);
    void DropBody(Rigidbody& rb);

    // Joints (physics_world_joints.cpp): made for one step at a time, so that a body can be rebuilt
    // or freed between steps without a constraint pointing at it.
    void AttachJoints();
    void DetachJoints();

    // Queries (physics_world_queries.cpp).
    bool CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* nearest, std::vector<RaycastHit>* all);
    bool HitsTriggers(QueryTriggerInteraction q) const;
    RaycastHit MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance) const;
    std::vector<Collider*> Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& rotation,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers);

    World& world_;
    Collider* contactSelf_ = nullptr;
    Vector3 gravity_{0, -9.81f, 0};
    std::array<std::uint32_t, 32> ignoredLayers_{};  // bit b of entry a: layers a and b never pair

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<physics_detail::PairFilter> pairFilter_;
    std::unique_ptr<physics_detail::CapsuleTerrainContact> capsuleTerrain_;
    bool ownTerrainContact_ = true;

    // In the order they were added; the simulation sees them in this order, so runs repeat exactly.
    std::vector<std::unique_ptr<physics_detail::ColliderState>> colliders_;
    std::vector<std::unique_ptr<physics_detail::BodyState>> bodies_;
    std::unordered_map<const Transform*, physics_detail::BodyState*> bodyByTransform_;
    std::vector<Ref<ConstantForce>> constantForces_;
    std::vector<Ref<Joint>> joints_;
    std::vector<std::unique_ptr<btTypedConstraint>> stepConstraints_;
    std::uint64_t nextId_ = 1;
    bool structureDirty_ = true;  // something was added, removed or re-parented
    bool readdAll_ = false;       // the layer matrix changed
    std::int64_t syncedFrame_ = -1, syncedStep_ = -1;

    std::vector<PairRecord> touching_;  // sorted by key
    // Buffers of the contact pass, kept between steps; a nested pass (a step from a callback) takes
    // empty ones.
    std::vector<ContactEvent> eventPool_;
    std::vector<Touch> touchPool_;
    std::vector<PairRecord> nextPool_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> orderPool_;
    std::vector<Component*> receiverPool_;
};

}  // namespace pl

#pragma once
// A rigid body: moves its object under gravity, forces and contacts, one fixed step at a time. Its
// colliders are those on its object and on children without a body of their own. The designer
// fields may be changed at any time; the physics world applies them before the next step.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

namespace physics_detail {
struct BodyState;
}

enum class ForceMode {
    Force = 0,           // newtons, over the step: scaled by step time and mass
    Acceleration = 5,    // m/s^2, over the step, whatever the mass
    Impulse = 1,         // N*s, at once: scaled by mass
    VelocityChange = 2,  // m/s, at once, whatever the mass
};

// Bits of Rigidbody::constraints.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
public:
    PL_COMPONENT(Rigidbody)
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  // moved only by its transform and MovePosition, pushes others
    int constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7;  // rad/s

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& t, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose at the next step: a kinematic body sweeps there and pushes what is in
    // the way; a dynamic one is placed there keeping its velocity.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // The body's pose (its object's world pose).
    Vector3 position() const;
    Quaternion rotation() const;

    // A body at rest sleeps until something touches it or the game moves it; setting a velocity, adding
    // a force or moving it always wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<Rigidbody>& t) {
        t.Field("mass", &Rigidbody::mass);
        t.Field("drag", &Rigidbody::drag);
        t.Field("angularDrag", &Rigidbody::angularDrag);
        t.Field("useGravity", &Rigidbody::useGravity);
        t.Field("isKinematic", &Rigidbody::isKinematic);
        t.Field("constraints", &Rigidbody::constraints);
        t.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
        t.Method("WakeUp", &Rigidbody::WakeUp);
        t.Method("Sleep", &Rigidbody::Sleep);
    }

private:
    friend class PhysicsWorld;
    physics_detail::BodyState* state_ = nullptr;
    // Held while the body is not simulated yet (or not any more).
    Vector3 velocity_, angularVelocity_;
    // Forces gathered since the last step, by how they apply.
    Vector3 forceSum_, accelerationSum_, impulseSum_, velocityChangeSum_;
    Vector3 torqueSum_, angularAccelerationSum_, angularImpulseSum_, angularVelocityChangeSum_;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool wantsSleep_ = false;
};

}  // namespace pl

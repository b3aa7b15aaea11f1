#pragma once
// The shared part of the two wall-walking controllers: a body that takes the surface under it as its
// "down", whatever way that surface faces. A ray along the body's own down finds the surface; the
// body's up eases toward that surface's normal (world up over nothing) and its rotation follows.
// Physics never turns the body. Nothing in the game uses them; a scene may attach them.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

class SurfaceWalker : public pl::Component {
public:
    float moveSpeed = 4;
    float turnSpeed = 90;  // degrees a second
    float lerpSpeed = 10;  // how fast the body's up follows the surface, per second
    float gravity = 10;
    float deltaGround = 0.02f;  // slack over the ground distance that still counts as grounded
    float jumpSpeed = 10;
    float jumpRange = 2;
    int groundLayer = 0;
    pl::Ref<pl::Transform> rayPosition;  // the forward ray's origin; the body's own when none

    pl::Vector3 myNormal = pl::Vector3::up();       // the body's up now
    pl::Vector3 surfaceNormal = pl::Vector3::up();  // the surface's under it
    float distGround = 0;                           // the box collider's half height minus its centre
    bool isGrounded = false;

    void Start() override;

protected:
    template <class T>
    static void RegisterWalker(pl::TypeBuilder<T>& t) {
        t.Field("moveSpeed", &T::moveSpeed);
        t.Field("turnSpeed", &T::turnSpeed);
        t.Field("lerpSpeed", &T::lerpSpeed);
        t.Field("gravity", &T::gravity);
        t.Field("deltaGround", &T::deltaGround);
        t.Field("jumpSpeed", &T::jumpSpeed);
        t.Field("jumpRange", &T::jumpRange);
        t.Field("groundLayer", &T::groundLayer);
        t.Field("rayPosition", &T::rayPosition);
        t.Field("isGrounded", &T::isGrounded);
    }
    pl::Rigidbody* body() const { return body_.get(); }
    pl::Vector3 RayOrigin() const { return rayPosition ? rayPosition->position() : transform().position(); }
    // A solid collider within `range` along `direction` from `origin`.
    bool SolidRay(const pl::Vector3& origin, const pl::Vector3& direction, float range, pl::RaycastHit& hit);
    // The ray along the body's down over half the jump range: grounded on the ground layer within
    // reach, and the surface normal it gives (world up over nothing).
    void ProbeGround();
    // The body's up eased toward the surface normal over dt, its rotation following.
    void AlignToSurface(float dt);

private:
    pl::Ref<pl::Rigidbody> body_;
};

/*
 * Each frame either walks the surface or, once a jump finds a wall, hands the body to a routine
 * that eases it over. The jumping flag keeps Update out while that routine runs, and the kinematic
 * flag switches off FixedUpdate's pull. Walking moves first and probes afterwards, so the body
 * aligns to the surface under its new place.
 */
#include "player/spider_movement.h"

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace {
constexpr float kWallJumpSeconds = 1;
constexpr float kWallClearance = 0.5f;  // over the ground distance, landing on a wall
}  // namespace

void SpiderMovement::FixedUpdate() {
    // Scaled by mass, so heavy and light bodies are pulled with the same acceleration.
    if (pl::Rigidbody* rb = body(); rb && !rb->isKinematic) rb->AddForce(-gravity * rb->mass * myNormal);
}

void SpiderMovement::Update() {
    if (jumping) return;
    const auto& input = world().Service<pl::Input>();
    const float dt = world().time().deltaTime();
    if (input.GetButtonDown("Jump")) {
        pl::RaycastHit wall;
        if (SolidRay(RayOrigin(), transform().forward(), jumpRange, wall)) {
            StartRoutine(JumpToWall(wall.point, wall.normal));
            return;
        }
        if (isGrounded && body()) body()->SetVelocity(body()->velocity() + myNormal * jumpSpeed);
    }
    transform().Rotate({0, input.GetAxis("Horizontal") * turnSpeed * dt, 0});
    transform().Translate({0, 0, input.GetAxis("Vertical") * moveSpeed * dt});
    ProbeGround();
    AlignToSurface(dt);
}

// Eased onto the wall over a second, kinematic meanwhile; then the wall is the ground.
pl::Routine SpiderMovement::JumpToWall(pl::Vector3 point, pl::Vector3 normal) {
    jumping = true;
    if (body()) body()->isKinematic = true;
    const pl::Vector3 fromPosition = transform().position();
    const pl::Quaternion fromRotation = transform().rotation();
    const pl::Vector3 toPosition = point + normal * (distGround + kWallClearance);
    pl::Vector3 forward = pl::Vector3::ProjectOnPlane(transform().forward(), normal);
    // Facing the wall head on leaves nothing of forward in its plane, so the old up becomes the
    // new heading.
    if (forward.sqrMagnitude() < 1e-8f) forward = pl::Vector3::ProjectOnPlane(transform().up(), normal);
    const pl::Quaternion toRotation = pl::Quaternion::LookRotation(forward, normal);
    for (float t = 0; t < 1;) {
        co_await pl::NextFrame{};
        t += world().time().deltaTime() / kWallJumpSeconds;
        transform().SetPosition(pl::Vector3::Lerp(fromPosition, toPosition, t));
        transform().SetRotation(pl::Quaternion::Slerp(fromRotation, toRotation, t));
    }
    // Set before Update resumes, so its first alignment doesn't start from the old up.
    myNormal = surfaceNormal = normal;
    if (body()) body()->isKinematic = false;
    jumping = false;
}

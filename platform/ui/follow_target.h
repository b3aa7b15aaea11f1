#pragma once
// Keeps an interface object over a world object: after the frame's updates (and the cameras'), its
// pivot is placed at the target's screen point through the game camera (the main camera when none is
// set). Off screen or behind the camera, the widget on the object is culled (kept, neither drawn nor
// hit) when `hideWhenOffScreen`. An empty target leaves the object where it is: game code treats a
// panel with no target as free.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class Camera;

class FollowTarget : public Component {
public:
    PL_COMPONENT(FollowTarget)

    Ref<Transform> target;
    Ref<Camera> gameCamera;
    Vector3 worldOffset;  // added to the target's position
    bool hideWhenOffScreen = true;

    bool isOnScreen() const { return onScreen_; }
    void SetTarget(Transform* t) { target = Ref<Transform>(t); }
    // Places the object now (LateUpdate does it each frame).
    void Follow();

    void LateUpdate() override { Follow(); }
    void OnDisable() override;

    static void Register(TypeBuilder<FollowTarget>& t);

private:
    void Cull(bool on);
    bool onScreen_ = false;
};

}  // namespace pl

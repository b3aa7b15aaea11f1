/*
 * Projects the target through the camera, moves the object to that screen point and culls the
 * widget when it should not show. Losing the target or being disabled lifts the cull, so no widget
 * stays hidden by a follower that has stopped.
 */
#include "platform/ui/follow_target.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/widget.h"

namespace pl {

void FollowTarget::Follow() {
    const Transform* t = target.get();
    if (!t) {
        onScreen_ = false;
        Cull(false);
        return;
    }
    Camera* cam = gameCamera.get();
    if (!cam) cam = Camera::main(world());
    // With no camera at all, position, onScreen_ and cull keep their last values.
    if (!cam) return;
    const Vector3 sp = cam->WorldToScreenPoint(t->position() + worldOffset);
    const auto& in = world().Service<Input>();
    onScreen_ = sp.z > 0 && sp.x >= 0 && sp.y >= 0 && sp.x <= static_cast<float>(in.screenWidth) &&
                sp.y <= static_cast<float>(in.screenHeight);
    // Behind the camera x and y give no usable place, so the object stays where it was.
    if (sp.z > 0) PlaceAtScreenPoint(transform(), {sp.x, sp.y});
    Cull(hideWhenOffScreen && !onScreen_);
}

void FollowTarget::Cull(bool on) {
    if (Widget* w = WidgetOf(gameObject())) w->SetCulled(on);
}

void FollowTarget::OnDisable() {
    Cull(false);
}

void FollowTarget::Register(TypeBuilder<FollowTarget>& t) {
    t.Field("target", &FollowTarget::target);
    t.Field("gameCamera", &FollowTarget::gameCamera);
    t.Field("worldOffset", &FollowTarget::worldOffset);
    t.Field("hideWhenOffScreen", &FollowTarget::hideWhenOffScreen);
    t.Method("Follow", &FollowTarget::Follow);
    // After the game's late updates, where the cameras move.
    t.ExecutionOrder(10000);
}

}  // namespace pl

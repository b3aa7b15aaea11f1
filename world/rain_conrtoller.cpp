/*
 * Follows the main camera horizontally from FixedUpdate. Start replaces a camera object set in the
 * scene only when a main camera exists; with neither, the effect stays where it is.
 */
#include "world/rain_conrtoller.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/media/camera.h"

void RainConrtoller::Start() {
    if (pl::Camera* camera = pl::Camera::main(world())) _Player = &camera->gameObject();
}

void RainConrtoller::FixedUpdate() {
    if (!_Player) return;
    const pl::Vector3 camera = _Player->transform().position();
    pl::Vector3 p = transform().position();
    p.x = camera.x;
    p.z = camera.z;
    transform().SetPosition(p);
}

void RainConrtoller::Register(pl::TypeBuilder<RainConrtoller>& t) {
    t.Field("_Player", &RainConrtoller::_Player);
}

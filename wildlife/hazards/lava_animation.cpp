/*
 * Scrolls a material's texture by an offset worked out afresh each frame.
 */
#include "wildlife/hazards/lava_animation.h"

#include "platform/core/world.h"

void LavaAnimation::Update() {
    const float t = world().time().time();
    // Taken from total time, not added up, so frame rate causes no drift: speed 0.1 at 30 s gives
    // 3.
    texture1UV = {t * texture1Speed.x, t * texture1Speed.y};
    if (myMat) myMat->SetTextureOffset(kTexture, texture1UV);
}

void LavaAnimation::Register(pl::TypeBuilder<LavaAnimation>& t) {
    t.Field("myMat", &LavaAnimation::myMat);
    t.Field("texture1Speed", &LavaAnimation::texture1Speed);
    t.Field("texture1UV", &LavaAnimation::texture1UV);
}

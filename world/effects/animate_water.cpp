/*
 * Start scales the six scroll speeds down once and notes the time; Update then sets each texture's
 * offset to its speed times the seconds since. Start has to run first, as Update uses both
 * results.
 */
#include "world/effects/animate_water.h"

#include "platform/core/world.h"

void AnimateWater::Start() {
    for (pl::Vector2* speed :
         {&texture1Speed, &texture2Speed, &bumpMap1Speed, &bumpMap2Speed, &distort1Speed, &distort2Speed})
        *speed = *speed / kSpeedDivider;
    startTime_ = world().time().time();
}

void AnimateWater::Update() {
    if (!myWaterMat) return;
    // Offsets come from the total time, not from adding up frames, so an uneven frame rate does
    // not make them drift.
    const float t = world().time().time() - startTime_;
    myWaterMat->SetTextureOffset("_Texture1", texture1Speed * t);
    myWaterMat->SetTextureOffset("_Texture2", texture2Speed * t);
    myWaterMat->SetTextureOffset("_BumpMap1", bumpMap1Speed * t);
    myWaterMat->SetTextureOffset("_BumpMap2", bumpMap2Speed * t);
    myWaterMat->SetTextureOffset("_DistortionMap1", distort1Speed * t);
    myWaterMat->SetTextureOffset("_DistortionMap2", distort2Speed * t);
}

void AnimateWater::Register(pl::TypeBuilder<AnimateWater>& t) {
    t.Field("myWaterMat", &AnimateWater::myWaterMat);
    t.Field("texture1Speed", &AnimateWater::texture1Speed);
    t.Field("texture2Speed", &AnimateWater::texture2Speed);
    t.Field("bumpMap1Speed", &AnimateWater::bumpMap1Speed);
    t.Field("bumpMap2Speed", &AnimateWater::bumpMap2Speed);
    t.Field("distort1Speed", &AnimateWater::distort1Speed);
    t.Field("distort2Speed", &AnimateWater::distort2Speed);
}

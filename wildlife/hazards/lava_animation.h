#pragma once
// The lava's flowing look: its detail texture slides with the game's time.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"

class LavaAnimation : public pl::Component {
public:
    PL_COMPONENT(LavaAnimation)
    static constexpr const char* kTexture = "_Detail2";

    pl::Ref<pl::Material> myMat;
    pl::Vector2 texture1Speed;  // texture units a second
    pl::Vector2 texture1UV;     // the offset last shown

    void Update() override;
    static void Register(pl::TypeBuilder<LavaAnimation>& t);
};

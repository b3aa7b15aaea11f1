#pragma once
// Moves its renderer's main texture by a fixed step every frame (so the scroll follows the frame
// rate, as the designers tuned it).
#include "platform/core/component.h"

class RunTexture : public pl::Component {
public:
    PL_COMPONENT(RunTexture)

    float offsetSpeedX = 0;
    float offsetSpeed = 0;

    void Update() override;

    static void Register(pl::TypeBuilder<RunTexture>& t) {
        t.Field("offsetSpeedX", &RunTexture::offsetSpeedX);
        t.Field("offsetSpeed", &RunTexture::offsetSpeed);
    }
};

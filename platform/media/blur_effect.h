#pragma once
// The screen blur that the lowest quality level turns off.
#include "platform/core/component.h"

namespace pl {

class BlurEffect : public Component {
public:
    PL_COMPONENT(BlurEffect)

    float blurSize = 1;
    int iterations = 2;

    static void Register(TypeBuilder<BlurEffect>& t) {
        t.Field("blurSize", &BlurEffect::blurSize);
        t.Field("iterations", &BlurEffect::iterations);
    }
};

}  // namespace pl

#pragma once
// Shakes a camera: each Shake(amount, duration) is recorded and fades linearly to nothing over its
// duration, on real time (a shake during slow motion lasts as long as any other). The strongest
// live shake gives the current amount and a wobble offset that a view would add to the camera;
// the transform itself is left to the camera's own controller.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

struct ShakeRecord {
    float amount = 0;
    float duration = 0;
    double time = 0;  // real seconds when it started
};

class CameraShake : public Component {
public:
    PL_COMPONENT(CameraShake)

    float defaultAmount = 0.2f;
    float defaultDuration = 0.3f;

    void Shake(float amount, float duration);
    void Shake() { Shake(defaultAmount, defaultDuration); }
    float currentAmount() const;
    bool isShaking() const { return currentAmount() > 0; }
    Vector3 offset() const;
    // The most recent shakes, oldest first (bounded; `shakeCount` counts all).
    const std::vector<ShakeRecord>& shakes() const { return shakes_; }
    std::int64_t shakeCount() const { return shakeCount_; }

    static void Register(TypeBuilder<CameraShake>& t) {
        t.Field("defaultAmount", &CameraShake::defaultAmount);
        t.Field("defaultDuration", &CameraShake::defaultDuration);
        t.Method("Shake", static_cast<void (CameraShake::*)()>(&CameraShake::Shake));
    }

private:
    std::vector<ShakeRecord> shakes_;
    std::int64_t shakeCount_ = 0;
};

}  // namespace pl

#include "platform/media/render_settings.h"

#include <cmath>

namespace pl {

float RenderSettings::FogAmount(float distance) const {
    if (!fog) return 0;
    switch (fogMode) {
        case FogMode::Linear:
            // The underwater view sets start -10 and end 40: a start before the camera is allowed.
            if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 1.0f : 0.0f;
            return Mathf::Clamp01((distance - fogStartDistance) / (fogEndDistance - fogStartDistance));
        case FogMode::Exponential:
            return 1.0f - std::exp(-fogDensity * distance);
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            return 1.0f - std::exp(-d * d);
        }
    }
    return 0;
}

}  // namespace pl

#include "world/volume_glide.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kGlideStep = 0.01f;
}  // namespace

pl::Routine GlideVolume(pl::Ref<pl::AudioSource> source, float target, float stepSeconds, GlideEnd end) {
    if (!source) co_return;
    // Outside 0..1 the volume could never get there and the glide would run for ever.
    target = std::isfinite(target) ? std::clamp(target, 0.0f, 1.0f) : 0.0f;
    stepSeconds = std::isfinite(stepSeconds) ? std::max(stepSeconds, 0.0f) : 0.0f;
    const bool falling = source->volume() > target;
    if (falling) {
        while (source && source->volume() > target) {
            source->SetVolume(source->volume() - kGlideStep);
            co_await pl::WaitForSeconds{stepSeconds};
        }
    } else {
        while (source && source->volume() < target) {
            source->SetVolume(source->volume() + kGlideStep);
            co_await pl::WaitForSeconds{stepSeconds};
        }
    }
    // A fall to silence ends the loop, also when it was silent already.
    if (source && end == GlideEnd::StopAfterFall && (falling || target <= 0)) source->Stop();
}

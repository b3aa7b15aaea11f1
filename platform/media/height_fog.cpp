/*
 * Each setter updates the value and the custom flag before refreshing; alphas are clamped, so 1.5
 * is stored as 1.
 */
#include "platform/media/height_fog.h"

namespace pl {

void HeightFog::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
    custom_ = true;
    RefreshMaterial();
}

void HeightFog::SetSkyAlpha(float a) {
    skyAlpha_ = Mathf::Clamp01(a);
    custom_ = true;
    RefreshMaterial();
}

void HeightFog::SetProfile(const std::string& profile) {
    profile_ = profile;
    custom_ = false;
    RefreshMaterial();
}

}  // namespace pl

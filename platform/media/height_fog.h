#pragma once
// The ground (height) fog: on or off, an alpha and a sky alpha, and a named profile. Changing an
// alpha marks the preset as custom and asks the fog to refresh its material; the refreshes are
// counted for readers.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class HeightFog : public Component {
public:
    PL_COMPONENT(HeightFog)

    Color fogColor{0.7f, 0.75f, 0.8f, 1};
    float fogHeight = 10;
    float density = 0.05f;

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    float skyAlpha() const { return skyAlpha_; }
    void SetSkyAlpha(float a);
    const std::string& profile() const { return profile_; }
    // A new profile is a preset again.
    void SetProfile(const std::string& profile);
    bool presetIsCustom() const { return custom_; }
    void RefreshMaterial() { ++refreshes_; }
    int refreshCount() const { return refreshes_; }

    static void Register(TypeBuilder<HeightFog>& t) {
        t.Field("alpha", &HeightFog::alpha_);
        t.Field("skyAlpha", &HeightFog::skyAlpha_);
        t.Field("profile", &HeightFog::profile_);
        t.Field("fogColor", &HeightFog::fogColor);
        t.Field("fogHeight", &HeightFog::fogHeight);
        t.Field("density", &HeightFog::density);
        t.Method("SetAlpha", &HeightFog::SetAlpha);
        t.Method("SetSkyAlpha", &HeightFog::SetSkyAlpha);
        t.Method("RefreshMaterial", &HeightFog::RefreshMaterial);
    }

private:
    float alpha_ = 1;
    float skyAlpha_ = 1;
    std::string profile_;
    bool custom_ = false;
    int refreshes_ = 0;
};

}  // namespace pl

#pragma once
// The scene's render settings: distance fog, ambient light and the skybox tint. Held by the
// MediaWorld; a scene's MediaSettings component sets them when it loads.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/text_enum.h"

namespace pl {

enum class FogMode { Linear, Exponential, ExponentialSquared };

template <>
struct EnumNames<FogMode> {
    static constexpr std::array<std::pair<FogMode, std::string_view>, 3> values{
        {{FogMode::Linear, "linear"},
         {FogMode::Exponential, "exponential"},
         {FogMode::ExponentialSquared, "exponentialSquared"}}};
};
template <>
struct FieldCodec<FogMode> : TextEnumCodec<FogMode> {};

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float ambientIntensity = 1;
    Color skyboxTint{0.5f, 0.5f, 0.5f, 1};
    float skyboxExposure = 1;

    // How much fog covers a point at `distance` from the camera (0 none .. 1 all), as the fog mode
    // computes it; 0 while the fog is off.
    float FogAmount(float distance) const;

    static void Describe(RecordBuilder<RenderSettings>& r) {
        r.Field("fog", &RenderSettings::fog);
        r.Field("fogColor", &RenderSettings::fogColor);
        r.Field("fogMode", &RenderSettings::fogMode);
        r.Field("fogDensity", &RenderSettings::fogDensity);
        r.Field("fogStartDistance", &RenderSettings::fogStartDistance);
        r.Field("fogEndDistance", &RenderSettings::fogEndDistance);
        r.Field("ambientLight", &RenderSettings::ambientLight);
        r.Field("ambientIntensity", &RenderSettings::ambientIntensity);
        r.Field("skyboxTint", &RenderSettings::skyboxTint);
        r.Field("skyboxExposure", &RenderSettings::skyboxExposure);
    }
};

}  // namespace pl

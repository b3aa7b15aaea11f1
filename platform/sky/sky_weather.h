#pragma once
// The day-night sky's weather settings: an atmosphere and a cloud level that the game's weather sets,
// and the plain values they stand for (brightness, fog density, cloud coverage, density and tint),
// which fade from where they are to the new targets over `fadeTime` seconds of scaled time. The sky
// reads the faded values when it refreshes its lighting.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/text_enum.h"

namespace pl {

enum class SkyAtmosphere { Clear, Storm, Dust, Fog };
enum class SkyClouds { None, Few, Scattered, Broken, Overcast };

template <>
struct EnumNames<SkyAtmosphere> {
    static constexpr std::array<std::pair<SkyAtmosphere, std::string_view>, 4> values{{
        {SkyAtmosphere::Clear, "clear"},
        {SkyAtmosphere::Storm, "storm"},
        {SkyAtmosphere::Dust, "dust"},
        {SkyAtmosphere::Fog, "fog"},
    }};
};
template <>
struct FieldCodec<SkyAtmosphere> : TextEnumCodec<SkyAtmosphere> {};

template <>
struct EnumNames<SkyClouds> {
    static constexpr std::array<std::pair<SkyClouds, std::string_view>, 5> values{{
        {SkyClouds::None, "none"},
        {SkyClouds::Few, "few"},
        {SkyClouds::Scattered, "scattered"},
        {SkyClouds::Broken, "broken"},
        {SkyClouds::Overcast, "overcast"},
    }};
};
template <>
struct FieldCodec<SkyClouds> : TextEnumCodec<SkyClouds> {};

// What one atmosphere does to the sky.
struct SkyAtmosphereProfile {
    float brightness = 1;       // multiplies the sun and the ambient light
    float fogDensity = 0.002f;  // the scene fog's density
    Color cloudTint = Color::white();
    static void Describe(RecordBuilder<SkyAtmosphereProfile>& r) {
        r.Field("brightness", &SkyAtmosphereProfile::brightness);
        r.Field("fogDensity", &SkyAtmosphereProfile::fogDensity);
        r.Field("cloudTint", &SkyAtmosphereProfile::cloudTint);
    }
};

// What one cloud level looks like.
struct SkyCloudProfile {
    float coverage = 0;  // 0..1 of the sky
    float density = 0;   // 0..1 opacity of a cloud
    static void Describe(RecordBuilder<SkyCloudProfile>& r) {
        r.Field("coverage", &SkyCloudProfile::coverage);
        r.Field("density", &SkyCloudProfile::density);
    }
};

// The values in effect.
struct SkyWeatherValues {
    float brightness = 1;
    float fogDensity = 0;
    float cloudCoverage = 0;
    float cloudDensity = 0;
    Color cloudTint = Color::white();
    bool operator==(const SkyWeatherValues&) const = default;
};

class SkyWeather : public Component {
public:
    PL_COMPONENT(SkyWeather)

    // Set by the game's weather; a change starts a fade at the next update (or at once through the
    // setters).
    float fadeTime = 10;  // seconds; 0 or less switches at once
    SkyAtmosphere atmosphere = SkyAtmosphere::Clear;
    SkyClouds clouds = SkyClouds::Scattered;
    // Designer tables, one entry per atmosphere and per cloud level, in the enums' order.
    std::array<SkyAtmosphereProfile, 4> atmospheres{{
        {1.0f, 0.002f, Color::white()},
        {0.55f, 0.012f, Color(0.45f, 0.47f, 0.5f)},
        {0.8f, 0.02f, Color(0.85f, 0.75f, 0.6f)},
        {0.8f, 0.035f, Color(0.8f, 0.8f, 0.82f)},
    }};
    std::array<SkyCloudProfile, 5> cloudLevels{{
        {0.0f, 0.0f},
        {0.15f, 0.5f},
        {0.35f, 0.6f},
        {0.6f, 0.75f},
        {0.95f, 0.9f},
    }};

    void SetAtmosphere(SkyAtmosphere a);
    void SetClouds(SkyClouds c);

    const SkyWeatherValues& values() const { return current_; }
    // Where the running fade goes (the current values when none runs).
    const SkyWeatherValues& target() const { return to_; }
    bool fading() const { return fading_; }

    void Awake() override;
    void Update() override;

    static void Register(TypeBuilder<SkyWeather>& t);

private:
    SkyWeatherValues TargetValues() const;
    void Retarget();
    void Step(float dt);

    SkyWeatherValues from_, to_, current_;
    SkyAtmosphere shownAtmosphere_ = SkyAtmosphere::Clear;
    SkyClouds shownClouds_ = SkyClouds::Scattered;
    float elapsed_ = 0;
    bool fading_ = false;
};

}  // namespace pl

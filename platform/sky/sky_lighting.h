#pragma once
// The day-night sky's colour sets and the lighting it works out from them.
#include "platform/core/field_codec.h"
#include "platform/sky/gradient.h"

namespace pl {

// One parameter set (day or night): gradients keyed over the day, 0 = midnight, 0.5 = noon.
struct SkyColorSet {
    Gradient skyColor;
    Gradient equatorColor;
    Gradient groundColor;
    Gradient cloudColor;
    Gradient fogColor;
    Gradient ambientColor;
    Gradient lightColor;
    float lightIntensity = 1;

    static void Describe(RecordBuilder<SkyColorSet>& r) {
        r.Field("skyColor", &SkyColorSet::skyColor);
        r.Field("equatorColor", &SkyColorSet::equatorColor);
        r.Field("groundColor", &SkyColorSet::groundColor);
        r.Field("cloudColor", &SkyColorSet::cloudColor);
        r.Field("fogColor", &SkyColorSet::fogColor);
        r.Field("ambientColor", &SkyColorSet::ambientColor);
        r.Field("lightColor", &SkyColorSet::lightColor);
        r.Field("lightIntensity", &SkyColorSet::lightIntensity);
    }
};

// What the last refreshes worked out. Celestials: sky, equator, ground, cloud and light; ambient:
// the ambient colour; fog: its colour and density.
struct SkyLighting {
    Color skyColor = Color::white();
    Color equatorColor = Color::white();
    Color groundColor = Color::white();
    Color cloudColor = Color::white();
    Color lightColor = Color::white();
    float lightIntensity = 1;
    Color ambientColor = Color::white();
    Color fogColor = Color::white();
    float fogDensity = 0;
};

}  // namespace pl

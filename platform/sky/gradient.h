#pragma once
// A colour gradient: colour keys and alpha keys placed over 0..1. The sky keys its colours over the
// day (0 = midnight, 0.5 = noon); the game also builds gradients of its own (the sun colour blend).
// A new gradient is white and opaque from 0 to 1, like the engine's default.
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace pl {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
    static void Describe(RecordBuilder<GradientColorKey>& r) {
        r.Field("color", &GradientColorKey::color);
        r.Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
    static void Describe(RecordBuilder<GradientAlphaKey>& r) {
        r.Field("alpha", &GradientAlphaKey::alpha);
        r.Field("time", &GradientAlphaKey::time);
    }
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    // Linear between the keys around t (clamped to 0..1); before the first key its value, after the
    // last key its value. Keys may come in any order. No colour keys reads white, no alpha keys 1.
    Color Evaluate(float t) const;
    // A gradient of one colour.
    static Gradient Solid(const Color& c);

    bool operator==(const Gradient&) const = default;
    static void Describe(RecordBuilder<Gradient>& r) {
        r.Field("colorKeys", &Gradient::colorKeys);
        r.Field("alphaKeys", &Gradient::alphaKeys);
    }
};

}  // namespace pl

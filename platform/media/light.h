/*
 * Holds a light's settings as plain data, with no behaviour of its own. Each enum gets a table
 * pairing its values with text, and a field codec built on TextEnumCodec, so that Register can
 * expose the enum members like the other fields.
 */
#pragma once
// A light: kind, colour, intensity, range and how it casts shadows (the shadow setting switches the
// sun between soft and none).
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/text_enum.h"

namespace pl {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
    // A new enumerator needs its own pair here and a larger array size, or it has no text.
    static constexpr std::array<std::pair<LightType, std::string_view>, 3> values{
        {{LightType::Directional, "directional"}, {LightType::Point, "point"}, {LightType::Spot, "spot"}}};
};
// This specialisation has to be declared before Register first uses a field of the type.
template <>
struct FieldCodec<LightType> : TextEnumCodec<LightType> {};

template <>
struct EnumNames<LightShadows> {
    static constexpr std::array<std::pair<LightShadows, std::string_view>, 3> values{
        {{LightShadows::None, "none"}, {LightShadows::Hard, "hard"}, {LightShadows::Soft, "soft"}}};
};
template <>
struct FieldCodec<LightShadows> : TextEnumCodec<LightShadows> {};

class Light : public Component {
public:
    PL_COMPONENT(Light)

    LightType lightType = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

    static void Register(TypeBuilder<Light>& t) {
        // The registered key is "type", not the member's name.
        t.Field("type", &Light::lightType);
        t.Field("color", &Light::color);
        t.Field("intensity", &Light::intensity);
        t.Field("range", &Light::range);
        t.Field("spotAngle", &Light::spotAngle);
        t.Field("shadows", &Light::shadows);
        t.Field("shadowStrength", &Light::shadowStrength);
    }
};

}  // namespace pl

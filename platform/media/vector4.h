#pragma once
// Four floats: shader vector parameters ("_PuddleParams" = (3, wetness, 0, 0)).
#include "platform/core/field_codec.h"

namespace pl {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4&) const = default;
};

template <>
struct FieldCodec<Vector4> : FloatsCodec<Vector4, 4> {};

}  // namespace pl

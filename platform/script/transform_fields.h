#pragma once
// An object's Transform as scripts read and set it: `dump field Player Transform position`,
// `set Player Transform localEulerAngles [0, 90, 0]`. The Transform is part of every object, not a
// registered component, so its fields are listed here, written as scene files write vectors and
// rotations (a rotation as Euler angles in degrees).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"

namespace pl {

class Transform;

struct TransformField {
    const char* name;
    const char* help;
    Json (*get)(const Transform&);
    // Null for the fields that can only be read (lossyScale, forward, ...).
    void (*set)(Transform&, const Json&, FieldLoadContext&);
};

inline constexpr std::string_view kTransformType = "Transform";

const std::vector<TransformField>& TransformFields();
const TransformField* FindTransformField(std::string_view name);
// "position, localPosition, ..." for messages and help.
std::string TransformFieldNames();

}  // namespace pl

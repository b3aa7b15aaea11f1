#pragma once
// The trait vocabulary of the relationship model and the bounds every trait value keeps.
#include <cmath>
#include <optional>

namespace pl {

// Personality traits of a faction, by trait ID.
namespace PersonalityTrait {
inline constexpr int Loyalty = 0;
inline constexpr int Courage = 1;
inline constexpr int Cunning = 2;
inline constexpr int Kindness = 3;
inline constexpr int Sociability = 4;
}  // namespace PersonalityTrait

// Relationship traits of a judge about a subject, by trait ID.
namespace RelationshipTrait {
inline constexpr int Affinity = 0;
inline constexpr int Trust = 1;
inline constexpr int Maturity = 2;
}  // namespace RelationshipTrait

inline constexpr float kTraitMin = 0.0f;
inline constexpr float kTraitMax = 100.0f;

// A trait value kept within bounds; nothing for a value that is not a number at all.
inline std::optional<float> BoundedTrait(float value) {
    if (std::isnan(value)) return std::nullopt;
    return value < kTraitMin ? kTraitMin : (value > kTraitMax ? kTraitMax : value);
}

}  // namespace pl

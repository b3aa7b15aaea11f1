/*
 * Works out one bite as a chain of steps, each fed the whole-point result of the one before, so
 * their order can change the total. The critical hit comes first, then the bonuses for skills, low
 * health and tracking. Nothing is stored: poison and the end of tracking go back in BiteOutcome
 * for the caller to apply.
 */
#include "player/bite_damage.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kBaseCritChance = 0.05;
constexpr double kKeenCritFactor = 1.1;  // skill tree 1 at level 4
constexpr int kKeenCritLevel = 4;
constexpr int kCritMultiplier = 3;
constexpr double kTree1Bonus = 1.05;
constexpr int kFangsLevel = 9;
constexpr double kFangsBonus = 1.3;
constexpr int kDesperateLevel = 7;
constexpr double kDesperateBonus = 1.2;
constexpr double kDesperateHealth = 0.5;
constexpr int kTrackingLevel = 7;
constexpr double kTrackingBonus = 2;
}  // namespace

int ScaleDamage(int amount, double factor) {
    const double v = std::trunc(double(amount) * factor);
    // Both tests are negated so that NaN is caught here and never reaches the cast.
    if (!(v < double(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    if (!(v > double(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    return int(v);
}

BiteOutcome BiteDamage(const BiteStats& s, float critDraw) {
    BiteOutcome out;
    // For example 7 points, critical, level 9, fangs active, health 0.4: 21, 22, 28, then 33. A
    // single product, 34.398, would give 34.
    int d = s.attackDamage;
    const double f = s.tree1Level >= kKeenCritLevel ? kKeenCritFactor : 1.0;
    // Computed in float, as the draw is, so 0.055 at level 4 compares as the designers set it.
    const float chance = float(f) * s.critChanceModifier * float(kBaseCritChance);
    out.isCrit = critDraw < chance || s.forceCrit;
    if (out.isCrit) d = ScaleDamage(d, kCritMultiplier);
    if (s.tree1Level >= 1) d = ScaleDamage(d, kTree1Bonus);
    if (s.tree1Level >= kFangsLevel) {
        if (s.sharpFangsActive) d = ScaleDamage(d, kFangsBonus);
        // Level 9 poisons even while the fangs ability is inactive.
        out.poisons = true;
    }
    if (s.tree1Level >= kDesperateLevel && s.healthPercentage < kDesperateHealth)
        d = ScaleDamage(d, kDesperateBonus);
    if (s.isTracking) {
        // Tracking ends with the bite even below level 7, where it adds no damage.
        out.endsTracking = true;
        if (s.tree2Level >= kTrackingLevel) d = ScaleDamage(d, kTrackingBonus);
    }
    if (s.bossPower0) out.poisons = true;
    out.damage = d;
    return out;
}

// The bite's damage: each bonus truncates at once, critical draws at the edges of their chance.
#include "player/bite_damage.h"

#include <gtest/gtest.h>

namespace {

// Feeds BiteDamage hand-built stats and an explicit critical draw, so each result is repeatable
// without a random source. A table covers the damage bonuses, the forced critical and the two ways
// to poison. Later tests probe draws just either side of the critical chance and an attack too
// large for an int. The draw of 0.9 lies far above both chances tested, so a critical seen with it
// comes from forceCrit.
constexpr float kNoCrit = 0.9f;

TEST(BiteDamageTest, BonusesTruncateOneByOne) {
    struct Case {
        const char* what;
        BiteStats stats;
        float draw;
        int damage;
        bool crit;
        bool poisons;
    };
    // Both fang bonuses stack here: 7 * 1.3 = 9.1 becomes 9, then 9 * 1.2 = 10.8 becomes 10.
    BiteStats fangs{.attackDamage = 7, .tree1Level = 9, .sharpFangsActive = true, .healthPercentage = 0.4f};
    // Shows that truncation happens between steps: 10 tripled is 30, 30 * 1.05 = 31.5 becomes 31,
    // and doubling gives 62. Truncating only at the end would give 63. It is not const because the
    // test lowers tree2Level later.
    BiteStats tracked{
        .attackDamage = 10, .forceCrit = true, .tree1Level = 1, .tree2Level = 7, .isTracking = true};
    const Case cases[] = {
        {"plain", {.attackDamage = 7}, kNoCrit, 7, false, false},
        {"tree 1 at 1: 7.35", {.attackDamage = 7, .tree1Level = 1}, kNoCrit, 7, false, false},
        {"fangs at full health: 9.1",
         {.attackDamage = 7, .tree1Level = 9, .sharpFangsActive = true},
         kNoCrit,
         9,
         false,
         true},
        {"fangs below half health: 10.8", fangs, kNoCrit, 10, false, true},
        {"tree 1 at 9 without fangs still poisons",
         {.attackDamage = 7, .tree1Level = 9},
         kNoCrit,
         7,
         false,
         true},
        {"forced crit", {.attackDamage = 10, .forceCrit = true}, kNoCrit, 30, true, false},
        {"forced crit, tree 1 at 1: 31.5",
         {.attackDamage = 10, .forceCrit = true, .tree1Level = 1},
         kNoCrit,
         31,
         true,
         false},
        {"tracking with tree 2 at 7 doubles", tracked, kNoCrit, 62, true, false},
        {"the first boss power poisons", {.attackDamage = 7, .bossPower0 = true}, kNoCrit, 7, false, true},
    };
    for (const Case& c : cases) {
        const BiteOutcome out = BiteDamage(c.stats, c.draw);
        EXPECT_EQ(out.damage, c.damage) << c.what;
        EXPECT_EQ(out.isCrit, c.crit) << c.what;
        EXPECT_EQ(out.poisons, c.poisons) << c.what;
    }
    EXPECT_TRUE(BiteDamage(tracked, kNoCrit).endsTracking);
    tracked.tree2Level = 6;
    EXPECT_EQ(BiteDamage(tracked, kNoCrit).damage, 31) << "tracking below level 7 only ends";
    EXPECT_TRUE(BiteDamage(tracked, kNoCrit).endsTracking);
}

TEST(BiteDamageTest, CriticalChanceIsFivePercentAndFiveAndAHalfFromTree1Level4) {
    const BiteStats base{.attackDamage = 4};
    EXPECT_TRUE(BiteDamage(base, 0.049f).isCrit);
    // A draw equal to the chance is no critical, so the comparison is strict.
    EXPECT_FALSE(BiteDamage(base, 0.05f).isCrit);
    EXPECT_EQ(BiteDamage(base, 0.049f).damage, 12);
    const BiteStats keen{.attackDamage = 4, .tree1Level = 4};
    EXPECT_TRUE(BiteDamage(keen, 0.054f).isCrit);
    EXPECT_FALSE(BiteDamage(keen, 0.056f).isCrit);
}

TEST(BiteDamageTest, HugeAttacksSaturateInsteadOfWrapping) {
    // Tripled, this is 3,000,000,000, beyond the int maximum of 2,147,483,647.
    const BiteOutcome out = BiteDamage({.attackDamage = 1'000'000'000, .forceCrit = true}, kNoCrit);
    EXPECT_EQ(out.damage, std::numeric_limits<int>::max());
}

}  // namespace

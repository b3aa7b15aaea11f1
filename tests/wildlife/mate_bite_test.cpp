// A hunting animal biting a pack member: the member's health falls by the reduced bite, and once
// it is down the animal turns to the closest member still standing.
#include <gtest/gtest.h>

#include <string>

#include "tests/wildlife/combat_test_world.h"

namespace {

TEST(MateBiteTest, ADownedMemberIsLeftForTheNextClosest) {
    wildtest::CombatWorld w;
    SimManager& s = w.sim();
    EnemyAggressiveScript& wolf = w.wolf();
    auto member = [&](int spot, float x) -> pl::GameObject& {
        pl::GameObject& go = w.world.CreateObject("Member" + std::to_string(spot));
        go.SetTag("Mate");
        go.transform().SetPosition({x, 0, 1});
        const auto k = size_t(spot);
        s.mateAnimals[k] = &go;
        s.mateCurrentLevel[k] = 10;
        s.mateIsFollowing[k] = true;
        s.mateMaxHealth[k] = 200;
        s.mateCurrentHealth[k] = 12;
        return go;
    };
    pl::GameObject& bitten = member(0, 1);
    pl::GameObject& next = member(3, 4);
    wolf.SetNewTarget(&bitten.transform());
    wolf.mateTargetIndex = 0;
    wolf.playerDistance = EnemyAggressiveScript::Distance::close;
    wolf.curAttackDamage = 5;

    wolf.AttackHitCheck();
    EXPECT_EQ(s.mateCurrentHealth[0], 7);
    EXPECT_EQ(wolf.targetTransform.get(), &bitten.transform());
    wolf.AttackHitCheck();
    wolf.AttackHitCheck();
    EXPECT_EQ(s.mateCurrentHealth[0], -3);
    EXPECT_FALSE(s.mateAliveStatus[0]);
    EXPECT_EQ(wolf.targetTransform.get(), &next.transform());
}

}  // namespace

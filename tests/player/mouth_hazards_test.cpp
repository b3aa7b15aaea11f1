// The mouth on the arena's creatures: five bites kill the tentacle monster; a touched obelisk
// stays as it is.
#include <gtest/gtest.h>

#include "tests/player/detector_test_world.h"
#include "wildlife/hazards/obelisk_controller.h"
#include "wildlife/hazards/tentacle_monster_controller.h"

namespace {

// Calls the mouth's trigger handler directly with each creature's collider, so no physics step
// decides the contact. Both creatures meet the same mouth component, and their own fields show
// what the touch did.
TEST(MouthHazardsTest, FiveBitesKillTheTentacleMonsterAndATouchedObeliskStaysAsItIs) {
    playertest::DetectorWorld w;
    auto* mouth = &w.world.CreateObject("BiteDetector", w.world.Find("Player"));
    mouth->SetTag("BiteDetector");
    auto& bite = mouth->AddComponent<PlayerAttackDetectScript>();
    bite.playerScript = &w.p();

    pl::GameObject& body = w.Food("TentacleMonster");
    auto& tentacle = body.AddComponent<TentacleMonsterController>();
    tentacle.StartFighting();
    // Four bites leave health at 1 and the fifth is made outside the loop, so both sides of the
    // kill are checked.
    for (int i = 0; i < 4; ++i) bite.OnTriggerEnter(w.ColliderOf(body));
    EXPECT_EQ(tentacle.curHealth, 1);
    EXPECT_FALSE(tentacle.isDead);
    bite.OnTriggerEnter(w.ColliderOf(body));
    EXPECT_TRUE(tentacle.isDead);

    pl::GameObject& stone = w.Food("Obelisk");
    auto& obelisk = stone.AddComponent<ObeliskController>();
    // A preset index of 2 would expose a touch that changed it.
    obelisk.myIndex = 2;
    bite.OnTriggerEnter(w.ColliderOf(stone));
    EXPECT_FALSE(obelisk.isActive);
    EXPECT_EQ(obelisk.myIndex, 2);
}

}  // namespace

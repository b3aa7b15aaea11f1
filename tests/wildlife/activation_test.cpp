// What a full meter does, by behaviour type: the aggressive animal hunts, the bondable neutral one
// offers a bond, the evasive one flees with its group; critters skip the meter.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;

// A loud player right beside the animal fills the meter with one check.
void Rouse(WildWorld& w, const std::string& animal) {
    w.Approach(animal, 6, 5);
}

TEST(ActivationTest, AggressiveHuntsUnlessTheSecondAbilityIsHighEnough) {
    struct Case {
        int ability2Level;
        bool hunts;
    };
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{7, false}}) {
        WildWorld w;
        w.player().ability2Level = c.ability2Level;
        EnemyBehaviorController& wolf = w.Animal("Wolf");
        Rouse(w, "Wolf");
        SCOPED_TRACE(testing::Message() << "ability 2 at " << c.ability2Level);
        ASSERT_TRUE(w.Meter(0).animalActivated);
        EXPECT_EQ(WildWorld::Hunting(wolf), c.hunts);
        EXPECT_EQ(WildWorld::Wandering(wolf), !c.hunts);
        EXPECT_FALSE(WildWorld::Fleeing(wolf));
        EXPECT_FALSE(wolf.myLookIK->enabled());
        if (c.hunts) {
            EXPECT_EQ(wolf.myIdleBehavior->swimSpeed, EnemyIdleBehavior::Speed::still);
        }
    }
}

TEST(ActivationTest, OnlyTheBondableNeutralSpeciesOffersABond) {
    for (int species : {0, 1}) {
        WildWorld w;
        EnemyBehaviorController& spider = w.Animal("Spider");
        spider.enemyIndex = species;
        Rouse(w, "Spider");
        SCOPED_TRACE(testing::Message() << "species " << species);
        ASSERT_TRUE(w.Meter(0).animalActivated);
        const bool offers = species == 0;
        EXPECT_EQ(w.sim().curInteractEnemy.get(), offers ? &spider : nullptr);
        EXPECT_EQ(w.world.Find("UI/FollowPanels/Panel0/Interact")->activeSelf(), offers);
        EXPECT_TRUE(WildWorld::Wandering(spider));
        EXPECT_FALSE(WildWorld::Hunting(spider));
    }
}

TEST(ActivationTest, EvasiveGroupFleesACarnivoreOnly) {
    for (bool carnivore : {true, false}) {
        WildWorld w;
        w.player().animal.isCarnivore = carnivore;
        Rouse(w, "Deer0");
        SCOPED_TRACE(testing::Message() << (carnivore ? "carnivore" : "plant eater"));
        ASSERT_TRUE(w.Meter(0).animalActivated);
        for (const char* deer : {"Deer0", "Deer1"}) {
            EXPECT_EQ(WildWorld::Fleeing(w.Animal(deer)), carnivore) << deer;
            EXPECT_EQ(WildWorld::Wandering(w.Animal(deer)), !carnivore) << deer;
        }
    }
}

TEST(ActivationTest, ACritterActsOnTheBreachWithoutAMeter) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    wolf.myEnemyType = EnemyBehaviorController::EnemyType::critter;
    w.Loudness(0);  // however quiet
    w.PlayerNear("Wolf", 10);
    w.Steps(1);
    EXPECT_TRUE(WildWorld::Hunting(wolf));
    EXPECT_FALSE(wolf.alertActive);
    EXPECT_FALSE(wolf.myFollowElements);
    EXPECT_EQ(wolf.alarmingObject.get(), &w.player().gameObject());
}

TEST(ActivationTest, NoFreePanelMeansNoMeter) {
    WildWorld w;
    // Both panels are lent out already.
    for (int i = 0; i < 2; ++i) w.Panel(i).followScript->SetTarget(&w.world.Find("Ground")->transform());
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    Rouse(w, "Wolf");
    EXPECT_FALSE(wolf.alertActive);
    EXPECT_FALSE(WildWorld::Hunting(wolf));
    // Noise still rouses it.
    wolf.React();
    EXPECT_TRUE(WildWorld::Hunting(wolf));
}

TEST(ActivationTest, PoolingReleasesThePanelAndALaterSpawnGetsAMeterAgain) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    w.Approach("Wolf", 2, 5);
    ASSERT_TRUE(wolf.alertActive);
    HUDFollowElements& panel = w.Panel(0);

    wolf.gameObject().SetActive(false);
    EXPECT_FALSE(wolf.alertActive);
    EXPECT_FALSE(wolf.myFollowElements);
    EXPECT_TRUE(panel.isFree());
    EXPECT_FALSE(panel.curTarget);
    EXPECT_FALSE(panel.gameObject().activeSelf());

    // Back from the pool, with the player still beside it.
    wolf.gameObject().SetActive(true);
    w.Steps(1);
    EXPECT_TRUE(wolf.alertActive);
    EXPECT_EQ(wolf.myFollowElements.get(), &panel);
    EXPECT_NEAR(w.Meter(0).alertLevel, 0.6667f, 1e-3f);
}

TEST(ActivationTest, ReactionsAndSwitches) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    EnemyBehaviorController& spider = w.Animal("Spider");
    EnemyBehaviorController& deer = w.Animal("Deer0");

    // A roar nearby: aggressive and neutral animals turn on the player, an evasive one flees.
    for (EnemyBehaviorController* a : {&wolf, &spider, &deer}) a->React();
    EXPECT_TRUE(WildWorld::Hunting(wolf));
    EXPECT_TRUE(WildWorld::Hunting(spider));
    EXPECT_TRUE(WildWorld::Fleeing(deer));
    EXPECT_FALSE(WildWorld::Fleeing(w.Animal("Deer1")));  // a roar is heard one by one
    EXPECT_TRUE(wolf.CheckAggressive());
    wolf.myAgressiveBehavior->myTargetType = EnemyAggressiveScript::TargetType::enemy;
    EXPECT_FALSE(wolf.CheckAggressive());

    // A wounded animal flees at 0.85..1.05 of its pace.
    for (int i = 0; i < 20; ++i) {
        wolf.Flee(true);
        const float m = wolf.myEvasiveBehavior->moveMultiplier;
        EXPECT_GE(m, 0.85f);
        EXPECT_LE(m, 1.05f);
    }
    EXPECT_TRUE(WildWorld::Fleeing(wolf));
    EXPECT_FALSE(WildWorld::Hunting(wolf));

    // The dead neither hunt nor flee.
    spider.TurnOffAllBehaviors();
    EXPECT_FALSE(WildWorld::Hunting(spider) || WildWorld::Fleeing(spider) || WildWorld::Wandering(spider));
    spider.myAgressiveBehavior->dead = true;
    spider.Flee(false);
    spider.ActivateAgressiveBehavior(true, nullptr);
    EXPECT_FALSE(WildWorld::Hunting(spider) || WildWorld::Fleeing(spider));

    // Near the player (25 m), carried or bonding keeps the group.
    w.PlayerNear("Spider", 24.9f);
    EXPECT_TRUE(spider.CheckIsActive());
    w.PlayerNear("Spider", 25.1f);
    EXPECT_FALSE(spider.CheckIsActive());
    spider.isGrabbed = true;
    EXPECT_TRUE(spider.CheckIsActive());
    spider.isGrabbed = false;
    spider.isBonding = true;
    EXPECT_TRUE(spider.CheckIsActive());
}

}  // namespace

// What enters the perception trigger and what it sets off: the player's side starts the meter,
// other species start fights or flights, and nothing counts while the animal is bonding.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;

// Puts animal `who` `distance` m west of animal `near`.
void Bring(WildWorld& w, const std::string& who, const std::string& near, float distance) {
    // Height and z are taken from the other animal, so the gap is exactly the distance along x.
    // This only moves the transform; the perception trigger notices in the steps that the caller
    // runs next.
    const pl::Vector3 at = w.Animal(near).transform().position();
    w.Animal(who).transform().SetPosition({at.x - distance, at.y, at.z});
}

TEST(PerceptionTest, NothingCountsWhileBonding) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    // Set before anyone comes near, since the test is about intruders who arrive during bonding.
    wolf.isBonding = true;
    w.Loudness(6);
    w.PlayerNear("Wolf", 5);
    // The player gives cause for the meter and the spider for a hunt, so each check below has
    // something to suppress. The next test shows a spider setting off the wolf from 8 m, farther
    // than the 6 m here.
    Bring(w, "Spider", "Wolf", 6);
    w.Steps(2);
    EXPECT_FALSE(wolf.alertActive);
    EXPECT_FALSE(WildWorld::Hunting(wolf));
}

TEST(PerceptionTest, AnAggressiveAnimalAttacksAnotherSpecies) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    Bring(w, "Spider", "Wolf", 8);
    w.Steps(2);
    EXPECT_TRUE(WildWorld::Hunting(wolf));
    EXPECT_FALSE(wolf.alertActive);                        // no meter for animals
    EXPECT_FALSE(WildWorld::Hunting(w.Animal("Spider")));  // a neutral animal lets it be
}

TEST(PerceptionTest, SameSpeciesAndAirborneIntrudersAreIgnored) {
    struct Case {
        const char* name;
        bool sameSpecies, airborne;
    };
    // Each case repeats the spider at 8 m that draws an attack in the test above and changes one
    // thing, so that change alone explains the wolf's calm.
    for (const Case c : {Case{"same species", true, false}, Case{"airborne", false, true}}) {
        WildWorld w;
        EnemyBehaviorController& spider = w.Animal("Spider");
        // Species are told apart by enemyIndex, so sharing the wolf's makes the spider one of its
        // kind.
        if (c.sameSpecies) spider.enemyIndex = w.Animal("Wolf").enemyIndex;
        spider.isGrounded = !c.airborne;
        Bring(w, "Spider", "Wolf", 8);
        w.Steps(2);
        EXPECT_FALSE(WildWorld::Hunting(w.Animal("Wolf"))) << c.name;
    }
}

TEST(PerceptionTest, AnEvasiveGroupFleesOnlyAnAggressiveIntruder) {
    struct Case {
        const char* intruder;
        bool flees;
    };
    for (const Case c : {Case{"Wolf", true}, Case{"Spider", false}}) {
        WildWorld w;
        Bring(w, c.intruder, "Deer0", 10);
        w.Steps(2);
        // Only Deer0 is approached, yet both are checked: the group flees or stays together.
        for (const char* deer : {"Deer0", "Deer1"})
            EXPECT_EQ(WildWorld::Fleeing(w.Animal(deer)), c.flees) << c.intruder << " near " << deer;
    }
}

TEST(PerceptionTest, GroupOrdersSkipMembersThatAreGone) {
    WildWorld w;
    EnemyBehaviorController& deer0 = w.Animal("Deer0");
    pl::GameObject& deer1 = w.Animal("Deer1").gameObject();
    deer1.SetActive(false);
    // The pack now holds both kinds of missing member, an inactive object and an empty entry; the
    // flight order has to pass over each and still reach Deer0.
    deer0.myPackDinos.emplace_back(nullptr);
    Bring(w, "Wolf", "Deer0", 10);
    w.Steps(2);
    EXPECT_TRUE(WildWorld::Fleeing(deer0));
    // Looks at the behaviour itself, because an order that reached the inactive deer would leave
    // it enabled and the deer would flee once switched on again.
    EXPECT_FALSE(deer1.GetComponent<EnemyBehaviorController>()->myEvasiveBehavior->enabled());
}

TEST(PerceptionTest, AFamilyMemberAlertsTooAndOtherTagsDoNothing) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    pl::GameObject& mate = w.world.CreateObject("Mate");
    mate.SetTag("Mate");
    mate.SetLayer(w.world.layers().NameToLayer("Mate"));
    mate.transform().SetPosition({0, 0, 6});
    // Kinematic, so the body takes part in trigger contacts but gravity and pushes don't move it
    // from its place.
    mate.AddComponent<pl::Rigidbody>().isKinematic = true;
    mate.AddComponent<pl::SphereCollider>();
    pl::GameObject& rock = w.world.CreateObject("Rock");
    rock.SetTag("Wall");
    rock.SetLayer(w.world.layers().NameToLayer("Enemy"));  // heard, but not an animal
    rock.transform().SetPosition({0, 0, -6});
    rock.AddComponent<pl::Rigidbody>().isKinematic = true;
    rock.AddComponent<pl::SphereCollider>();
    w.Steps(2);
    EXPECT_TRUE(wolf.alertActive);
    // Both objects arrive in the same steps, so the alert alone wouldn't tell which one caused it;
    // the recorded object does.
    EXPECT_EQ(wolf.alarmingObject.get(), &mate);
}

}  // namespace

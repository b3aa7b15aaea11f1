// Carrying killed prey, pups and loose objects, dragging, and what makes the animal let go, on the
// wild-animal fight fixture's grey wolf (detector_test_world.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/collider.h"
#include "tests/player/detector_test_world.h"

namespace {

using playertest::DetectorWorld;

// Kills the fixture's grey wolf and uses its body as the prey that the player grabs, drags and
// drops. Grabbing parents a thing to the mouth or to the model and stops its physics, and letting
// go undoes both. The tests follow that state through prey sizes, interrupting actions, loose
// objects, pups and things destroyed while held. The world is declared first because the
// references after it are bound through it, and SetUp adds the holding points before any grab.
class CarryingTest : public ::testing::Test {
protected:
    DetectorWorld w;
    PlayerController& p = w.p();
    SimManager& s = w.sim();
    EnemyAggressiveScript& wolf = w.wolf();
    pl::GameObject& prey = wolf.gameObject();

    void SetUp() override {
        w.Anchors();
        w.Hit(wolf, 1000);
        s.curHealth = s.maxHealth = 1000;
    }
    bool ColliderOn() { return prey.GetComponent<pl::Collider>()->enabled(); }
    pl::Rigidbody& PreyBody() { return *prey.GetComponent<pl::Rigidbody>(); }
};

TEST_F(CarryingTest, PreyIsCarriedDraggedOrLeftBySizeAndSpecies) {
    struct Case {
        const char* what;
        int size;
        bool needDrag;
        int species;
        bool carnivore;
        bool carried, dragged;
    };
    const Case cases[] = {
        {"small prey in the mouth", 1, false, 0, true, true, false},
        {"mid-sized prey in the mouth", 2, false, 0, true, true, false},
        {"mid-sized prey dragged by species 1", 2, false, 1, true, false, true},
        {"mid-sized prey dragged by species 6", 2, false, 6, true, false, true},
        {"large prey dragged by a carnivore", 3, false, 0, true, false, true},
        {"a drag asked for", 1, true, 0, true, false, true},
        {"large prey left lying by a herbivore", 3, false, 0, false, false, false},
    };
    // One body serves all the rows, so the release at the end of each must undo everything the
    // grab set.
    for (const Case& c : cases) {
        p.curAnimalIndex = c.species;
        p.animal.isCarnivore = c.carnivore;
        p.GrabPrey(&prey, c.needDrag, c.size);
        // The prey is recorded even when it is too large to lift. In that last row curPrey is set
        // while carryingPrey stays false.
        EXPECT_EQ(p.curPrey.get(), &prey) << c.what;
        // Dragging counts as carrying too, so carryingPrey alone does not tell the two apart;
        // isDragging does.
        EXPECT_EQ(p.carryingPrey, c.carried || c.dragged) << c.what;
        EXPECT_EQ(p.isDragging, c.dragged) << c.what;
        pl::Transform* parent = prey.transform().parent();
        if (c.carried) {
            EXPECT_EQ(parent, p.animal.mouthTreatPosition.get()) << c.what;
        }
        // Dragged prey hangs on the animal's model, not on the mouth point.
        if (c.dragged) {
            EXPECT_EQ(parent, p.animal.animalTransform.get()) << c.what;
        }
        if (!c.carried && !c.dragged) {
            EXPECT_NE(parent, p.animal.animalTransform.get()) << c.what << ": not lifted";
            EXPECT_FALSE(PreyBody().isKinematic) << c.what;
        } else {
            // While held, the prey has no active collider and is kinematic, so physics neither
            // moves it nor lets it push against its carrier.
            EXPECT_FALSE(ColliderOn()) << c.what;
            EXPECT_TRUE(PreyBody().isKinematic) << c.what;
        }
        p.ReleasePrey();
        EXPECT_FALSE(p.curPrey || p.carryingPrey || p.isDragging) << c.what;
    }
}

TEST_F(CarryingTest, MouthPreyHangsByItsMiddleTurnedAside) {
    // Measured before the grab, while the prey still stands free and the player is not yet scaled.
    const float d = pl::Vector3::Distance(
        prey.transform().position(), prey.GetComponent<EnemyBehaviorController>()->animationBody->position());
    p.transform().SetLocalScale({2, 2, 2});
    p.GrabPrey(&prey, false, 1);
    // In the mouth's local units, with the player scaled by 2, the prey sits d / 2 below the mouth
    // point. For a d of 1 that is -0.5.
    EXPECT_NEAR(prey.transform().localPosition().y, -d / 2, 1e-5f);
    // A turn of -90 degrees reads back as 270.
    EXPECT_NEAR(prey.transform().localEulerAngles().y, 270, 0.01f);
    // A second grab, of this prey or another, is ignored; so is a grab of a thing that is not prey.
    EnemyAggressiveScript& deer = *w.Animal("Deer0").myAgressiveBehavior;
    // The deer is killed as well, so the grab is refused because the mouth is full and not because
    // the deer lives.
    w.Hit(deer, 1000);
    p.GrabPrey(&deer.gameObject(), false, 1);
    EXPECT_EQ(p.curPrey.get(), &prey);
    // Letting go first leaves the mouth empty, so the next refusal can only come from the rock
    // itself.
    p.ReleasePrey();
    pl::GameObject& rock = w.Food("Rock");
    p.GrabPrey(&rock, false, 1);
    EXPECT_FALSE(p.curPrey) << "no wild-animal controller, no grab";
}

TEST_F(CarryingTest, RunningJumpingBitingAndDiggingLetThePreyFall) {
    // Every action must let go in the same way, so each is a name and a call, and one loop holds
    // the checks.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"run", [&] { p.Run(); }},
        {"jump", [&] { p.Jump(); }},
        {"bite", [&] { p.Attack(); }},
        {"dig",
         [&] {
             // The dig detector meets a spot first, so that digging has something in reach.
             w.Enter("DigCollider", w.Food("Dig Spot"));
             p.StartDigging();
         }},
    };
    for (const auto& [what, act] : actions) {
        // An earlier action may have left the animal running, airborne or unable to act, which
        // could block the next one before it reaches the prey.
        p.isRunning = false;
        p.canAct = p.canJump = p.canAttack = p.canMove = true;
        p.isGrounded = true;
        p.GrabPrey(&prey, false, 1);
        // Stops the test if the grab failed. Otherwise the checks below would pass without
        // anything having been dropped.
        ASSERT_TRUE(p.carryingPrey) << what;
        act();
        EXPECT_FALSE(p.carryingPrey) << what;
        EXPECT_FALSE(p.curPrey) << what;
        EXPECT_EQ(prey.transform().parent(), nullptr) << what;
        EXPECT_TRUE(ColliderOn()) << what;
        EXPECT_FALSE(PreyBody().isKinematic) << what;
        EXPECT_TRUE(PreyBody().useGravity) << what << ": it falls";
        p.StopDigging();
        p.StopRunning();
    }
}

TEST_F(CarryingTest, OneObjectAtATimeAndNeverWithPrey) {
    pl::GameObject& snack = w.Food("Snack");
    // Food makes only a trigger sphere. The body is added so that the kinematic switch can be
    // seen.
    snack.AddComponent<pl::Rigidbody>();
    pl::GameObject& twig = w.Food("Twig");
    twig.AddComponent<pl::Rigidbody>();
    p.GrabPrey(&prey, false, 1);
    p.GrabPhysicsObject(&snack);
    EXPECT_FALSE(p.curPrey) << "picking up an object drops the prey";
    EXPECT_EQ(snack.transform().parent(), p.animal.mouthTreatPosition.get());
    // Unlike prey, a loose object sits exactly on the mouth point, with no offset.
    EXPECT_EQ(snack.transform().localPosition(), pl::Vector3::zero());
    EXPECT_TRUE(snack.GetComponent<pl::Rigidbody>()->isKinematic);
    EXPECT_EQ(p.curCarryObjectTag, "Snack");
    p.GrabPhysicsObject(&twig);
    EXPECT_EQ(p.curCarryObject.get(), &twig);
    EXPECT_EQ(snack.transform().parent(), nullptr) << "the first is put down";
    EXPECT_FALSE(snack.GetComponent<pl::Rigidbody>()->isKinematic);
    // The attack button while carrying puts it down and does not bite.
    p.Attack();
    EXPECT_FALSE(p.isCarryingObject);
    EXPECT_EQ(p.curCarryObjectTag, "");
    // Still true because no bite was started: the press was used up by putting the object down.
    EXPECT_TRUE(p.canAttack);
}

TEST_F(CarryingTest, WhatIsDestroyedWhileHeldFreesTheMouth) {
    pl::GameObject& snack = w.Food("Snack");
    p.GrabPhysicsObject(&snack);
    w.world.Destroy(snack);
    p.GrabPrey(&prey, false, 1);
    w.Steps(1);
    // The object is already gone, so the release must clear the carrying flag without having
    // anything to unparent.
    p.ReleasePhysicsObject();
    EXPECT_FALSE(p.isCarryingObject) << "a vanished object no longer blocks the bite";
    p.ReleasePrey();
    p.GrabPrey(&prey, false, 1);
    w.world.Destroy(prey);
    w.Steps(1);
    // The flag set by the grab is not enough: with its prey destroyed, the check answers false
    // even before the release.
    EXPECT_FALSE(p.CheckForCarryingPrey());
    p.ReleasePrey();
    EXPECT_FALSE(p.carryingPrey || p.isDragging);
}

TEST_F(CarryingTest, OnlyKilledPreyCountsAsPreyCarriedIntoADen) {
    p.GrabPrey(&prey, false, 1);
    EXPECT_TRUE(p.CheckForCarryingPrey());
    p.ReleasePrey();
    // It has a pup's tag but no member controller, and the controller is what decides.
    pl::GameObject& notAMember = w.Food("Puppy");
    p.GrabBaby(&notAMember);
    EXPECT_FALSE(p.curPrey) << "only a pack pup is picked up";
    pl::GameObject& pup = w.Pup();
    p.GrabBaby(&pup);
    EXPECT_TRUE(pup.GetComponent<MateBehaviorController>()->isGrabbed);
    EXPECT_EQ(pup.transform().parent(), p.animal.mouthTreatPosition.get());
    EXPECT_NEAR(pup.transform().localEulerAngles().x, 90, 0.01f);
    // The pup fills the same curPrey slot as killed prey, so this check has to tell the two apart.
    EXPECT_FALSE(p.CheckForCarryingPrey());
    // Running keeps a pup in the mouth.
    p.Run();
    EXPECT_EQ(p.curPrey.get(), &pup);
    p.StopRunning();
    p.ReleasePrey();
    EXPECT_FALSE(pup.GetComponent<MateBehaviorController>()->isGrabbed);
    p.curAgeIndex = 2;
    p.GrabBaby(&pup);
    EXPECT_FALSE(p.curPrey) << "a baby carries no baby";
}

TEST_F(CarryingTest, ACaughtFishIsEatenAndTheAnimalLungesAtIt) {
    pl::GameObject& fish = w.Food("Fish", 2);
    // Taken before the meal, so the gain of 50 is measured whatever the starting experience.
    const int xp = s.curExperience;
    p.EatFish(&fish);
    EXPECT_FALSE(fish.activeSelf());
    EXPECT_EQ(s.curExperience, xp + 50);
    w.Steps(15);
    // The eaten fish is only switched off, so its position can still be read.
    pl::Vector3 gap = fish.transform().position() - p.transform().position();
    // Food stands 0.3 m above the player's origin. Dropping the height leaves the ground distance,
    // which shrinks from 2 m to 0.3 m.
    gap.y = 0;
    EXPECT_NEAR(gap.magnitude(), 0.3f, 0.01f) << "it stops just short of the fish";
}

}  // namespace

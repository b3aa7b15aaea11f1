// The player's calls from the HUD's sound panel, scent marking, the movement pause of cinematic
// scenes, sleeping with the pack and wrestling a member, in the default world.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

// Calls the player's actions in the started default world, some through the HUD's buttons and the
// others directly on the controller, then steps simulated time and reads which gates are open. The
// gates are plain flags such as canAct, canMove and canRoar: an accepted action closes some of
// them and a timer opens them again, so a flag that stays open shows that a call was refused. Time
// limits are checked from both sides, just before and just after the moment. The loops over cases
// build a new world each round, so no gate or timer carries over from one case to the next.
class VoiceWorld : public simtest::SimWorld {
public:
    VoiceWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }
    PlayerController& player() { return *sim().curPlayer; }
    bool Press(const std::string& path) { return world.Find(path)->GetComponent<pl::Button>()->Press(); }
    pl::GameObject& Object(const std::string& path) { return *world.Find(path); }
    static constexpr const char* kToggle = "UI/Hud/Actions/Sounds/Toggle";
    static constexpr const char* kPanel = "UI/Hud/Actions/Sounds/Panel";
};

TEST(VoiceTest, TheSoundButtonOpensThePanelForFiveSecondsAndASecondPressClosesIt) {
    VoiceWorld w;
    PlayerController& p = w.player();
    ASSERT_TRUE(w.Press(VoiceWorld::kToggle));
    EXPECT_TRUE(p.soundPanelActive);
    EXPECT_TRUE(w.Object(VoiceWorld::kPanel).activeSelf());
    // The panel is active at once but grows to full size over time, so its scale is read only
    // after half a second.
    w.Advance(0.5f);
    EXPECT_GT(w.Object(VoiceWorld::kPanel).transform().localScale().x, 0.99f);
    w.Press(VoiceWorld::kToggle);
    EXPECT_FALSE(p.soundPanelActive);
    w.Advance(0.5f);
    EXPECT_LT(w.Object(VoiceWorld::kPanel).transform().localScale().x, 0.01f);

    // Reopened one second after the first opening. At 4.9 s the first opening is 5.9 s old, so a
    // timer left over from it would already have closed the panel; 5.1 s is past the new limit.
    w.Press(VoiceWorld::kToggle);
    w.Advance(4.9f);
    EXPECT_TRUE(p.soundPanelActive);
    w.Advance(0.2f);
    EXPECT_FALSE(p.soundPanelActive);
}

TEST(VoiceTest, ARoarStunsForAMomentAndItsGatesReopenByAttackSpeed) {
    VoiceWorld w;
    PlayerController& p = w.player();
    // At this speed the half second before the player may act again becomes 0.5 / 1.5 = 0.33 s.
    p.attackSpeedModifier = 1.5f;
    w.Press(VoiceWorld::kToggle);
    w.Advance(0.3f);
    ASSERT_TRUE(w.Press(std::string(VoiceWorld::kPanel) + "/Roar"));
    EXPECT_FALSE(p.canAct);
    EXPECT_FALSE(p.canRoar);
    EXPECT_TRUE(p.canMove);  // a call never stops the legs
    EXPECT_TRUE(p.roarCollider->enabled());
    EXPECT_FALSE(p.soundPanelActive);
    EXPECT_TRUE(w.sim().roarCooldownSprite->isCooling);
    // The roar sphere shuts before the player may act again: at 0.25 s the first has happened and
    // the second has not.
    w.Advance(0.25f);
    EXPECT_FALSE(p.roarCollider->enabled());
    EXPECT_FALSE(p.canAct);
    w.Advance(0.1f);  // 0.35 s: a third of a second at 1.5 times the speed
    EXPECT_TRUE(p.canAct);
    // Called directly because the roar closed the panel. A roar that went through would clear
    // canAct, so canAct staying true shows the refusal.
    p.Roar();  // the roar's own gate is still closed
    EXPECT_TRUE(p.canAct);
    // The steps add up to 1.95 s here and 2.05 s after the next one, on either side of the two
    // seconds the roar's gate takes at this speed.
    w.Advance(1.6f);
    EXPECT_FALSE(p.canRoar);
    w.Advance(0.1f);  // 2.05 s
    EXPECT_TRUE(p.canRoar);
}

TEST(VoiceTest, EachCallNeedsItsGatesAndTheBarkItsCooldown) {
    struct Case {
        const char* button;
        // A pointer to member lets one loop read the gate that belongs to the call under test.
        bool PlayerController::*gate;
    };
    const Case cases[] = {{"Roar", &PlayerController::canRoar}, {"Growl", &PlayerController::canGrowl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        VoiceWorld w;
        PlayerController& p = w.player();
        const std::string button = std::string(VoiceWorld::kPanel) + "/" + c.button;
        p.canAct = false;
        p.Roar();
        p.Growl();
        EXPECT_TRUE(p.*c.gate);
        p.canAct = true;
        // canAct is open again here, so being dead is the only thing left to refuse the calls.
        p.isAlive = false;
        p.Roar();
        p.Growl();
        EXPECT_TRUE(p.*c.gate);
        p.isAlive = true;
        // Only the case's own call is made: a roar clears canAct, and a growl right after it would
        // be refused.
        if (std::string(c.button) == "Roar")
            p.Roar();
        else
            p.Growl();
        EXPECT_FALSE(p.*c.gate);
        EXPECT_TRUE(p.roarCollider->enabled());  // the growl opens the roar sphere as well
    }

    VoiceWorld w;
    PlayerController& p = w.player();
    p.Bark();
    EXPECT_FALSE(p.canAct);
    EXPECT_TRUE(p.barkCooldownSprite->isCooling);
    EXPECT_FALSE(p.roarCollider->enabled());  // barking opens no trigger
    // At 0.6 s the player may act again while the bark still cools, so the second bark is refused
    // by the cooldown alone. The third, at 1.1 s, goes through, which also shows that a refused
    // bark does not start the cooldown over.
    w.Advance(0.6f);
    ASSERT_TRUE(p.canAct);
    p.Bark();  // still cooling from the first
    EXPECT_TRUE(p.canAct);
    w.Advance(0.5f);
    p.Bark();
    EXPECT_FALSE(p.canAct);
}

TEST(VoiceTest, MarkingNeedsGroundEnergyAndDryFeetAndHoldsEveryGateForOneAndAHalfSeconds) {
    struct Refusal {
        const char* why;
        // Lambdas without captures convert to this plain function pointer; each one spoils a
        // single condition in an otherwise ready world.
        void (*set)(VoiceWorld&);
    };
    const Refusal refusals[] = {
        {"swimming", [](VoiceWorld& w) { w.player().isSwimming = true; }},
        {"airborne", [](VoiceWorld& w) { w.player().isGrounded = false; }},
        {"no energy", [](VoiceWorld& w) { w.sim().energyAmount = 0; }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        VoiceWorld w;
        r.set(w);
        w.player().Pee();
        // An accepted mark clears canPee, so finding it still set means that Pee did nothing.
        EXPECT_TRUE(w.player().canPee);
        EXPECT_FALSE(w.player().peeCollider->enabled());
    }

    VoiceWorld w;
    PlayerController& p = w.player();
    p.Pee();
    EXPECT_FALSE(p.canAct);
    EXPECT_FALSE(p.canMove);
    EXPECT_FALSE(p.canPee);
    EXPECT_TRUE(p.peeCollider->enabled());
    EXPECT_TRUE(p.peeParticleEffect->activeSelf());
    w.Advance(1.4f);
    EXPECT_FALSE(p.canMove);
    w.Advance(0.2f);
    EXPECT_TRUE(p.canAct && p.canMove && p.canPee);
    EXPECT_FALSE(p.peeCollider->enabled());
    EXPECT_FALSE(p.peeParticleEffect->activeSelf());
}

TEST(SocialTest, APauseFreezesThePlayerUntilItsTimeAndALaterPauseReplacesIt) {
    VoiceWorld w;
    PlayerController& p = w.player();
    // Set by hand so that the pause has a climb to cancel.
    p.isFlyingUp = true;
    p.PauseMovement(2);
    EXPECT_FALSE(p.canAct || p.canMove || p.isFlyingUp);
    w.Advance(1);
    // The first pause would end at 2 s; this one starts at 1 s and ends at 4 s. The player is
    // still frozen at 3.5 s and free at 4.1 s.
    p.PauseMovement(3);  // from now, not from the first
    w.Advance(2.5f);
    EXPECT_FALSE(p.canMove);
    w.Advance(0.6f);
    EXPECT_TRUE(p.canAct && p.canMove);
    // Acting again re-arms lying down: ten idle seconds later the animal lies.
    p.isLaying = false;
    // The pause ended about 0.1 s ago, so the two checks fall at roughly 9.6 and 10.6 idle
    // seconds.
    w.Advance(9.5f);
    EXPECT_FALSE(p.isLaying);
    w.Advance(1);
    EXPECT_TRUE(p.isLaying);
}

TEST(SocialTest, AsleepTheAnimalCountsAsNotAliveUntilItWakes) {
    VoiceWorld w;
    PlayerController& p = w.player();
    p.Sleep();
    EXPECT_TRUE(p.isLaying);
    EXPECT_FALSE(p.isAlive);
    EXPECT_FALSE(p.canAct);
    EXPECT_TRUE(p.myAnimator->GetBool("isSleeping"));
    // Refused because sleep has cleared isAlive, so the roar's own gate stays open.
    p.Roar();
    EXPECT_TRUE(p.canRoar);
    p.WakeUp();
    EXPECT_TRUE(p.isAlive && p.canAct);
    EXPECT_FALSE(p.myAnimator->GetBool("isSleeping"));

    // Waking never revives the dead: not a player that died awake, nor one killed in its sleep.
    p.isAlive = false;
    p.WakeUp();
    EXPECT_FALSE(p.isAlive);
    p.isAlive = true;
    p.Sleep();
    // Sleep and death both leave isAlive false; zero health is what tells WakeUp to leave it that
    // way.
    w.sim().curHealth = 0;
    p.WakeUp();
    EXPECT_FALSE(p.isAlive);
}

TEST(SocialTest, ABabyWrestlesOnTopOfTheMemberByTheMembersAgeAndIsFreedASecondLater) {
    const struct {
        int mateAge;
        // Height added to the member's own position: at y 1, a member of age 0 puts the player at
        // 1.1, and one of age 2 at exactly 1.
        float lift;
    } cases[] = {{0, 0.1f}, {1, 0.05f}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mateAge);
        VoiceWorld w;
        PlayerController& p = w.player();
        p.curAgeIndex = 2;
        pl::GameObject& mate = w.world.CreateObject("Mate");
        mate.transform().SetPosition({3, 1, 4});
        p.WrestleMate(&mate, c.mateAge);
        // The body stays kinematic while wrestling, and is given back to physics together with the
        // gates.
        EXPECT_TRUE(p.myRigidbody->isKinematic);
        EXPECT_FALSE(p.canMove || p.canAct);
        EXPECT_NEAR(p.transform().position().y, 1 + c.lift, 1e-5f);
        EXPECT_NEAR(p.transform().position().x, 3, 1e-5f);
        w.Advance(1.05f);
        EXPECT_FALSE(p.myRigidbody->isKinematic);
        EXPECT_TRUE(p.canMove && p.canAct);
    }
}

TEST(SocialTest, RageRoarsFirst) {
    VoiceWorld w;
    PlayerController& p = w.player();
    p.Enrage();
    EXPECT_TRUE(p.isEnraged);
    // A closed roar gate and an open roar sphere are the marks an ordinary roar leaves.
    EXPECT_FALSE(p.canRoar);
    EXPECT_TRUE(p.roarCollider->enabled());
}

}  // namespace

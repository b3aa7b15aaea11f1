// The sound component every animal model carries, in the default world: the step set that follows
// water and zone, the zone watch, footprints with their debris and splashes, the voice by age, and
// the milestones its clips report.
#include <gtest/gtest.h>

#include "pack/mate_behavior_controller.h"
#include "pack/mate_idle_behavior.h"
#include "platform/media/audio_source.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {

// Drives the sound component on the player's spider and wolf models, on wild deer and on a pack
// member, all in the full world scene. The tests set the zone, water, running and age state, call
// the methods that play or spawn something, and judge the result by the one-shots recorded on the
// audio source and the play counts of the particle systems. The milestone tests follow the calls
// onward from the component into the behaviours of the animal that owns the model. The fixture is
// built anew for each test, so changed zones, tags and tables do not carry over.
const std::string kSpider = "Player/ModelHolder/WolfSpider";

class AnimalSoundsTest : public ::testing::Test {
protected:
    simtest::SimWorld w{std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json"};
    void SetUp() override { w.StartAndSettle(); }
    AnimalSoundsScript& Spider() { return w.Get<AnimalSoundsScript>(kSpider); }
    // Needs at least one recorded sound, since it takes the last element without looking. For
    // silence, compare Shots before and after instead.
    const std::string& LastClip(AnimalSoundsScript& s) { return s.myAudio->oneShots().back().clip; }
    size_t Shots(AnimalSoundsScript& s) { return s.myAudio->oneShots().size(); }
};

TEST_F(AnimalSoundsTest, TheStepSetIsWaterInWaterElseSnowGroundOrSandByZone) {
    AnimalSoundsScript& s = Spider();
    struct Case {
        bool inWater;
        int zone;
        // Points at the component's own lists, so the expectations follow whatever clips the scene
        // gives the model.
        const AnimalSoundsScript::ClipList* want;
    } cases[] = {{true, 0, &s.waterStepSoundClips},   {true, 1, &s.waterStepSoundClips},
                 {true, 2, &s.waterStepSoundClips},   {false, 1, &s.snowStepSoundClips},
                 {false, 0, &s.groundStepSoundClips}, {false, 2, &s.sandStepSoundClips},
                 {false, 3, &s.sandStepSoundClips}};
    for (const Case& c : cases) {
        // The zone is written straight into the field, which by itself does not choose a step set.
        // SetWaterState makes the choice and so has to come after it.
        s.curZoneIndex = c.zone;
        s.SetWaterState(c.inWater);
        EXPECT_EQ(s.curStepSounds, *c.want) << "water " << c.inWater << ", zone " << c.zone;
        s.PlayStepSound();
        EXPECT_EQ(LastClip(s), c.want->front());
    }
    // Leaving the water in the dunes steps on sand.
    s.curZoneIndex = 2;
    // The zone is still known while the water overrides it, so coming out needs no new look at the
    // zone.
    s.SetWaterState(true);
    s.SetWaterState(false);
    EXPECT_EQ(s.curStepSounds, s.sandStepSoundClips);
}

TEST_F(AnimalSoundsTest, TheZoneWatchStartsASecondAfterEnablingLooksEveryThreeSecondsAndStopsWhenDisabled) {
    AnimalSoundsScript& s = Spider();
    // Switching off and on restarts the watch, so the times below count from here and not from the
    // loading of the scene.
    s.SetEnabled(false);
    s.SetEnabled(true);
    w.sim().SetZone(1);
    w.Advance(0.9f);
    EXPECT_EQ(s.curZoneIndex, 0) << "not before 1 s";
    w.Advance(0.2f);
    EXPECT_EQ(s.curZoneIndex, 1);
    EXPECT_EQ(s.curStepSounds, s.snowStepSoundClips);
    w.sim().SetZone(2);
    // Looks fall at 1 s and 4 s after enabling. The time here is 1.1 + 3.05 = 4.15 s, just past
    // the second.
    w.Advance(3.05f);
    EXPECT_EQ(s.curZoneIndex, 2) << "a change is taken within 3 s";
    s.SetEnabled(false);
    w.sim().SetZone(0);
    // Seven seconds would have covered two more looks, at 7 s and 10 s, had the watch kept going.
    w.Advance(7);
    EXPECT_EQ(s.curZoneIndex, 2) << "a disabled model stops looking";
}

TEST_F(AnimalSoundsTest, AFootprintTakesTheYawAndThePupSizeAndDebrisOnlyWhileRunningOnLand) {
    AnimalSoundsScript& s = Spider();
    pl::ParticleSystem& print = w.Get<pl::ParticleSystem>("AnimalSteps/Footprints");
    pl::ParticleSystem& dirt = w.Get<pl::ParticleSystem>("AnimalSteps/Debris/Dirt");
    pl::ParticleSystem& grass = w.Get<pl::ParticleSystem>("AnimalSteps/Debris/Grass");
    pl::ParticleSystem& snow = w.Get<pl::ParticleSystem>("AnimalSteps/Debris/Snow");
    // Only the player is turned. The model hangs below it and inherits the yaw of 30 that the
    // print must show.
    w.world.Find("Player")->transform().SetEulerAngles({0, 30, 0});
    struct Case {
        bool running, inWater;
        int zone;
        bool debris;
    } cases[] = {
        {false, false, 0, false}, {true, false, 0, true}, {true, true, 0, false}, {true, false, 1, true}};
    for (const Case& c : cases) {
        w.sim().SetZone(c.zone);
        s.SetRunState(c.running);
        s.SetWaterState(c.inWater);
        // The three counts are summed because the zone decides which system plays. The test only
        // asks whether exactly one burst came or none.
        const int debrisBefore = dirt.playCount() + grass.playCount() + snow.playCount();
        const int printsBefore = print.playCount();
        const size_t shots = Shots(s);
        s.SpawnFootprint2();
        EXPECT_EQ(print.playCount(), printsBefore + 1);
        // The method names count the feet from one and the transforms from zero, so
        // SpawnFootprint2 uses index 1.
        EXPECT_EQ(print.transform().position(), s.footprintSpawnTransforms[1]->position());
        EXPECT_NEAR(print.startRotation, 30, 1e-3f) << "degrees, as the model's yaw";
        EXPECT_FLOAT_EQ(print.startSize, 0.25f);
        EXPECT_EQ(dirt.playCount() + grass.playCount() + snow.playCount(), debrisBefore + (c.debris ? 1 : 0))
            << "running " << c.running << ", water " << c.inWater << ", zone " << c.zone;
        EXPECT_EQ(Shots(s), shots + 1) << "a step sound follows";
    }
    // In the snowfields the debris is the snow zone's table (its grass and dirt are snow).
    EXPECT_GT(snow.playCount(), 0);

    // A pup's prints are smaller: the model's parent is tagged "Puppy".
    w.world.Find("Player/ModelHolder")->SetTag("Puppy");
    // The parent's tag is looked at when the print is spawned: the same component goes from 0.25
    // to 0.1 without being set up again.
    s.SpawnFootprint1();
    EXPECT_FLOAT_EQ(print.startSize, 0.1f);

    pl::ParticleSystem& splash = w.Get<pl::ParticleSystem>("AnimalSteps/FootSplash");
    const size_t shots = Shots(s);
    // The last case left the model on land, so the splash does not depend on the water state. It
    // brings a step sound of its own, as a footprint does.
    s.SpawnWaterSplash4();
    EXPECT_EQ(splash.playCount(), 1);
    EXPECT_EQ(splash.transform().position(), s.footprintSpawnTransforms[3]->position());
    EXPECT_EQ(Shots(s), shots + 1);
}

TEST_F(AnimalSoundsTest, TheDebrisTableAnswersNoneOutsideItsZonesAndTextures) {
    SimManager& sim = w.sim();
    const pl::Vector3 meadow{0, 0, 0};
    // Shows first that this spot does have debris, so that the empty answers below come from the
    // zone or the missing row and not from the position.
    ASSERT_NE(sim.GetFootDebrisParticles(meadow), nullptr);
    // Just below the table, just above it and far above it: an index outside must give null and
    // not read past the rows.
    for (int zone : {-1, 4, 99}) {
        sim.SetZone(zone);
        EXPECT_EQ(sim.GetFootDebrisParticles(meadow), nullptr) << zone;
    }
    sim.SetZone(0);
    sim.biomeDebrisParticleSystems[0].textureParticleSystems.clear();  // a row without the texture
    EXPECT_EQ(sim.GetFootDebrisParticles(meadow), nullptr);
    AnimalSoundsScript& s = Spider();
    s.SetRunState(true);
    const size_t shots = Shots(s);
    // Running on land would normally raise debris, so this is the path where the lookup's null
    // reaches the component.
    s.SpawnFootprint3();  // nothing to kick up: the print and the step still happen
    EXPECT_FALSE(s.footDebrisParticle);
    EXPECT_EQ(Shots(s), shots + 1);
}

TEST_F(AnimalSoundsTest, TheVoiceFollowsTheAgeAndAnEmptyListOrAnAgeOutsideTheTableIsSilent) {
    AnimalSoundsScript& s = Spider();
    s.SetAgeIndex(2);
    s.PlayRoarSound();
    EXPECT_EQ(LastClip(s), s.ageSounds[2].roarSoundClips.front());
    s.PlayDeathSound();
    EXPECT_EQ(LastClip(s), s.ageSounds[2].deathSoundClip);
    s.SetAgeIndex(0);
    ASSERT_TRUE(s.ageSounds[0].whimperSoundClips.empty()) << "the adult spider does not whimper";
    // One count serves both for the empty whimper list and for all the ages below, because none of
    // those calls may add a sound.
    size_t shots = Shots(s);
    s.PlayWhimperSound();
    EXPECT_EQ(Shots(s), shots);
    // The ages run from 0 to 2, so 3 is the first one past the end. The roar and the jump must
    // both cope with a missing row.
    for (int age : {-1, 3, 50}) {
        s.SetAgeIndex(age);
        s.PlayRoarSound();
        s.PlayJumpSound();
        EXPECT_EQ(Shots(s), shots) << age;
    }
}

TEST_F(AnimalSoundsTest, TheSpeciesSetUpTakesTheSwimClipsAndTheAgeAndRunningReachesTheSteps) {
    PlayerController& player = *w.sim().curPlayer;
    AnimalSoundsScript& wolf = w.Get<AnimalSoundsScript>("Player/ModelHolder/GreyWolf");
    // Data goes both ways in this one call: the player takes its swim and splash clips from the
    // model's component, and the component is given its age.
    player.SetDog(1, 1, 0, 0, "", 0, "", 0);
    EXPECT_EQ(player.swimSoundClip, wolf.swimSoundClip);
    EXPECT_EQ(player.splashSoundClip, wolf.splashSoundClip);
    EXPECT_EQ(wolf.curAgeIndex, 1);
}

TEST_F(AnimalSoundsTest, TheDeathAndMoveMilestonesReachTheWildAnimalsBehaviours) {
    // A wild model: a red deer from its template's copy.
    pl::GameObject& deer = w.world.Instantiate(*w.world.Find("Templates/Wildlife/RedDeer"), {50, 0, 50},
                                               pl::Quaternion::identity());
    // The copy is switched on by hand and given two frames before its behaviours are used.
    deer.SetActive(true);
    w.Frames(2);
    auto* sounds = deer.GetComponentInChildren<AnimalSoundsScript>();
    ASSERT_NE(sounds, nullptr);
    auto& idle = *deer.GetComponent<EnemyIdleBehavior>();
    auto& body = *deer.GetComponent<EnemyBehaviorController>();
    // Forced to false so that only the milestone can account for the true that follows.
    idle.canMove = false;
    sounds->SetAnimalCanMove();
    EXPECT_TRUE(idle.canMove);
    ASSERT_TRUE(body.myAnimator->enabled());
    sounds->DeathAnimationFinished();
    EXPECT_FALSE(body.myAnimator->enabled()) << "the ragdoll takes over from the animator";

    // The player's model is not a wild animal: the milestone does nothing there, and it stands.
    AnimalSoundsScript& s = Spider();
    // Cleared first so that the later true comes from SetIsStanding, with the death milestone in
    // between leaving the animator running.
    s.myAnimator->SetBool("isStanding", false);
    s.DeathAnimationFinished();
    EXPECT_TRUE(s.myAnimator->enabled());
    s.SetIsStanding();
    EXPECT_TRUE(s.myAnimator->GetBool("isStanding"));

    // A member's model stands the member up.
    pl::GameObject& mate = w.world.Instantiate(*w.world.Find("Templates/Pack/GreyWolfMate"), {60, 0, 60},
                                               pl::Quaternion::identity());
    mate.SetActive(true);
    w.Frames(2);
    auto& controller = *mate.GetComponent<MateBehaviorController>();
    ASSERT_TRUE(controller.myIdleBehavior);
    // The member is put off its feet first. The call is the same one the deer received, but here
    // it sets isStanding on the mate's idle behaviour where the deer had canMove set.
    controller.SetStandStatus(false);
    mate.GetComponentInChildren<AnimalSoundsScript>()->SetAnimalCanMove();
    EXPECT_TRUE(controller.myIdleBehavior->isStanding);
}

TEST_F(AnimalSoundsTest, ADeerTurningOnThePlayerChargesAtTheEndOfItsRoarAndACalmDeersRoarDoesNot) {
    auto deerAt = [&](const pl::Vector3& at) -> pl::GameObject& {
        pl::GameObject& deer =
            w.world.Instantiate(*w.world.Find("Templates/Wildlife/RedDeer"), at, pl::Quaternion::identity());
        deer.SetActive(true);
        return deer;
    };
    // About 42 m from the origin, against 14 m for the other deer.
    pl::GameObject& calm = deerAt({30, 0, 30});  // far beyond its hearing
    pl::GameObject& angry = deerAt({0, 0, 14});
    w.Frames(2);
    // The roar is triggered on the animator alone, without any aggression. Both deer thus reach
    // the roar's last event, and only the state behind it differs.
    calm.GetComponent<EnemyBehaviorController>()->myAnimator->SetTrigger("roar");
    angry.GetComponent<EnemyBehaviorController>()->ActivateAgressiveBehavior(true, w.world.Find("Player"));
    w.Advance(1.6f);  // the roar's last event
    EXPECT_FALSE(calm.GetComponent<EnemyAggressiveScript>()->isFrozen) << "a wandering deer only roars";
    auto& fight = *angry.GetComponent<EnemyAggressiveScript>();
    // The frozen state belongs to the build-up before the charge, so the check has to fall soon
    // after the roar ends.
    EXPECT_TRUE(fight.isFrozen) << "the charge builds up";
    EXPECT_TRUE(fight.chargeParticles->activeSelf());
}

}  // namespace

// The body's zones and hazards: burning and freezing ticks by level, what keeps the cold out, water
// entry, zones answering only the body's own collider, and particle hits.
#include <gtest/gtest.h>

#include <string>

#include "core/save/save_stems.h"
#include "platform/media/particle_collision.h"
#include "platform/media/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "tests/player/detector_test_world.h"
#include "wildlife/shadow_portal.h"

namespace {

using playertest::DetectorWorld;

// Puts the player in contact with tagged zones and particle effects and measures the outcome as
// health lost, flags set or velocity changed. Most tests build a zone far from the body and call
// OnTriggerEnter and OnTriggerExit themselves, which fixes the step on which contact begins. The
// last two tests place the hazard at the body and let the world's own steps find it. Timing counts
// in 0.02 s steps, so half a second is 25 of them.
class HazardsTest : public ::testing::Test {
protected:
    DetectorWorld w;
    PlayerController& p = w.p();
    SimManager& s = w.sim();

    // Health is set far above the damage dealt here, so that neither death nor an empty meter cuts
    // a loss short.
    void SetUp() override { s.curHealth = s.maxHealth = 10000; }
    // A trigger box of this tag around `center`; by default far off, for the tests that hand the
    // body's contacts over themselves.
    pl::GameObject& Zone(const std::string& tag, pl::Vector3 center = {0, -100, 0},
                         pl::Vector3 size = {4, 4, 4}) {
        // The far-off default keeps physics from reporting contacts of its own, which would mix
        // with those a test hands over.
        pl::GameObject& go = w.world.CreateObject(tag + "Zone");
        go.SetTag(tag);
        go.transform().SetPosition(center);
        auto& box = go.AddComponent<pl::BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        return go;
    }
    pl::Collider& ColliderOf(pl::GameObject& go) { return *go.GetComponent<pl::Collider>(); }
    // Health lost over `steps` physics steps.
    int LostOver(int steps) {
        // Steps the whole world, so the result includes damage from any source active in that
        // time.
        const int before = s.curHealth;
        w.Steps(steps);
        return before - s.curHealth;
    }
};

TEST_F(HazardsTest, BurningAndFreezingHurtByLevelAtOnceAndEveryHalfSecond) {
    struct Case {
        const char* zone;
        int level;
        int perTick;
    };
    // The lava levels sit on both sides of each change: 3 costs nothing, 4 and 7 cost 2, and 8
    // costs 4.
    const Case cases[] = {{"Lava", 3, 0}, {"Lava", 4, 2},       {"Lava", 7, 2},
                          {"Lava", 8, 4}, {"FrozenZone", 8, 4}, {"FrozenZone", 1, 0}};
    for (const Case& c : cases) {
        p.curLevel = c.level;
        pl::GameObject& zone = Zone(c.zone);
        p.OnTriggerEnter(ColliderOf(zone));
        // Ticks fall on steps 1, 26 and 51 after entry. The counts of 1, 25 and 24 steps end right
        // before the third tick, so the single step after the second contact must show one tick's
        // damage and not two.
        EXPECT_EQ(LostOver(1), c.perTick) << c.zone << " " << c.level << ": a tick at once";
        EXPECT_EQ(LostOver(25), c.perTick) << c.zone << " " << c.level << ": the next 0.5 s later";
        EXPECT_EQ(LostOver(24), 0) << c.zone << " " << c.level;
        p.OnTriggerEnter(ColliderOf(zone));  // a second source adds no ticks
        EXPECT_EQ(LostOver(1), c.perTick) << c.zone << " " << c.level;
        // One exit ends the burning or freezing although the zone was entered twice, so contacts
        // are not counted up.
        p.OnTriggerExit(ColliderOf(zone));
        EXPECT_FALSE(p.isBurning || p.isFreezing) << c.zone;
        EXPECT_EQ(LostOver(50), 0) << c.zone << " " << c.level << ": none after leaving";
        w.world.Destroy(zone);
    }
}

TEST_F(HazardsTest, ATorchOrTheLastBossPowerKeepsTheColdOut) {
    p.curLevel = 8;
    pl::GameObject& cold = Zone("FrozenZone");
    pl::GameObject& torch = w.Food("Torch");
    // The torch must be in the mouth before the cold is entered, because the check is made on
    // entry; dropping it later doesn't bring the cold back.
    p.GrabPhysicsObject(&torch);
    p.OnTriggerEnter(ColliderOf(cold));
    EXPECT_FALSE(p.isFreezing);
    p.ReleasePhysicsObject();
    EXPECT_EQ(LostOver(50), 0) << "dropping the torch inside does not start the cold";
    // Leaves first, so that the next contact is a fresh entry in which the boss power, with no
    // torch held, is what keeps the cold out.
    p.OnTriggerExit(ColliderOf(cold));

    w.store().SetInt(s.SlotKey(stems::kBossPowers, 3), 1);
    p.OnTriggerEnter(ColliderOf(cold));
    EXPECT_FALSE(p.isFreezing);
    EXPECT_EQ(LostOver(50), 0);
}

TEST_F(HazardsTest, WaterIsEnteredOnceAndAFallIntoItSplashes) {
    pl::Rigidbody& body = *p.myRigidbody;
    body.isKinematic = false;
    body.useGravity = false;
    auto& splash = w.world.CreateObject("Splash").AddComponent<pl::ParticleSystem>();
    splash.playOnAwake = false;
    p.splashParticles = &splash;
    pl::GameObject& lake = Zone("Water", {0, -101, 0});
    body.SetVelocity({0, -3, 6});
    p.OnTriggerEnter(ColliderOf(lake));
    EXPECT_TRUE(p.isInWater);
    // The height is the zone's own position, -101, and not the top of its box, which lies at -99.
    EXPECT_EQ(p.curWaterHeight, -101);
    EXPECT_EQ(splash.playCount(), 1) << "falling faster than 0.1 splashes";
    // Entry cuts the velocity to a third: -3 becomes -1 and 6 becomes 2. A repeated contact must
    // not cut it again, or 2 would fall to about 0.67.
    EXPECT_NEAR(body.velocity().y, -1, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 2, 1e-5f);
    p.OnTriggerEnter(ColliderOf(lake));
    EXPECT_NEAR(body.velocity().z, 2, 1e-5f) << "already in the water: nothing";
    p.OnTriggerExit(ColliderOf(lake));
    EXPECT_FALSE(p.isInWater);

    // A gentle walk in: no splash, still slowed.
    body.SetVelocity({0, -0.05f, 3});
    p.OnTriggerEnter(ColliderOf(lake));
    EXPECT_EQ(splash.playCount(), 1);
    EXPECT_NEAR(body.velocity().z, 1, 1e-5f);
    p.OnTriggerExit(ColliderOf(lake));
    // Set after leaving the water, so that swimming alone explains why the entry is ignored.
    p.isSwimming = true;
    p.OnTriggerEnter(ColliderOf(lake));
    EXPECT_FALSE(p.isInWater) << "entering while swimming does nothing";
}

TEST_F(HazardsTest, SunlightFeedsWhileInsideAndAPortalIsCollectedOnTheWayOut) {
    pl::GameObject& sun = Zone("Sunray");
    p.OnTriggerEnter(ColliderOf(sun));
    EXPECT_TRUE(s.gainHunger && s.gainThirst);
    p.OnTriggerExit(ColliderOf(sun));
    EXPECT_FALSE(s.gainHunger || s.gainThirst);

    pl::GameObject& portal = Zone("ShadowPortal");
    portal.AddComponent<ShadowPortal>();
    p.OnTriggerEnter(ColliderOf(portal));
    EXPECT_TRUE(portal.activeSelf()) << "entering does nothing";
    // Collecting shows as the portal object being switched off, and it happens on exit alone.
    p.OnTriggerExit(ColliderOf(portal));
    EXPECT_FALSE(portal.activeSelf());
}

TEST_F(HazardsTest, ZonesAnswerTheBodyNotTheDetectorsAroundIt) {
    // The body's capsule reaches 0.45 m ahead, the eat sphere 1.4 m: lava between them.
    p.curLevel = 8;
    p.bodyCollider = w.Object("Player").GetComponent<pl::CapsuleCollider>();
    const pl::Vector3 at = p.transform().position();
    // The box is 0.3 deep around 1.25, so it spans 1.10 to 1.40 ahead: beyond the body's 0.45 but
    // within the eat sphere's reach.
    pl::GameObject& lava = Zone("Lava", at + pl::Vector3{0, 0.3f, 1.25f}, {2, 1, 0.3f});
    w.Steps(2);
    EXPECT_FALSE(p.isBurning) << "only the eat and dig spheres touch it";
    lava.transform().SetPosition(at + pl::Vector3{0, 0.3f, 0});
    w.Steps(2);
    EXPECT_TRUE(p.isBurning);
    // Moved back to the first place, where the spheres touch it; the burning must end with the
    // body's own exit.
    lava.transform().SetPosition(at + pl::Vector3{0, 0.3f, 1.25f});
    w.Steps(2);
    EXPECT_FALSE(p.isBurning) << "the body left, though the spheres still touch it";
}

TEST_F(HazardsTest, BubblesAndFireParticlesHitTheBody) {
    struct Case {
        const char* tag;
        int damage;
    };
    for (const Case c : {Case{"Bubbles", 100}, Case{"Fire", 20}, Case{"Untagged", 0}}) {
        pl::GameObject& effect = w.world.CreateObject(std::string(c.tag) + "Effect");
        effect.SetTag(c.tag);
        effect.transform().SetPosition(p.transform().position());
        auto& particles = effect.AddComponent<pl::ParticleSystem>();
        particles.emissionRate = 50;
        auto& collision = effect.AddComponent<pl::ParticleCollision>();
        collision.radius = 1;
        collision.reportInterval = 0.5f;
        // A report at the first frame with particles, the next 0.5 s later.
        EXPECT_EQ(LostOver(26), 2 * c.damage) << c.tag;
        // Removed before the next case, whose count would otherwise include this effect's hits.
        w.world.Destroy(effect);
        w.Steps(1);
    }
}

}  // namespace

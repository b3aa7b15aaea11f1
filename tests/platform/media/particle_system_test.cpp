// Particle systems: a burst that does not loop stops playing once its last particle is gone; Stop
// lets particles live out, Clear removes them; Play reaches the children.
#include "platform/media/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

TEST(ParticleSystemTest, ABurstPlaysUntilItsLastParticleDies) {
    pltest::TestWorld tw;
    auto& root = tw.world.CreateObject("splash");
    auto& ps = root.AddComponent<pl::ParticleSystem>();
    auto& drops = tw.world.CreateObject("drops", &root).AddComponent<pl::ParticleSystem>();
    for (auto* p : {&ps, &drops}) {
        p->Stop(false, pl::ParticleStopBehavior::StopEmittingAndClear);  // played on awake
        p->loop = false;
        p->duration = 1;
        p->startLifetime = 0.5f;
        p->emissionRate = 20;
    }
    ps.Play();  // with its children
    EXPECT_TRUE(drops.isPlaying());
    tw.Advance(0.5f);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_NEAR(ps.particleCount(), 10, 1);  // 20 a second living half a second
    tw.Advance(0.6f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // the last particles are still up
    tw.Advance(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());

    // Stop keeps the particles in the air; Clear takes them away.
    ps.loop = true;
    ps.Play(false);
    tw.Advance(0.3f);
    ps.Stop(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive(false));
    ps.Clear(false);
    EXPECT_FALSE(ps.IsAlive(false));

    // With a constant rate the multiplier is the rate.
    ps.SetEmissionRateMultiplier(7);
    EXPECT_FLOAT_EQ(ps.emissionRate, 7);
}

}  // namespace

namespace {

// The radius thickness: 0 starts every particle on the rim, 1 anywhere from the rim to the centre;
// a thickness out of range from a scene counts as the nearer end.
TEST(ParticleSystemTest, RadiusThicknessSetsHowFarInFromTheRimParticlesStart) {
    pltest::TestWorld tw;
    auto& ps = tw.world.CreateObject("rain").AddComponent<pl::ParticleSystem>();
    ps.shapeRadius = 20;
    struct Case {
        float thickness, u, distance;
    } cases[] = {
        {0, 0, 20},     {0, 0.5f, 20}, {0, 1, 20},  // the rim only
        {1, 0, 20},     {1, 0.5f, 10}, {1, 1, 0},   // the whole disc
        {0.25f, 1, 15},                             // the outer quarter
        {-3, 1, 20},    {7, 1, 0},                  // out of range
    };
    for (const Case& c : cases) {
        ps.shapeRadiusThickness = c.thickness;
        EXPECT_FLOAT_EQ(ps.EmitDistance(c.u), c.distance) << c.thickness << " " << c.u;
    }
    ps.shapeRadius = -20;  // a mirrored shape is as wide
    ps.shapeRadiusThickness = 0;
    EXPECT_FLOAT_EQ(ps.EmitDistance(0.3f), 20);
}

}  // namespace

// The hold-to-collect meter in the default world: it fills 0.01 a physics step while the button
// is held and completes on the 101st, empties 0.001 a step once released and stops at 0; a full
// meter on a sniff spot lays a scent trail to the nearest wild animal.
#include <gtest/gtest.h>

#include "player/curve_manager.h"
#include "tests/pack/den_world.h"

namespace {

using dentest::DenWorld;

// Runs the collect button one physics step at a time and reads the meter back from the game
// manager. The fixture settles a world and puts a tagged spot two units from the player. A test
// offers that spot with ShowCollectAction, which sets curCollectObject, and only then starts the
// meter, by holding the button or by calling StartCollecting. Completion clears the object, the
// prompt, the amount and the slider together, so the tests check them as one state.
constexpr const char* kCollect = "UI/DenPanels/HoldToCollect/Collect";

class DenCollectingTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartAndSettle();
        spot = &w.world.CreateObject("SniffSpot");
        spot->SetTag("Sniff Spot");
        spot->transform().SetPosition(w.player().transform().position() + pl::Vector3{2, 0, 0});
    }
    DenWorld w;
    pl::GameObject* spot = nullptr;
};

TEST_F(DenCollectingTest, AHeldMeterCompletesOnTheHundredAndFirstStep) {
    SimManager& s = w.sim();
    s.ShowCollectAction(spot);
    ASSERT_TRUE(w.Shown(kCollect));
    EXPECT_EQ(s.curCollectObject.get(), spot);
    w.Hold(kCollect, true);
    for (int k = 0; k < 100; ++k) w.Step();
    // A hundred additions of 0.01 in single precision fall just short of 1.
    EXPECT_FLOAT_EQ(s.collectCompletionAmount, 0.99999934f);
    EXPECT_TRUE(s.isCollecting);
    // Adding 0.01 to 0.99999934 gives about 1.01, the first value to reach 1, and the reset
    // happens within this same step.
    w.Step();
    EXPECT_FALSE(s.isCollecting);
    EXPECT_EQ(s.collectCompletionAmount, 0);
    EXPECT_EQ(s.collectSlider->value(), 0);
    EXPECT_FALSE(w.Shown(kCollect));
    EXPECT_FALSE(s.curCollectObject);
}

TEST_F(DenCollectingTest, AReleasedMeterEmptiesToNoneAndStays) {
    SimManager& s = w.sim();
    s.ShowCollectAction(spot);
    // Setting the amount without pressing the button leaves the meter released. On paper 0.5 /
    // 0.001 is 500 steps, but rounding makes it 501.
    s.collectCompletionAmount = 0.5f;
    for (int k = 0; k < 500; ++k) w.Step();
    EXPECT_GT(s.collectCompletionAmount, 0) << "float steps leave a crumb after 500";
    w.Step();
    EXPECT_EQ(s.collectCompletionAmount, 0);
    for (int k = 0; k < 10; ++k) w.Step();
    EXPECT_EQ(s.collectCompletionAmount, 0);
    EXPECT_EQ(s.collectSlider->value(), 0);
}

TEST_F(DenCollectingTest, OnlyTheObjectOnOfferTakesThePromptAway) {
    SimManager& s = w.sim();
    s.ShowCollectAction(spot);
    w.Hold(kCollect, true);
    for (int k = 0; k < 30; ++k) w.Step();
    // This object was never offered, so hiding it must leave the running meter at 30 x 0.01 = 0.3.
    pl::GameObject& other = w.world.CreateObject("OtherItem");
    s.HideCollectAction(&other);
    EXPECT_TRUE(w.Shown(kCollect));
    EXPECT_TRUE(s.isCollecting);
    EXPECT_NEAR(s.collectCompletionAmount, 0.3f, 1e-5f);
    s.HideCollectAction(spot);
    EXPECT_FALSE(w.Shown(kCollect));
    EXPECT_FALSE(s.isCollecting);
    EXPECT_EQ(s.collectCompletionAmount, 0);
}

TEST_F(DenCollectingTest, AFinishedSniffSpotSendsTheScentToTheNearestAnimal) {
    SimManager& s = w.sim();
    // Picked before the meter runs, so the end of the curve can be compared with it afterwards.
    pl::GameObject* animal = s.GetClosestEnemy(&w.player().gameObject());
    ASSERT_TRUE(animal) << "the default world has a wild animal near the start";
    s.ShowCollectAction(spot);
    w.Hold(kCollect, true);
    for (int k = 0; k < 101; ++k) w.Step();
    pl::ParticleSystem& scent = *s.scentParticle;
    EXPECT_TRUE(scent.isPlaying());
    const pl::Vector3 start = spot->transform().position() + pl::Vector3{0, 1, 0};
    EXPECT_LT(pl::Vector3::Distance(scent.transform().position(), start), 0.5f);
    EXPECT_EQ(s.myCurveManager->curEndTransform.get(), &animal->transform());
    // The two waits bracket the end of the trail: still emitting 19.5 s after completion, stopped
    // by 20.5 s.
    w.Advance(19.5f);
    EXPECT_TRUE(scent.isEmitting());
    w.Advance(1);
    EXPECT_FALSE(scent.isEmitting());
}

TEST_F(DenCollectingTest, NoAnimalNoTrail) {
    SimManager& s = w.sim();
    // Emptied before the meter starts, so completion finds no animal to lead to.
    s.allEnemiesList.clear();
    s.ShowCollectAction(spot);
    s.StartCollecting();
    for (int k = 0; k < 101; ++k) w.Step();
    EXPECT_FALSE(s.isCollecting);
    EXPECT_FALSE(s.scentParticle->isPlaying());
}

TEST_F(DenCollectingTest, AnObjectGoneOrPutAwayCollectsNothing) {
    SimManager& s = w.sim();
    s.ShowCollectAction(spot);
    // Put away after it was offered, so the manager already holds a reference to it when
    // collecting starts.
    spot->SetActive(false);
    s.StartCollecting();
    for (int k = 0; k < 101; ++k) w.Step();
    EXPECT_FALSE(s.scentParticle->isPlaying());
    EXPECT_FALSE(w.Shown(kCollect));
    EXPECT_EQ(s.collectCompletionAmount, 0);
    EXPECT_FALSE(s.curCollectObject);
}

}  // namespace

// The area effects, the scent trail's path and the animals the two manager-side abilities reach, on
// the wild-animal fixture (a grey wolf at the origin with 100 health, the player 80 m south).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/spline_path.h"
#include "player/curve_manager.h"
#include "player/explosion_script.h"
#include "player/fire_tornado_script.h"
#include "player/flamethrower_script.h"
#include "tests/wildlife/combat_test_world.h"

namespace {

using wildtest::CombatWorld;

// Sets explosions, a flamethrower, a fire tornado and a scent trail into a small combat world and
// reads the outcome from one wolf's health and flags or from the trail's anchors. The flamethrower
// and the tornado are handed the wolf's collider directly through their trigger callbacks, while
// the explosion has to find the wolf during the physics steps. Steps are used for the short ticks
// and Advance for the long lifetimes. Cases that hurt the wolf start in a new world, because lost
// health and poison would otherwise spoil the next sum.
pl::Collider& WolfBody(CombatWorld& w) {
    return *w.world.Find("Wildlife/Wolf")->GetComponent<pl::Collider>();
}

TEST(AreaEffectsTest, TheAbilitiesNearThePlayerReachAnimalsStrictlyInsideTheirRadiusAndNeverFish) {
    CombatWorld w;
    SimManager& s = w.sim();
    // Both animals are candidates, yet the expected counts concern the wolf alone, so the deer has
    // to be out of reach in every case.
    s.allEnemiesList = {w.world.Find("Wildlife/Wolf"), w.world.Find("Wildlife/Deer0")};
    struct Case {
        float distance;
        const char* tag;
        size_t reached;
    };
    // Exactly 15 m is already outside. The fish at 3 m is well within the radius and is left out
    // for its tag.
    const Case cases[] = {{14.9f, "Enemy", 1}, {15, "Enemy", 0}, {3, "Fish", 0}};
    for (const Case& c : cases) {
        w.world.Find("Wildlife/Wolf")->SetTag(c.tag);
        w.PlayerAt(c.distance);
        const auto reached = s.GetEnemiesNear(w.player().gameObject(), 15);
        ASSERT_EQ(reached.size(), c.reached) << c.distance << " " << c.tag;
        if (c.reached) {
            EXPECT_EQ(reached[0], &w.wolf());
        }
    }
}

TEST(AreaEffectsTest, AnExplosionDealsItsBaseAndItsBaseAgainForEveryFivePackLevels) {
    struct Case {
        int packLevel, damage;
    };
    // The damage is 5 + 5 * level / 5, and part of a five counts in proportion: level 10 gives 15,
    // level 7 gives 12 and not 10, level 1 gives 6.
    for (const Case& c : {Case{10, 15}, Case{7, 12}, Case{1, 6}}) {
        CombatWorld w;
        w.sim().curLevel = c.packLevel;
        pl::GameObject& go = w.world.CreateObject("Explosion");
        go.transform().SetPosition(w.world.Find("Wildlife/Wolf")->transform().position());
        auto& trigger = go.AddComponent<pl::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 3;
        // The trigger already lies on the wolf, so it must stay off until Fire, or the wolf would
        // be hit early.
        trigger.SetEnabled(false);
        auto& blast = go.AddComponent<ExplosionScript>();
        blast.myCollider = &trigger;
        w.Steps(1);
        // The argument ends up in slowEnemy. The damage is worked out from the pack level set
        // above.
        blast.Fire(true);
        EXPECT_EQ(blast.projectileDamage, c.damage) << c.packLevel;
        EXPECT_TRUE(blast.slowEnemy);
        EXPECT_TRUE(trigger.enabled());
        // Long enough for the physics to report the wolf and for the trigger to close again, so
        // the wolf is hit once.
        w.Steps(2);
        EXPECT_FALSE(trigger.enabled());  // 0.01 s later
        EXPECT_EQ(w.wolf().curHealth, 100 - c.damage) << c.packLevel;
    }
}

// A flamethrower of the element, enabled with skill tree 2 at the level and the pack at level 10.
FlamethrowerScript& Flamethrower(CombatWorld& w, int element, int tree2Level) {
    w.sim().curLevel = 10;
    w.sim().skillLevel2 = tree2Level;
    pl::GameObject& go = w.world.CreateObject("Flamethrower");
    // Kept inactive while the element is filled in. The levels and the element must all be in
    // place before SetActive(true), because the damage and the effects are settled when the
    // component is enabled.
    go.SetActive(false);
    auto& flame = go.AddComponent<FlamethrowerScript>();
    flame.curElementIndex = element;
    go.SetActive(true);
    return flame;
}

TEST(AreaEffectsTest, AFlamethrowerBitesOnEntryAndEveryFifthOfASecondWithItsElementsEffectsByTreeTwoLevel) {
    CombatWorld w;
    FlamethrowerScript& flame = Flamethrower(w, 0, 1);
    EXPECT_EQ(flame.projectileDamage, 9);
    EXPECT_FALSE(flame.doesBurn || flame.doesVaporize || flame.doesSlow || flame.doesFreeze ||
                 flame.doesStaticCharge || flame.doesParalyze);
    flame.OnTriggerEnter(WolfBody(w));
    flame.OnTriggerEnter(WolfBody(w));  // one animal, listed once (and bitten at each entry)
    EXPECT_EQ(flame.enemyContents.size(), 1u);
    // Two entries bite for 9 each: 100 - 18 = 82.
    EXPECT_EQ(w.wolf().curHealth, 82);
    // The tick takes 9 and not 18, which shows that the second entry did not list the wolf twice.
    w.Steps(11);  // one tick at 0.2 s
    EXPECT_EQ(w.wolf().curHealth, 73);
    EXPECT_FALSE(w.wolf().isPoisoned);
    flame.OnTriggerExit(WolfBody(w));
    // Another tick's worth of time after the exit, without a bite.
    w.Steps(11);
    EXPECT_EQ(w.wolf().curHealth, 73);

    struct Case {
        int element, level;
        bool FlamethrowerScript::*first;
        bool FlamethrowerScript::*second;
    };
    // At level 2 an element has its first effect, at level 3 both. A null second member marks a
    // case that expects only one.
    const Case cases[] = {{0, 2, &FlamethrowerScript::doesBurn, nullptr},
                          {0, 3, &FlamethrowerScript::doesBurn, &FlamethrowerScript::doesVaporize},
                          {1, 3, &FlamethrowerScript::doesSlow, &FlamethrowerScript::doesFreeze},
                          {5, 3, &FlamethrowerScript::doesStaticCharge, &FlamethrowerScript::doesParalyze}};
    for (const Case& c : cases) {
        CombatWorld e;
        FlamethrowerScript& f = Flamethrower(e, c.element, c.level);
        // Counts the effects that are on, so one belonging to another element would show up even
        // though the expected flags are set.
        const int on = int(f.doesBurn) + f.doesVaporize + f.doesSlow + f.doesFreeze + f.doesStaticCharge +
                       f.doesParalyze;
        EXPECT_TRUE(f.*c.first) << c.element << " " << c.level;
        if (c.second) {
            EXPECT_TRUE(f.*c.second) << c.element << " " << c.level;
        }
        EXPECT_EQ(on, c.second ? 2 : 1) << c.element << " " << c.level;
    }
}

TEST(AreaEffectsTest, FireAtTreeTwoLevelThreePoisonsAndVaporisesOnADrawOfZeroInTwentyFive) {
    // A draw of 1 spares the wolf, leaving the plain bite: 100 - 9 = 91. A draw of 0 kills it
    // outright.
    for (int draw : {1, 0}) {
        CombatWorld w;
        FlamethrowerScript& flame = Flamethrower(w, 0, 3);
        // Put on the list directly and not through OnTriggerEnter, so there is no entry bite to
        // take health or use up a scripted draw.
        flame.enemyContents.emplace_back(&w.HuntingWolf());
        // The bite's draw (no hit reaction), then the flame's.
        w.world.random().Script({0.99f, wildtest::DrawFor(draw, 0, 25)});
        flame.DamageContents();
        EXPECT_TRUE(w.wolf().isPoisoned) << draw;
        EXPECT_EQ(w.wolf().dead, draw == 0) << draw;
        EXPECT_EQ(w.wolf().curHealth, draw == 0 ? 0 : 91) << draw;
        // Switching the flame off must empty its list, or it would still hold these animals when
        // it is next enabled.
        flame.gameObject().SetActive(false);
        EXPECT_TRUE(flame.enemyContents.empty());
    }
}

TEST(AreaEffectsTest, AFireTornadoBurnsAndLiftsWhatIsInsideAndIsGoneAfterTwelveSeconds) {
    CombatWorld w;
    pl::GameObject& go = w.world.CreateObject("FireTornado");
    auto& tornado = go.AddComponent<FireTornadoScript>();
    tornado.projectileDamage = 2;
    w.Steps(1);
    tornado.OnTriggerEnter(WolfBody(w));
    // The entry bites at once for 2, and the first tick takes 2 more, down to 96.
    EXPECT_EQ(w.wolf().curHealth, 98);
    w.Steps(11);  // the first tick, 0.2 s after the start
    EXPECT_EQ(w.wolf().curHealth, 96);
    EXPECT_TRUE(w.wolf().isPoisoned);
    // A parked animal drops off the list at the next tick.
    w.world.Find("Wildlife/Wolf")->SetActive(false);
    w.Steps(11);
    EXPECT_TRUE(tornado.enemyContents.empty());
    // Together with the steps above this stays just short of twelve seconds, and the next half
    // second goes past it.
    w.Advance(11.5f);
    EXPECT_TRUE(go.activeSelf());
    w.Advance(0.5f);
    EXPECT_FALSE(go.activeSelf());
}

TEST(AreaEffectsTest, TheScentTrailRunsOneMetreUpFromTheStartTowardTheEndAndItsEndFollowsForTwentySeconds) {
    CombatWorld w;
    pl::GameObject& trail = w.world.CreateObject("Trail");
    auto& path = trail.AddComponent<pl::SplinePath>();
    for (int i = 0; i < 5; ++i) {
        pl::GameObject& a = w.world.CreateObject("Anchor" + std::to_string(i), &trail);
        // The anchors start in a row along z, so one that was not moved can be told by its old
        // place.
        a.transform().SetPosition({0, 0, float(i)});
        path.anchors.emplace_back(&a.transform());
    }
    auto& curve = trail.AddComponent<CurveManager>();
    curve.scentCurve = &path;
    pl::GameObject& start = w.world.CreateObject("Start");
    pl::GameObject& end = w.world.CreateObject("End");
    end.transform().SetPosition({100, 0, 0});
    pl::GameObject& scent = w.world.CreateObject("Scent");
    w.Steps(1);
    curve.CreateSplinedPath(&scent, &start.transform(), &end.transform(), 15);
    // The anchor between the third and the last keeps its place.
    const pl::Vector3 expected[] = {{0, 1, 0}, {20, 1, 0}, {40, 1, 0}, {0, 0, 3}, {100, 1, 0}};
    // The second and third anchors lie at one and two fifths of the 100 m, at 20 and 40, and the
    // last at the end itself. All of these are raised by one metre, while index 3 still has its
    // starting place.
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(pl::Vector3::Distance(path.AnchorPosition(i), expected[i]), 1e-4f) << i;
    end.transform().SetPosition({100, 0, 50});
    // A little over a second is enough for the last anchor to take up the end's new position.
    w.Advance(1.1f);
    EXPECT_NEAR(path.AnchorPosition(4).z, 50, 1e-4f);
    EXPECT_EQ(scent.transform().position(), pl::Vector3(0, 0, 0));  // it sets off after 3 s
    // 20.1 s after the start: the scent set off at 3 s and arrived at 18 s, and the twenty seconds
    // of following are over as well.
    w.Advance(19);
    EXPECT_LT(pl::Vector3::Distance(scent.transform().position(), {100, 1, 50}),
              0.01f);  // 15 s later it is there
    end.transform().SetPosition({100, 0, 80});
    w.Advance(1.1f);
    EXPECT_NEAR(path.AnchorPosition(4).z, 50, 1e-4f);  // it no longer follows

    // Fewer than four anchors lay no trail.
    path.anchors.resize(3);
    const pl::Vector3 before = path.AnchorPosition(0);
    // Start and end are swapped, so a trail laid by mistake would move the first anchor from the
    // old start to the end's position.
    curve.CreateSplinedPath(&scent, &end.transform(), &start.transform(), 15);
    EXPECT_EQ(path.AnchorPosition(0), before);
}

}  // namespace

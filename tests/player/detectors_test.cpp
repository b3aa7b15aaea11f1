// The detectors' dispatch, the action prompts, the hold bars of the physics step and their
// completions, on the wild-animal fight fixture dressed with prompts (detector_test_world.h).
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/save/save_stems.h"
#include "platform/media/media_world.h"
#include "platform/media/particle_system.h"
#include "tests/player/detector_test_world.h"
#include "ui/gui_manager.h"

namespace {

using playertest::DetectorWorld;

// Walks the player through the prompt cycle: an object enters a sphere, the controller remembers
// it and shows a button, a Start call begins a hold, and steps fill a bar until the reward is due
// and the prompt goes. Contacts are mostly handed over through w.Enter and w.Exit, so a test picks
// its own moment; the test of the rest after a meal lets physics report them instead. PlayerSteps
// moves the holds along, while Steps is used where the hunger meter or the sphere's timed rest
// must run too. Results are read from the controller, the SimManager and the GUIManager singleton.
class DetectorsTest : public ::testing::Test {
protected:
    // Must stay ahead of p and s: members are initialised in declaration order, and both
    // references are taken from this world.
    DetectorWorld w;
    PlayerController& p = w.p();
    SimManager& s = w.sim();

    // Sets all four flags at once, so a case never inherits part of the diet of the one before it.
    void Diet(bool meat, bool plants, bool fruit, bool nuts) {
        p.animal.isCarnivore = meat;
        p.animal.eatsPlants = plants;
        p.animal.eatsFruit = fruit;
        p.animal.eatsNuts = nuts;
    }
    // The wolf dead where it lies, its carcass with `bites` left.
    EnemyAggressiveScript& Carcass(int bites) {
        EnemyAggressiveScript& wolf = w.wolf();
        // The hit comes before the bite count, so the count asked for stands whatever the death
        // itself does to that field.
        w.Hit(wolf, 1000);
        wolf.eatenLevel = bites;
        return wolf;
    }
    // Marks a power as won by writing 1 under its key for the current save slot, so no boss has to
    // be fought.
    void BossPower(int n) { w.store().SetInt(s.SlotKey(stems::kBossPowers, n), 1); }
    std::string TooltipTitle() { return GUIManager::instance->tooltipTitleText->text; }
};

TEST_F(DetectorsTest, FoodIsOfferedByDiet) {
    struct Case {
        const char* tag;
        bool meat, plants, fruit, nuts;
        bool offered;
    };
    // Fruit and Snack are offered with every flag off, so they need no diet. The other tags come
    // in pairs: first with just the flag they need, then with the three others set and that one
    // missing. Crop, for example, passes on fruit alone and fails on meat, plants and nuts
    // together, which shows that no other flag can stand in for it.
    const Case cases[] = {
        {"Fruit", false, false, false, false, true},      {"Snack", false, false, false, false, true},
        {"Crop", false, false, true, false, true},        {"Crop", true, true, false, true, false},
        {"Nut", false, false, false, true, true},         {"Nut", true, true, true, false, false},
        {"Egg", true, false, false, false, true},         {"Egg", false, true, true, true, false},
        {"GrassEdible", false, true, false, false, true}, {"GrassEdible", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        Diet(c.meat, c.plants, c.fruit, c.nuts);
        pl::GameObject& food = w.Food(c.tag);
        w.Enter("EatDetector", food);
        EXPECT_EQ(p.curObjectToEat.get() == &food, c.offered) << c.tag;
        EXPECT_EQ(w.Shown(p.eatButton), c.offered) << c.tag;
        // Leaving is run for refused foods too, so each row starts with no current object although
        // all rows share one player.
        w.Exit("EatDetector", food);
        EXPECT_FALSE(p.curObjectToEat) << c.tag << ": leaving withdraws the prompt";
        EXPECT_FALSE(w.Shown(p.eatButton)) << c.tag;
    }
}

TEST_F(DetectorsTest, OnlyACarcassWithBitesLeftIsOfferedAndOnlyToAMeatEater) {
    EnemyAggressiveScript& wolf = w.wolf();
    pl::Collider& body = w.ColliderOf(wolf.gameObject());
    // The same body is presented four times, and each refusal has its own cause: alive, no bites
    // left, wrong diet. The last contact differs from the third in diet alone, so its success
    // can't come from anything else.
    w.Detector("EatDetector").OnTriggerEnter(body);
    EXPECT_FALSE(p.curObjectToEat) << "a living animal is never food";
    Carcass(0);
    w.Detector("EatDetector").OnTriggerEnter(body);
    EXPECT_FALSE(p.curObjectToEat) << "eaten to the bone";
    wolf.eatenLevel = 1;
    Diet(false, true, true, true);
    w.Detector("EatDetector").OnTriggerEnter(body);
    EXPECT_FALSE(p.curObjectToEat) << "a plant eater leaves it";
    Diet(true, false, false, false);
    w.Detector("EatDetector").OnTriggerEnter(body);
    EXPECT_EQ(p.curObjectToEat.get(), &wolf.gameObject());
    // Another food leaving the sphere keeps the carcass offered.
    pl::GameObject& fruit = w.Food("Fruit");
    // This fruit was never the offered food. The exit must therefore compare the leaving object
    // with the current one, or any passing food would withdraw the carcass.
    w.Exit("EatDetector", fruit);
    EXPECT_EQ(p.curObjectToEat.get(), &wolf.gameObject());
}

TEST_F(DetectorsTest, TheMouthTakesSnacksAndPupsButLeavesUnlitTorchesAndScoresOnMembersOnlyInAChallenge) {
    pl::GameObject& torch = w.Food("Torch");
    pl::GameObject& mate = w.Food("Mate");
    w.Enter("DigCollider", torch);  // the dig sphere is not the mouth: a fire prompt
    EXPECT_EQ(p.curFireObject.get(), &torch);
    // The mouth is built by hand under the player, and playerScript has to be set before the first
    // contact because the detector reports what it bites to that controller.
    auto* mouth = &w.world.CreateObject("BiteDetector", w.world.Find("Player"));
    mouth->SetTag("BiteDetector");
    auto& bite = mouth->AddComponent<PlayerAttackDetectScript>();
    bite.playerScript = &p;
    bite.OnTriggerEnter(w.ColliderOf(torch));
    bite.OnTriggerEnter(w.ColliderOf(mate));
    EXPECT_FALSE(p.isCarryingObject) << "an unlit torch";
    EXPECT_FALSE(p.carryingPrey) << "a member outside a challenge";

    pl::GameObject& pup = w.Pup();
    // The flag works in opposite directions: a challenge blocks the pup and lets a bite on the
    // member score, while outside one the member is ignored and the pup is taken. The same two
    // objects are used on both sides, so the flag is what decides.
    s.isChallenging = true;
    bite.OnTriggerEnter(w.ColliderOf(pup));
    EXPECT_FALSE(p.carryingPrey) << "no pup is picked up in a challenge";
    bite.OnTriggerEnter(w.ColliderOf(mate));
    EXPECT_FLOAT_EQ(s.challengeMateCompletion, 0.55f) << "a bite on the member scores in a challenge";
    s.isChallenging = false;
    bite.OnTriggerEnter(w.ColliderOf(pup));
    EXPECT_EQ(p.curPrey.get(), &pup);

    pl::GameObject& snack = w.Food("Snack");
    // The pup is still in the mouth here. Taking the snack has to clear curPrey as well as set
    // curCarryObject, so that the two are not held together.
    bite.OnTriggerEnter(w.ColliderOf(snack));
    EXPECT_EQ(p.curCarryObject.get(), &snack);
    EXPECT_FALSE(p.curPrey) << "picking up an object drops the pup";
}

TEST_F(DetectorsTest, DigPromptsSayWhatTheHoldDoes) {
    // Needed for the Beehive row; the same tag is refused below once the flag is off.
    p.animal.canKnockThingsDown = true;
    struct Case {
        const char* tag;
        const char* label;
        const char* icon;
    };
    const Case cases[] = {{"Dig Spot", "Hold to Dig", "digIcon"},
                          {"Flip Rock", "Hold to Dig", "digIcon"},
                          {"IceHole", "Hold to Break", "digIcon"},
                          {"ShakeSpot", "Hold to Shake", "bushIcon"},
                          {"Beehive", "Hold to Shake", "bushIcon"}};
    for (const Case& c : cases) {
        pl::GameObject& spot = w.Food(c.tag, 0.4f);
        w.Enter("DigCollider", spot);
        EXPECT_EQ(p.curDigObject.get(), &spot) << c.tag;
        EXPECT_EQ(p.digLabel->text, c.label) << c.tag;
        EXPECT_EQ(p.digIcon->spriteName, c.icon) << c.tag;
        // The comparison is exact: the prompt sits one unit above the spot's own position, in
        // contrast to the rock prompt further down.
        EXPECT_EQ(p.dig_GUITransform->position(), spot.transform().position() + pl::Vector3(0, 1, 0))
            << c.tag;
        w.Exit("DigCollider", spot);
        EXPECT_FALSE(p.curDigObject) << c.tag;
        EXPECT_FALSE(w.Shown(p.digButton)) << c.tag;
    }
    p.animal.canKnockThingsDown = false;
    w.Enter("DigCollider", w.Food("Beehive"));
    EXPECT_FALSE(p.curDigObject) << "only a species that knocks things down shakes a hive";

    // The smash prompt stands over the animal, not the rock.
    w.Enter("DigCollider", w.Food("Breakable Rock", 0.4f));
    // A breakable rock has its own button, rockSmashButton, yet its prompt is placed through the
    // same dig_GUITransform, one unit above the player.
    EXPECT_EQ(p.dig_GUITransform->position(), p.transform().position() + pl::Vector3(0, 1, 0));
    EXPECT_TRUE(w.Shown(p.rockSmashButton));
    // Wood is collected on touch: no prompt of any kind.
    w.Enter("DigCollider", w.Food("Wood"));
    EXPECT_EQ(p.curDigObject.get(), nullptr);
    EXPECT_FALSE(w.Shown(p.eatButton) || w.Shown(p.digButton));
}

TEST_F(DetectorsTest, BarsFillWhileHeldDrainWhenReleasedAndPinTheBody) {
    // The eat bar: 0.005 a step in single precision completes on the 201st step.
    pl::GameObject& fruit = w.Food("Fruit");
    w.Enter("EatDetector", fruit);
    p.StartEating();
    EXPECT_TRUE(p.isEating);
    // Starting the hold closes both gates; they must open again on completion and on release, or
    // the player would stay stuck.
    EXPECT_FALSE(p.canAct || p.canMove);
    w.PlayerSteps(200);
    EXPECT_TRUE(fruit.activeSelf()) << "not yet full after 200 steps";
    // The slider already reads 1 within the tolerance while the fruit is still there, so a bar
    // that looks full is not proof that the meal is done.
    EXPECT_NEAR(p.eatSlider->value(), 1.0f, 0.001f);
    w.PlayerSteps(1);
    EXPECT_FALSE(fruit.activeSelf()) << "eaten on the 201st";
    EXPECT_FALSE(p.isEating);
    EXPECT_TRUE(p.canAct && p.canMove);
    EXPECT_EQ(p.eatCompletionAmount, 0);

    // The dig bar: 0.01 a step completes on the 101st.
    pl::GameObject& spot = w.Food("Dig Spot");
    w.Enter("DigCollider", spot);
    p.StartDigging();
    w.PlayerSteps(100);
    EXPECT_TRUE(p.isDigging);
    w.PlayerSteps(1);
    EXPECT_FALSE(p.isDigging);
    EXPECT_FALSE(p.curDigObject);
    EXPECT_FALSE(w.Shown(p.digButton));

    // Released at half, pressed again 100 steps later: 0.4 left; a held bar keeps the body still.
    w.Object("Player").GetComponent<pl::Rigidbody>()->isKinematic = false;
    w.Object("Player").GetComponent<pl::Rigidbody>()->useGravity = false;
    pl::GameObject& snack = w.Food("Snack");
    w.Enter("EatDetector", snack);
    p.StartEating();
    w.PlayerSteps(100);
    // Releasing opens the gates but keeps the progress. Filling 100 steps at 0.005 gives 0.5,
    // draining 100 steps at 0.001 leaves 0.4, and one more held step makes 0.405.
    p.StopEating();
    EXPECT_TRUE(p.canAct && p.canMove);
    EXPECT_NEAR(p.eatCompletionAmount, 0.5f, 1e-4f);
    w.PlayerSteps(100);
    EXPECT_NEAR(p.eatCompletionAmount, 0.4f, 1e-4f);
    p.StartEating();
    p.myRigidbody->SetVelocity({3, 0, 3});
    w.PlayerSteps(1);
    EXPECT_EQ(p.myRigidbody->velocity(), pl::Vector3::zero());
    EXPECT_NEAR(p.eatCompletionAmount, 0.405f, 1e-4f);
    // Drained bars stop at empty.
    p.StopEating();
    // At 0.001 a step, 0.405 is gone after about 405 steps; the remaining ones would push the
    // amount below zero if the drain were not clamped.
    w.PlayerSteps(1000);
    EXPECT_EQ(p.eatCompletionAmount, 0);
}

TEST_F(DetectorsTest, ABiteOfTheCarcassFeedsAndPays) {
    EnemyAggressiveScript& wolf = Carcass(3);
    // Offers the carcass directly, without the sphere and its diet check, so the outcome depends
    // on the bite alone.
    p.ShowEatAction(&wolf.gameObject());
    const int xp = s.curExperience;
    const float hunger = s.hungerAmount;
    p.StartEating();
    w.PlayerSteps(201);
    EXPECT_EQ(wolf.eatenLevel, 2);
    EXPECT_EQ(s.curExperience, xp + 150);
    // Hunger fills for 1.5 s (75 steps of 0.0045); the meter itself runs in the manager's step.
    w.Steps(80);
    EXPECT_NEAR(s.hungerAmount - hunger, 75 * 0.0045f, 0.0046f);
    // The prompt goes after one bite even though two are left.
    EXPECT_FALSE(w.Shown(p.eatButton));
}

TEST_F(DetectorsTest, PlantsEggsAndWaterHaveTheirOwnRewards) {
    // Grass heals 200 and sinks its plant out of sight.
    Diet(false, true, false, false);
    pl::GameObject& plant = w.world.CreateObject("Plant");
    plant.transform().SetPosition(p.transform().position());
    pl::GameObject& grass = w.Food("GrassEdible", 0.6f, &plant);
    // Starts low so that the full 200 can be seen: 10 becomes 210.
    s.curHealth = 10;
    const pl::Vector3 at = plant.transform().position();
    w.Enter("EatDetector", grass);
    p.StartEating();
    w.PlayerSteps(201);
    EXPECT_EQ(s.curHealth, 210);
    EXPECT_EQ(plant.transform().position(), at - pl::Vector3(0, 6, 0));

    // An egg is gone and leaves a treat.
    Diet(true, false, false, false);
    pl::GameObject& egg = w.Food("Egg");
    // Summed over all kinds, so the check holds whichever treat the egg turns out to give.
    const int treats = std::accumulate(s.treatCounts.begin(), s.treatCounts.end(), 0);
    p.ShowEatAction(&egg);
    p.StartEating();
    w.PlayerSteps(201);
    EXPECT_FALSE(egg.activeSelf());
    EXPECT_EQ(std::accumulate(s.treatCounts.begin(), s.treatCounts.end(), 0), treats + 1);

    // Drinking to the end: thirst fills, and the drink button stays at the water.
    s.drinkButton = &w.world.CreateObject("DrinkButton");
    p.StartDrinking();
    w.PlayerSteps(201);
    EXPECT_FALSE(p.isDrinking);
    EXPECT_TRUE(s.gainThirst);
    EXPECT_TRUE(s.drinkButton->activeSelf());
}

TEST_F(DetectorsTest, LockedPowersSayWhatUnlocksThemAndWithdrawThePrompt) {
    pl::GameObject& rock = w.Food("Breakable Rock");
    w.Enter("DigCollider", rock);
    p.StartBreakingRock();
    EXPECT_TRUE(p.canAct) << "the smash hold keeps the gates open";
    w.PlayerSteps(101);
    EXPECT_EQ(TooltipTitle(), "LOCKED: Rock Smash");
    EXPECT_EQ(GUIManager::instance->tooltipSubtext->text,
              "Defeat the Rock Spirit to unlock this power and destroy this rock!");
    // A locked attempt uses up the prompt as a successful one does, so the rock must enter the
    // sphere again before the next try.
    EXPECT_FALSE(p.curBreakObject);
    EXPECT_FALSE(w.Shown(p.rockSmashButton));

    pl::GameObject& geyser = w.Food("Geyser");
    w.Enter("DigCollider", geyser);
    EXPECT_TRUE(w.Shown(p.geyserInteractButton));
    // The GUI manager's hold meter completes on the geyser.
    GUIManager& gui = *GUIManager::instance;
    gui.StartGeyserInteract();
    // Ends the hold directly instead of stepping the meter, so this part covers what completion
    // does and not how long it takes.
    gui.InteractingComplete();
    EXPECT_EQ(TooltipTitle(), "LOCKED: GEYSER BLAST");
    EXPECT_EQ(gui.tooltipSubtext->text,
              "Defeat the Water Spirit to unlock this power and activate this geyser!");
    EXPECT_FALSE(p.curGeyserObject);
    EXPECT_FALSE(w.Shown(p.geyserInteractButton));

    // With the powers won, no tooltip; the smashed rock bursts into debris where it stood.
    BossPower(2);
    BossPower(1);
    // Clears the title left by the locked attempts; if it is still empty at the end, neither power
    // raised a new tooltip.
    gui.tooltipTitleText->SetText("");
    auto& debris = w.world.CreateObject("Debris").AddComponent<pl::ParticleSystem>();
    // Without this the particles could already be playing on their own, and isPlaying would prove
    // nothing about the smash.
    debris.playOnAwake = false;
    s.destroyedRockParticles = &debris;
    s.destroyedRockSound = "rock_break";
    w.Enter("DigCollider", rock);
    p.StartBreakingRock();
    w.PlayerSteps(101);
    EXPECT_TRUE(debris.isPlaying());
    EXPECT_EQ(debris.transform().position(), rock.transform().position());
    const auto& sounds = w.world.Service<pl::MediaWorld>().clipsAtPoint();
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().clip, "rock_break");
    EXPECT_EQ(sounds.back().position, rock.transform().position());
    w.Enter("DigCollider", geyser);
    p.ActivateGeyser();
    EXPECT_EQ(TooltipTitle(), "");
    EXPECT_FALSE(p.curBreakObject || p.curGeyserObject);
}

TEST_F(DetectorsTest, AfterAMealTheEatSphereRestsAndOffersWhatIsStillInside) {
    pl::GameObject& first = w.Food("Fruit");
    pl::GameObject& second = w.Food("Snack", 0.8f);
    w.Steps(2);  // the physics step reports both entering; the later one is offered
    EXPECT_EQ(p.curObjectToEat.get(), &second);
    // Chooses the earlier fruit by hand, so that the snack is still inside the sphere when the
    // meal ends.
    p.ShowEatAction(&first);
    p.StartEating();
    w.PlayerSteps(201);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(p.eatCollider->enabled()) << "off for 0.05 s";
    // With 0.02 s steps, two make 0.04 s and the sphere is still off; two more make 0.08 s, past
    // the 0.05 s rest. One further step lets the sphere that is on again report the snack.
    w.Steps(2);
    EXPECT_FALSE(p.eatCollider->enabled());
    w.Steps(2);
    EXPECT_TRUE(p.eatCollider->enabled());
    w.Steps(1);
    EXPECT_EQ(p.curObjectToEat.get(), &second) << "the snack still inside is offered again";
    EXPECT_TRUE(w.Shown(p.eatButton));

    // Dying during the rest cancels every pending call; the respawned animal's sphere is on again.
    p.StartEating();
    w.PlayerSteps(201);
    p.PlayerKilled();
    // Five steps are 0.1 s, twice the rest. A call that outlived the death would have switched the
    // sphere back on by now; ResetState has to do it instead.
    w.Steps(5);
    EXPECT_FALSE(p.eatCollider->enabled());
    p.ResetState();
    EXPECT_TRUE(p.eatCollider->enabled());
}

TEST_F(DetectorsTest, AHitAbandonsTheMealAndWithdrawsThePrompt) {
    // Enough health that a hit of 5 can't kill, which keeps death handling out of the result.
    s.curHealth = s.maxHealth = 1000;
    pl::GameObject& fruit = w.Food("Fruit");
    w.Enter("EatDetector", fruit);
    p.StartEating();
    w.PlayerSteps(50);
    p.HurtPlayer(5, false);
    EXPECT_FALSE(p.isEating);
    // Fifty steps had filled the bar to about 0.25. A hit empties it at once, whereas a release
    // lets it drain slowly.
    EXPECT_EQ(p.eatCompletionAmount, 0);
    EXPECT_FALSE(p.curObjectToEat);
    EXPECT_FALSE(w.Shown(p.eatButton));
    EXPECT_TRUE(p.canAct && p.canMove);
    p.StartEating();
    EXPECT_FALSE(p.isEating) << "nothing to eat until the food enters the sphere again";
    w.Enter("EatDetector", fruit);
    EXPECT_TRUE(w.Shown(p.eatButton));
}

TEST_F(DetectorsTest, FoodGoneBeforeTheBarFillsGrantsNothing) {
    pl::GameObject& fruit = w.Food("Fruit");
    w.Enter("EatDetector", fruit);
    p.StartEating();
    fruit.SetActive(false);  // taken by another
    // Read after the fruit is gone but before the bar can fill. The steps that follow would
    // normally complete a meal, so an unchanged total means that nothing was paid, and the gates
    // must still open.
    const int xp = s.curExperience;
    w.PlayerSteps(201);
    EXPECT_EQ(s.curExperience, xp);
    EXPECT_FALSE(s.gainHunger);
    EXPECT_FALSE(p.isEating);
    EXPECT_EQ(p.eatCompletionAmount, 0);
    EXPECT_TRUE(p.canAct && p.canMove);
}

}  // namespace

// Set-up at spawn and on every enable: the behaviour roll of the bondable species, looks (gender,
// antlers, coat rarity), body-part sizes, and the ragdoll anchors put back for the next life.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;
using Behave = EnemyBehaviorController::BehaveType;

TEST(SpawnSetupTest, TheBondableSpeciesIsNeutralWhileTheFamilyHasRoom) {
    struct Case {
        int playerLevel;
        int spawnerIndex;
        Behave expected;
    };
    const Case cases[] = {
        {1, 0, Behave::Aggressive}, {1, -3, Behave::Aggressive}, {1, 1, Behave::Evasive},
        {1, 2, Behave::Neutral},    {1, 9, Behave::Neutral},     {5, 0, Behave::Neutral},
        {5, 1, Behave::Neutral},    {5, 2, Behave::Neutral},
    };
    WildWorld w;
    EnemyBehaviorController& spider = w.Animal("Spider");
    for (const Case& c : cases) {
        w.sim().curLevel = c.playerLevel;
        spider.myBehavior = Behave::Aggressive;
        spider.SetInitialParameters({3, 0, 4}, {}, c.spawnerIndex);
        EXPECT_EQ(spider.myBehavior, c.expected) << "level " << c.playerLevel << ", index " << c.spawnerIndex;
    }
    EXPECT_EQ(spider.myIdleBehavior->initPosition, pl::Vector3(3, 0, 4));

    // Every other species, and index 0 of the fish and critter lists, keep their designed type.
    w.sim().curLevel = 1;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    wolf.SetInitialParameters({}, {}, 2);
    EXPECT_EQ(wolf.myBehavior, Behave::Aggressive);
    spider.myEnemyType = EnemyBehaviorController::EnemyType::fish;
    spider.myBehavior = Behave::Evasive;
    spider.SetInitialParameters({}, {}, 0);
    EXPECT_EQ(spider.myBehavior, Behave::Evasive);
}

TEST(SpawnSetupTest, TheGroupIsReplacedAndTheLookerAimsAtThePlayer) {
    WildWorld w;
    EnemyBehaviorController& deer = w.Animal("Deer0");
    deer.SetInitialParameters({}, {&deer.gameObject()}, 2);
    ASSERT_EQ(deer.myPackDinos.size(), 1u);
    EXPECT_EQ(deer.myPackDinos[0].get(), &deer.gameObject());
    EXPECT_EQ(deer.myCameraLooker->target.get(), &w.player().transform());
}

// Draws of one enable of a deer: gender, then (male only) the antlers, five sizes, then the coat.
struct Looks {
    float gender;
    std::vector<float> coat;
    int expectedCoat;
};

TEST(SpawnSetupTest, RareCoatsSeldomStay) {
    const Looks cases[] = {
        {0.9f, {0.7f, 0.05f}, 5},        // coat 5, kept with 0.05 < 0.1
        {0.9f, {0.7f, 0.2f, 0.3f}, 1},   // coat 5, re-rolled into the common half: 0.3 x 4
        {0.9f, {0.7f, 0.2f, 0.99f}, 3},  // ... whose top is 3
        {0.9f, {0.9f, 0.02f}, 7},        // coat 7, kept with 0.02 < 0.03
        {0.9f, {0.9f, 0.05f, 0}, 0},     // coat 7, re-rolled
        {0.9f, {0.4f}, 3},               // common coats always stay
    };
    for (const Looks& c : cases) {
        WildWorld w;
        EnemyBehaviorController& deer = w.Animal("Deer0");
        deer.gameObject().SetActive(false);
        w.world.random().ClearScript();
        w.world.random().ScriptOne(c.gender);
        w.world.random().Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        for (float u : c.coat) w.world.random().ScriptOne(u);
        deer.gameObject().SetActive(true);
        EXPECT_EQ(deer.myMatIndex, c.expectedCoat);
        EXPECT_EQ(deer.myRenderer->material(), deer.myMaterials[size_t(c.expectedCoat)].get());
        EXPECT_EQ(deer.curMat.get(), deer.myMaterials[size_t(c.expectedCoat)].get());
        EXPECT_EQ(w.world.random().scriptedLeft(), 0u);
    }
}

TEST(SpawnSetupTest, GenderAntlersAndSizes) {
    WildWorld w;
    EnemyBehaviorController& deer = w.Animal("Deer0");
    pl::GameObject& antlers = deer.antlerRenderer->gameObject();
    pl::Random& random = w.world.random();

    // A stag with the second antlers, tallest legs and smallest head.
    deer.gameObject().SetActive(false);
    random.Script({0.1f, 0.5f, 1, 1, 0, 1, 1, 0.1f});
    deer.gameObject().SetActive(true);
    EXPECT_EQ(deer.genderIndex, 0);
    EXPECT_EQ(deer.myRenderer->mesh, "red_deer_stag");
    EXPECT_TRUE(antlers.activeSelf());
    EXPECT_EQ(deer.antlerRenderer->mesh, "antlers_eight_point");
    const auto& bones = deer.animalsSizeBones;
    EXPECT_FLOAT_EQ(bones.earTransforms[0]->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(bones.tailTransform->localScale().y, 1.2f);
    EXPECT_FLOAT_EQ(bones.headTransform->localScale().z, 0.9f);
    EXPECT_FLOAT_EQ(bones.pawTransforms[3]->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(bones.legTransforms[0]->localScale().x, 1.2f);
    EXPECT_NEAR(deer.animationBody->localPosition().y, 0.13f, 1e-5f);
    EXPECT_NEAR(deer.myGrounder->transform().localPosition().y, -0.065f, 1e-5f);

    // A hind: no antlers, no antler draw.
    deer.gameObject().SetActive(false);
    random.Script({0.9f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0.1f});
    deer.gameObject().SetActive(true);
    EXPECT_EQ(deer.genderIndex, 1);
    EXPECT_EQ(deer.myRenderer->mesh, "red_deer_hind");
    EXPECT_FALSE(antlers.activeSelf());
    EXPECT_NEAR(deer.animationBody->localPosition().y, 0, 1e-6f);
    EXPECT_EQ(random.scriptedLeft(), 0u);

    // A species without gender meshes and a short coat list draws sizes only, and its first coat
    // list entries all stay.
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    wolf.gameObject().SetActive(false);
    random.Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.99f});
    wolf.gameObject().SetActive(true);
    EXPECT_EQ(wolf.myMatIndex, 2);
    EXPECT_EQ(random.scriptedLeft(), 0u);
}

TEST(SpawnSetupTest, RagdollAnchorsComeBackAtSpawn) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    ASSERT_EQ(wolf.myRagdollJoints.size(), 3u);
    EXPECT_FALSE(wolf.myRagdollJoints[0]);  // the hips hang on nothing
    ASSERT_TRUE(wolf.myRagdollJoints[1]);
    ASSERT_EQ(wolf.initialRagdollAmounts.size(), 3u);
    const pl::Vector3 recorded = wolf.myRagdollJoints[1]->connectedAnchor;
    EXPECT_EQ(wolf.initialRagdollAmounts[1], recorded);

    wolf.myRagdollJoints[1]->connectedAnchor = {5, 5, 5};
    wolf.Flee(false);
    wolf.Spawned();
    EXPECT_EQ(wolf.myRagdollJoints[1]->connectedAnchor, recorded);
    EXPECT_TRUE(WildWorld::Wandering(wolf));
    EXPECT_FALSE(WildWorld::Fleeing(wolf));
}

TEST(SpawnSetupTest, TheRagdollSwitchesTheIkAndTheAnimator) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    wolf.ActivateRagdoll(true);
    EXPECT_FALSE(wolf.myLookIK->enabled());
    EXPECT_FALSE(wolf.myGrounder->enabled());
    for (const auto& limb : wolf.myLimbIKScripts) EXPECT_FALSE(limb->enabled());
    EXPECT_FALSE(wolf.myAnimator->enabled());

    // Back from the pool: animator and IK on again.
    wolf.gameObject().SetActive(false);
    wolf.gameObject().SetActive(true);
    EXPECT_TRUE(wolf.myAnimator->enabled());
    EXPECT_TRUE(wolf.myGrounder->enabled());
    for (const auto& limb : wolf.myLimbIKScripts) EXPECT_TRUE(limb->enabled());
}

}  // namespace

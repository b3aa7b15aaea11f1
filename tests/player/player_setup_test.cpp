// Dressing the player's animal: the switch of body between species and ages, the HUD it offers,
// and saved indexes that no longer fit the scene's roster.
#include <gtest/gtest.h>

#include "tests/player/player_test_world.h"

namespace {

using playertest::PlayerWorld;

constexpr const char* kWolf = "Player/ModelHolder/WolfSpider";
constexpr const char* kMoth = "Player/ModelHolder/Moth";

TEST(PlayerSetupTest, SwitchingSpeciesDressesTheNewBody) {
    PlayerWorld w;
    w.Dress(0, 0, 0);
    PlayerController& p = w.player();
    p.SetDog(1, 2, 1, 3, "mothCoat3", 2, "mothMane2", 4);

    EXPECT_TRUE(w.Object(kMoth).activeSelf());
    EXPECT_FALSE(w.Object(kWolf).activeSelf());
    EXPECT_EQ(p.curAnimalIndex, 1);
    EXPECT_EQ(p.curAgeIndex, 2);
    EXPECT_EQ(p.genderIndex, 1);
    EXPECT_EQ(p.curColorIndex, 3);
    EXPECT_EQ(p.curColorManeIndex, 2);
    EXPECT_EQ(p.myAnimator.get(), &w.Get<pl::Animator>(kMoth));
    EXPECT_EQ(p.GetAnimalName(), "Moth");

    // Looks: coat texture, mane mesh and the coat material on the renderer, with the body shader.
    auto& coat = w.Get<pl::Material>("Materials/MothCoat");
    auto& body = w.Get<pl::Renderer>(std::string(kMoth) + "/Body");
    EXPECT_EQ(coat.mainTexture(), "mothCoat3");
    EXPECT_EQ(coat.shader, "Standard");
    EXPECT_EQ(p.shader2, "Transparent/Diffuse");
    EXPECT_EQ(body.mesh, "mothMane2");
    EXPECT_EQ(body.material(), &coat);

    // The baby moth's values: speed, capsule, female scale, swim spheres.
    EXPECT_FLOAT_EQ(p.dogSpeed, 0.7f);
    auto& capsule = w.Get<pl::CapsuleCollider>("Player");
    EXPECT_FLOAT_EQ(capsule.height, 0.4f);
    EXPECT_FLOAT_EQ(capsule.radius, 0.15f);
    EXPECT_FLOAT_EQ(capsule.center.y, 0.15f);
    EXPECT_FLOAT_EQ(w.Object(kMoth).transform().localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(w.Get<pl::SphereCollider>("Player/SwimSphere").center.y, 0);
    EXPECT_FLOAT_EQ(w.Get<pl::SphereCollider>("Player/SubmergedSphere").center.y, 1);

    // Body: no extra downward force for a moth; its mass and drag.
    EXPECT_FALSE(w.Get<pl::ConstantForce>("Player").enabled());
    EXPECT_FLOAT_EQ(w.Get<pl::Rigidbody>("Player").mass, 0.4f);
    EXPECT_FLOAT_EQ(w.Get<pl::Rigidbody>("Player").drag, 2);

    // HUD: a moth cannot jump; it can fly and stands on the ground, so it may take off.
    EXPECT_FALSE(w.Object("HUD/JumpButton").activeSelf());
    EXPECT_TRUE(w.Object("HUD/TakeFlightButton").activeSelf());
    EXPECT_FALSE(w.Object("HUD/LandButton").activeSelf());

    // And back: the wolf spider adult male, whose age sets the scent mark's height too.
    p.SetDog(0, 0, 0, 0, "wolfCoat0", 0, "wolfMane0", 0);
    EXPECT_TRUE(w.Object(kWolf).activeSelf());
    EXPECT_FALSE(w.Object(kMoth).activeSelf());
    EXPECT_TRUE(w.Get<pl::ConstantForce>("Player").enabled());
    EXPECT_TRUE(w.Object("HUD/JumpButton").activeSelf());
    EXPECT_FALSE(w.Object("HUD/TakeFlightButton").activeSelf());
    EXPECT_FLOAT_EQ(w.Get<pl::SphereCollider>("Player/SwimSphere").center.y, 0.45f);
    EXPECT_FLOAT_EQ(w.Object("Player/ScentMark").transform().localPosition().y, 0.15f);
    EXPECT_FLOAT_EQ(w.Object("Player/ScentMark").transform().localPosition().z, -0.1f);
    EXPECT_FLOAT_EQ(w.Object(kWolf).transform().localPosition().y, 0.02f);
    EXPECT_FLOAT_EQ(w.Object(kWolf).transform().localScale().x, 1);
}

TEST(PlayerSetupTest, SameSpeciesKeepsItsModelShown) {
    PlayerWorld w;
    w.Dress(0, 0, 0);  // the first dressing, onto the species already current
    EXPECT_TRUE(w.Object(kWolf).activeSelf());
    w.Dress(0, 1, 1);  // a change of age and gender only
    EXPECT_TRUE(w.Object(kWolf).activeSelf());
    EXPECT_FALSE(w.Object(kMoth).activeSelf());
    EXPECT_FLOAT_EQ(w.Object(kWolf).transform().localScale().x, 0.7f);  // young female
}

TEST(PlayerSetupTest, SavedIndexesOutOfRangeFallBackToTheFirstEntry) {
    struct Case {
        int species, age, gender;
        const char* what;
    };
    for (const Case c : {Case{2, 1, 0, "species"}, Case{-1, 1, 0, "species"}, Case{1, 3, 0, "age"},
                         Case{1, -2, 0, "age"}, Case{1, 1, 2, "gender"}, Case{1, 1, -1, "gender"}}) {
        SCOPED_TRACE(c.what);
        PlayerWorld w;
        w.Dress(c.species, c.age, c.gender);
        PlayerController& p = w.player();
        const bool badSpecies = std::string(c.what) == "species";
        const bool badAge = std::string(c.what) == "age";
        EXPECT_EQ(p.curAnimalIndex, badSpecies ? 0 : 1);
        EXPECT_EQ(p.curAgeIndex, badAge ? 0 : 1);
        EXPECT_EQ(p.genderIndex, 0);
        EXPECT_TRUE(w.Object(badSpecies ? kWolf : kMoth).activeSelf());
        bool logged = false;
        for (const auto& line : w.world.log().DebugLines())
            logged = logged || line.find(std::string(c.what) + " index") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(PlayerSetupTest, RunSpeedFollowsAgeAndSkillTreeTwo) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 1, 0);  // young wolf spider, runSpeed 0.8
    EXPECT_FLOAT_EQ(p.dogSpeed, 0.8f);
    p.SetAbilityLevels(0, 1, 0);
    w.Dress(0, 1, 0);
    EXPECT_FLOAT_EQ(p.dogSpeed, 0.84f);
}

TEST(PlayerSetupTest, SceneStartLaysTheAnimalDownInThirdPersonView) {
    PlayerWorld w;
    w.Dress(0, 0, 0);
    PlayerController& p = w.player();
    p.SetHeightSize(1.2f);
    w.Frames(1);  // the scene starts
    EXPECT_FALSE(p.isPOV);
    EXPECT_FALSE(p.cameraIsLocked);
    EXPECT_TRUE(p.isLaying);
    EXPECT_TRUE(p.myAnimator->GetBool("isLying"));
    EXPECT_FALSE(p.myAnimator->GetBool("isStanding"));
    EXPECT_EQ(p.myAnimator->currentState(), "Lying");
    EXPECT_EQ(w.Get<pl::Rigidbody>("Player").constraints,
              pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ);
    // Taller legs lie lower: the grounder settles at (1.2 - 1) / 0.2 x -0.1 over 2 s.
    w.Advance(2.1f);
    EXPECT_NEAR(w.Get<pl::GrounderIK>("Player/Grounder").heightOffset, -0.1f, 1e-5f);
}

TEST(PlayerSetupTest, SpeciesGettersForTheChooser) {
    PlayerWorld w;
    w.Dress(1, 0, 0);
    PlayerController& p = w.player();
    EXPECT_EQ(p.GetAnimalName(0), "Wolf Spider");
    EXPECT_EQ(p.GetAnimalName(5), "");
    EXPECT_EQ(p.GetAnimalMaterial(0), &w.Get<pl::Material>("Materials/WolfSpiderCoat"));
    EXPECT_EQ(p.GetAnimalObject(0), &w.Object(kWolf));
    EXPECT_EQ(p.GetAnimalObject(-1), nullptr);
    EXPECT_TRUE(p.GetIsHanger());
    EXPECT_TRUE(p.GetAnimalDenList().empty());
    w.Dress(0, 0, 0);
    EXPECT_EQ(p.GetAnimalDenList(), (std::vector<bool>{true, false}));
    EXPECT_EQ(p.GetHeadTransform(), &w.Object(std::string(kWolf) + "/Head").transform());
    EXPECT_FLOAT_EQ(p.GetAnimalCameraHeight(), 0.6f);
}

}  // namespace

// Customisation of the player's animal: tint, body-part sizes and voice pitch.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/player/player_test_world.h"

namespace {

using playertest::PlayerWorld;

// Dresses the player's animal in a chosen species, age and gender, applies one look setting at a
// time and reads the result from the scene's own bones, materials and audio sources. Dressing
// comes before the settings because their results build on it: the tint depends on the gender, the
// pitch on the age and the sizes on which bones the species has.
const std::string kWolf = "Player/ModelHolder/WolfSpider";

pl::Vector3 ScaleOf(PlayerWorld& w, const std::string& path) {
    return w.Object(path).transform().localScale();
}

void ExpectVector(const pl::Vector3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST(PlayerLooksTest, TintTakesOffTheGenderDifference) {
    PlayerWorld w;
    PlayerController& p = w.player();
    auto& coat = w.Get<pl::Material>("Materials/WolfSpiderCoat");

    w.Dress(0, 0, 1);  // female: difference (0.1, 0, 0.2)
    // White minus the female difference gives (0.9, 1, 0.8).
    p.SetTinting(pl::Color::white());
    EXPECT_FLOAT_EQ(coat.color().r, 0.9f);
    EXPECT_FLOAT_EQ(coat.color().g, 1);
    EXPECT_FLOAT_EQ(coat.color().b, 0.8f);
    EXPECT_FLOAT_EQ(coat.color().a, 1);

    w.Dress(0, 0, 0);  // male: no difference; the tint's own alpha is not used
    p.SetTinting({0.5f, 0.4f, 0.3f, 0.2f});
    EXPECT_FLOAT_EQ(coat.color().r, 0.5f);
    EXPECT_FLOAT_EQ(coat.color().b, 0.3f);
    EXPECT_FLOAT_EQ(coat.color().a, 1);

    // A scene that lists no difference for the gender tints with the colour as it is.
    p.genderColorDifference.resize(1);
    w.Dress(0, 0, 1);
    p.SetTinting(pl::Color::white());
    EXPECT_FLOAT_EQ(coat.color().r, 1);
}

TEST(PlayerLooksTest, SizesScaleTheirBones) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 0, 0);
    p.SetHeadSize(1.2f);
    ExpectVector(ScaleOf(w, kWolf + "/Head"), 1, 1.2f, 1);
    // The paws change only the depth of the head bone, so the height of 1.2 set before must
    // survive.
    p.SetPawSize(0.9f);  // the head's depth stands in for the paws
    ExpectVector(ScaleOf(w, kWolf + "/Head"), 1, 1.2f, 0.9f);
    p.SetTailSize(1.1f);
    ExpectVector(ScaleOf(w, kWolf + "/Abdomen"), 1.1f, 1.1f, 1.1f);
    p.SetEarSize(0.95f);
    ExpectVector(ScaleOf(w, kWolf + "/Head/PalpL"), 0.95f, 0.95f, 0.95f);
    ExpectVector(ScaleOf(w, kWolf + "/Head/PalpR"), 0.95f, 0.95f, 0.95f);
    p.SetHeightSize(1.2f);
    ExpectVector(ScaleOf(w, kWolf + "/LegL"), 1.2f, 1.2f, 1.2f);
    ExpectVector(ScaleOf(w, kWolf + "/LegR"), 1.2f, 1.2f, 1.2f);
    EXPECT_FLOAT_EQ(p.heightMultiplier, 1.2f);
    EXPECT_NEAR(w.Object("Player/Grounder").transform().localPosition().y, -0.19f, 1e-6f);
}

TEST(PlayerLooksTest, SpeciesWithoutHeadOrTailBonesIsUnaffected) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(1, 0, 0);  // the moth has no head, tail or palp bones
    std::map<std::string, pl::Vector3> before;
    // The lambda calls itself for the children, which is why it is held in a std::function and
    // captures by reference.
    std::function<void(pl::Transform&)> snap = [&](pl::Transform& t) {
        before[t.gameObject().path()] = t.localScale();
        for (pl::Transform* c : t.children()) snap(*c);
    };
    // Taken after dressing, so any scale that dressing sets belongs to the baseline and only the
    // size setters can cause a difference.
    snap(w.Object("Player").transform());
    p.SetHeadSize(1.3f);
    p.SetPawSize(1.3f);
    p.SetTailSize(1.3f);
    p.SetEarSize(1.3f);
    p.SetSnoutSize(1.3f);
    for (const auto& [path, scale] : before) {
        SCOPED_TRACE(path);
        ExpectVector(w.Object(path).transform().localScale(), scale.x, scale.y, scale.z);
    }
}

TEST(PlayerLooksTest, PitchBuildsOnTheAgeLevelsVoice) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 1, 0);  // young wolf spider: base pitch 1.2
    p.SetPitch(1.1f);
    // The setting's distance from 1 is added to the base: 1.2 + (1.1 - 1) = 1.3, where multiplying
    // would give 1.32. Both the player's and the body's audio source must follow.
    EXPECT_NEAR(w.Get<pl::AudioSource>("Player").pitch(), 1.3f, 1e-6f);
    EXPECT_NEAR(w.Get<pl::AudioSource>(kWolf).pitch(), 1.3f, 1e-6f);
}

TEST(PlayerLooksTest, HeatVisionSwapsTheMaterialAndBack) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 0, 0);
    auto& body = w.Get<pl::Renderer>(kWolf + "/Body");
    // The moth's coat serves only as a material that differs from the wolf spider's own.
    auto& heat = w.Get<pl::Material>("Materials/MothCoat");
    p.SetHeatMat(&heat);
    EXPECT_EQ(body.material(), &heat);
    p.SetNormalMat();
    EXPECT_EQ(body.material(), &w.Get<pl::Material>("Materials/WolfSpiderCoat"));
}

}  // namespace

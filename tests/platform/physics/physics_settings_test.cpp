// The scene's layer collision matrix: pairs it names neither touch nor trigger; a pair naming a
// layer the scene lacks is reported and skipped.
#include "platform/physics/physics_settings.h"

#include "platform/scene/scene_loader.h"
#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using PhysicsSettingsTest = PhysicsScene;

TEST_F(PhysicsSettingsTest, NamedPairsNeverMeet) {
    pl::SceneLoader::LoadText(world, R"({
        "layers": {"8": "Ground", "13": "Hearing"},
        "objects": [{"name": "Physics", "components": [{"type": "PhysicsSettings", "fields": {"ignoredLayerPairs": [
            {"layerA": "Hearing", "layerB": "Ground"}, {"layerA": "Hearing", "layerB": "Nowhere"}]}}]}]})",
                              "physics.json");
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(13, 8));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 13));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(13, 0));
    bool reported = false;
    for (const pl::LogEntry& e : world.log().entries())
        reported |= e.kind == pl::LogEntry::Kind::Warning && e.text.find("'Nowhere'") != std::string::npos;
    EXPECT_TRUE(reported);

    // A hearing trigger over the ground hears nothing of it, and still hears a ball.
    pl::GameObject& ground = Floor();
    ground.SetLayer(8);
    pl::GameObject& ear = Ball("Ear", {0, 0.5f, 0}, 3);
    ear.GetComponent<pl::Rigidbody>()->isKinematic = true;
    ear.GetComponent<pl::SphereCollider>()->isTrigger = true;
    ear.SetLayer(13);
    Journal(ear);
    pl::GameObject& ball = Ball("Ball", {1, 0.5f, 0}, 0.3f);
    ball.GetComponent<pl::Rigidbody>()->isKinematic = true;
    Steps(2);
    EXPECT_EQ(Count(log, "Ear:TriggerEnter:Floor"), 0);
    EXPECT_EQ(Count(log, "Ear:TriggerEnter:Ball"), 1);
}

}  // namespace
}  // namespace physics_test

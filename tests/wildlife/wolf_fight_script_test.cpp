// The default world played from a script as `packlife run --script` plays it: the player walks up to
// the lone grey wolf until it hunts; with 1 health left, its next bite meets the player's spiky fur
// and kills it. The kill pays, the panel shows the carcass, and once the player has walked away the
// carcass sinks and is parked in its pool.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "player/player_controller.h"
#include "tests/wildlife/default_world_script.h"

namespace {

const pl::Json& Component(const pl::Json& object, const std::string& type) {
    for (const pl::Json& c : object.at("components"))
        if (c.at("type") == type) return c;
    throw std::runtime_error("no " + type + " in " + object.dump());
}

const pl::Json& Child(const pl::Json& object, const std::string& name) {
    for (const pl::Json& c : object.at("children"))
        if (c.at("name") == name) return c;
    throw std::runtime_error("no child " + name);
}

TEST(WolfFightScriptTest, SpikyFurKillsTheWolfItsKillPaysAndTheCarcassGoesBackToItsPoolOnceThePlayerLeaves) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wolf_fight.txt");

    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 8u) << printed;
    const pl::Json &hunting = dumps[0], &dead = dumps[1], &store = dumps[2], &panel = dumps[3],
                   &carcass = dumps[4], &player = dumps[5], &standing = dumps[6], &parked = dumps[7];

    EXPECT_TRUE(Component(hunting, "EnemyAggressiveScript").at("enabled").get<bool>());
    EXPECT_EQ(dead, true);

    // The kill: experience, the kill count and one treat of one kind.
    EXPECT_EQ(store.at("00AnimalsKilled"), 1);
    int treats = 0, kinds = 0;
    for (int t = 0; t < 3; ++t) {
        const std::string key = "00TreatCount" + std::to_string(t);
        if (store.contains(key)) {
            treats += store.at(key).get<int>();
            ++kinds;
        }
    }
    EXPECT_EQ(treats, 1);
    EXPECT_EQ(kinds, 1);
    // The pool gave the wolf a level near the player's: its experience and bite are that level's. The
    // first kill earns the first achievement's experience too.
    const pl::Json& fight = Component(hunting, "EnemyAggressiveScript").at("fields");
    EXPECT_GE(fight.at("myLevel").get<int>(), 1);
    EXPECT_EQ(store.at("000WolfExperience"),
              fight.at("myExperience").get<int>() + SimManager::instance->gameAchievements[0].experienceGain);
    EXPECT_EQ(
        w.world.Find("Player")->GetComponent<PlayerController>()->floatingTextEmitter->entries().front().text,
        "-" + std::to_string(fight.at("curAttackDamage").get<int>()));

    // The panel shows the meat left, not the health.
    EXPECT_TRUE(Child(panel, "Eaten").at("active").get<bool>());
    EXPECT_FALSE(Child(panel, "Health").at("active").get<bool>());

    // 30 m off, the carcass stays until its 45 s are up, then sinks and is parked in the grey
    // wolves' pool, which its spawner's group still names.
    const float y = carcass.at("position")[1].get<float>();
    const float carcassZ = carcass.at("position")[2].get<float>();
    EXPECT_GT(carcassZ - player.at("position")[2].get<float>(), 30);
    EXPECT_NEAR(standing.at("position")[1].get<float>(), y, 0.05f);
    EXPECT_FALSE(parked.at("active").get<bool>());
    EXPECT_EQ(parked.at("position"), pl::Json::parse("[0.0, 0.0, 0.0]"));
    const SimManager::Dinosaurs& wolves = SimManager::instance->forestAnimalList[1];
    ASSERT_EQ(wolves.pooledDinos.size(), 1u);
    EXPECT_EQ(wolves.pooledDinos[0]->path(), "Wildlife/Pool/GreyWolf0");
    EXPECT_EQ(wolves.amountInPool, 1);
}

}  // namespace

// Half an hour of play in the default world: the player runs a circuit past every spawner, through
// the four zones, again and again. Groups come and go; at every check no pool is past its cap, no
// animal is listed twice anywhere, and every listed animal is where its list says it is. The zone
// triggers set the zone, and with it the species each spawner offers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/proximity_enemy_spawner.h"

namespace {

constexpr float kRunSpeed = 12;  // metres per second
constexpr float kFrame = 1.0f / 30;

// The circuit, by the spawners it passes: the meadows, the snowfields, back through the meadows to
// the canyons and round the marsh's lake.
const pl::Vector3 kCircuit[] = {
    {0, 0, 0},     {70, 0, 60},    {170, 0, -80},  {120, 0, -120},  {100, 0, -170},
    {20, 0, -100}, {-90, 0, -40},  {-60, 0, -60},  {-230, 0, -200}, {-280, 0, -150},
    {-130, 0, 20}, {-100, 0, 200}, {-180, 0, 280}, {-30, 0, 110},   {0, 0, 30},
};

class Soak : public simtest::SimWorld {
public:
    Soak() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {
        StartAndSettle();
        terrain = world.Find("World/Terrain")->GetComponent<pl::Terrain>();
        player = world.Find("Player")->GetComponent<PlayerController>();
        for (ProximityEnemySpawner* s : world.FindObjectsOfType<ProximityEnemySpawner>())
            spawners.push_back(s);
    }

    // Runs toward the next point of the circuit for one frame.
    void RunFrame() {
        const pl::Vector3 at = player->transform().position();
        pl::Vector3 target = kCircuit[next];
        pl::Vector3 flat{target.x - at.x, 0, target.z - at.z};
        if (flat.magnitude() < 1) {
            next = (next + 1) % std::size(kCircuit);
            ++legs;
        }
        pl::Vector3 step =
            flat.magnitude() > 0 ? flat.normalized() * (kRunSpeed * kFrame) : pl::Vector3::zero();
        pl::Vector3 to = at + step;
        to.y = terrain->SampleWorldHeight(to) + 0.05f;
        player->transform().SetPosition(to);
        if (player->myRigidbody) player->myRigidbody->SetVelocity(pl::Vector3::zero());
        // The run goes on whatever meets it: the test is about the pools, not the fights.
        sim().curHealth = sim().maxHealth;
        world.Frame(kFrame);
    }

    // Every invariant of the pools; a message for each broken one.
    std::vector<std::string> Check() {
        std::vector<std::string> faults;
        SimManager& s = sim();
        std::map<const pl::GameObject*, int> parked, live, grouped;
        std::map<const pl::GameObject*, const ProximityEnemySpawner*> loneMembers;
        for (ProximityEnemySpawner* sp : spawners)
            for (const auto& m : sp->myDinos) {
                if (!m) continue;
                const auto* c = m->GetComponent<EnemyBehaviorController>();
                if (c && c->mySpawner.get() == sp) {
                    ++grouped[m.get()];
                    if (sp->isSpiderSpawn) loneMembers[m.get()] = sp;
                }
            }
        const std::vector<SimWildlife::Dinosaurs>* lists[] = {&s.forestAnimalList, &s.humanEnemiesList,
                                                              &s.critterEnemiesList};
        for (const auto* list : lists)
            for (const SimWildlife::Dinosaurs& d : *list) {
                const std::string name = d.dinoPrefab ? d.dinoPrefab->name() : "?";
                if (d.amountInPool != int(d.pooledDinos.size()))
                    faults.push_back(name + ": count differs from list");
                int lone = 0;
                for (const auto& [member, sp] : loneMembers)
                    if (member->name().rfind(name, 0) == 0) ++lone;
                if (d.totalSpawned - d.amountInPool > d.amountToPool + lone)
                    faults.push_back(name + ": past its cap");
                for (const auto& p : d.pooledDinos) {
                    ++parked[p.get()];
                    if (p && p->activeSelf()) faults.push_back(p->name() + ": parked but active");
                }
            }
        for (const auto& a : s.allEnemiesList) {
            ++live[a.get()];
            if (!a || !a->activeInHierarchy()) faults.push_back("a live animal is not active");
        }
        for (auto* m : {&parked, &live, &grouped})
            for (const auto& [object, n] : *m)
                if (n > 1) faults.push_back((object ? object->name() : "none") + ": listed twice");
        for (const auto& [object, n] : parked)
            if (live.count(object) || grouped.count(object))
                faults.push_back((object ? object->name() : "none") + ": parked and out at once");
        return faults;
    }

    pl::Terrain* terrain = nullptr;
    PlayerController* player = nullptr;
    std::vector<ProximityEnemySpawner*> spawners;
    size_t next = 0;
    int legs = 0;
};

TEST(PoolsSoakTest, HalfAnHourOfRunningPastTheSpawnersKeepsEveryPoolSound) {
    Soak w;
    ASSERT_GE(w.spawners.size(), 12u);
    std::set<const ProximityEnemySpawner*> filled;
    int maxLive = 0;
    std::set<int> zones;
    const int frames = int(30 * 60 / kFrame);
    for (int f = 1; f <= frames; ++f) {
        w.RunFrame();
        for (const ProximityEnemySpawner* sp : w.spawners)
            if (sp->isActive && !sp->myDinos.empty()) filled.insert(sp);
        maxLive = std::max(maxLive, int(w.sim().allEnemiesList.size()));
        zones.insert(w.sim().curZoneIndex);
        if (f % 300 == 0 || f == frames) {
            const std::vector<std::string> faults = w.Check();
            ASSERT_TRUE(faults.empty()) << "after " << float(f) * kFrame << " s: " << faults.front();
        }
    }
    // The run went round several times, every spawner gave a group at least once and the animals
    // came and went.
    EXPECT_GE(w.legs, 3 * int(std::size(kCircuit)));
    EXPECT_EQ(zones, (std::set<int>{0, 1, 2, 3}));
    for (const ProximityEnemySpawner* sp : w.spawners)
        EXPECT_TRUE(filled.count(sp)) << sp->gameObject().path() << " never gave a group";
    EXPECT_GT(maxLive, 5);
    int parked = 0;
    for (const auto& d : w.sim().forestAnimalList) parked += d.amountInPool;
    EXPECT_GT(parked, 0);
}

}  // namespace

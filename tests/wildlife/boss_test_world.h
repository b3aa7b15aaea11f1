#pragma once
// The default world from a fresh save, past its start-up, with helpers for the boss arenas: a boss
// made to appear on its spawn point, the player placed at a distance from it, time in physics steps.
#include <string>

#include "core/save/save_stems.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"

namespace bosstest {

inline constexpr float kStep = 0.02f;

class BossWorld : public simtest::SimWorld {
public:
    BossWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }

    BossBattleManager& Arena(const std::string& name) {
        return Get<BossBattleManager>("World/BossArenas/" + name);
    }
    PlayerController& player() { return *sim().curPlayer; }
    void Steps(int n) { Frames(n, kStep); }
    void Seconds(float s) { Advance(s, kStep); }

    // The arena's boss on its spawn point, the arena's triggers off so that only the test drives it.
    BossController& Boss(const std::string& arena) {
        BossBattleManager& a = Arena(arena);
        a.bossBattleTriggerCollider->SetEnabled(false);
        world.Find("World/BossArenas/" + arena + "/Approach")
            ->GetComponent<pl::SphereCollider>()
            ->SetEnabled(false);
        a.SpawnBoss();
        return *a.myBoss.at(0);
    }
    // The player `d` m north of the boss (the side it faces), on its level.
    void PlayerAt(BossController& boss, float d) {
        const pl::Vector3 at = boss.transform().position();
        player().transform().SetPosition({at.x, at.y, at.z + d});
    }
    // A fight at pack level `level` with a player who can take every hit.
    BossController& Fight(const std::string& arena, int level = 1, float d = 20) {
        BossController& boss = Boss(arena);
        sim().curLevel = level;
        sim().maxHealth = sim().curHealth = 1000000;
        PlayerAt(boss, d);
        boss.StartFight(&Arena(arena));
        return boss;
    }
    int Power(int index) { return store().GetInt(sim().SlotKey(stems::kBossPowers, index), -1); }
    bool Noticed(const std::string& channel, const std::string& text) {
        for (const pl::LogEntry& e : world.log().entries())
            if (e.kind == pl::LogEntry::Kind::Notice && e.channel == channel &&
                e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    int Count(const std::string& channel, const std::string& text) {
        int n = 0;
        for (const pl::LogEntry& e : world.log().entries())
            if (e.kind == pl::LogEntry::Kind::Notice && e.channel == channel &&
                e.text.find(text) != std::string::npos)
                ++n;
        return n;
    }
    bool Shown(const std::string& path) { return world.Find(path)->activeInHierarchy(); }
};

}  // namespace bosstest

#pragma once
// The default world as the game starts it, for the benchmarks that time its frames: seeded, loaded
// from the scene catalogue and played past the start-up, with the player's animal on its feet.
#include <string>

#include "core/game_types.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"
#include "platform/store/key_value_store.h"
#include "player/player_controller.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60;

// Seeds the world and registers the game's types; a benchmark may seed the store after this.
inline void PrepareDefaultWorld(pl::World& world) {
    world.random().Seed(7);
    RegisterGameTypes(world.types());
}

// A saved pack of slot 0: `members` grown members of `level` in mate spots 0.., the first five in
// the follow slots.
inline void SaveGrownPack(pl::KeyValueStore& st, int members, int level) {
    for (int o = 0; o < 10; ++o) st.SetInt("00" + std::to_string(o) + "WolfPackIndex", o);
    for (int k = 0; k < members; ++k) {
        const std::string p = "00" + std::to_string(k + 1);
        st.SetInt("00HasMate" + std::to_string(k), 1);
        st.SetInt(p + "WolfLevel", level);
        st.SetInt(p + "StartingAge", 24);
        if (k < 5) st.SetInt("00" + std::to_string(k) + "WolfFollowIndex", k + 1);
    }
}

// Loads the default world, plays past the start-up and its lying tweens, and stands the animal up.
inline PlayerController* StartDefaultWorld(pl::World& world) {
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    world.Run(3, kFrame);
    auto* player = world.Find("Player")->GetComponent<PlayerController>();
    player->PlayIdle();
    return player;
}

}  // namespace bench

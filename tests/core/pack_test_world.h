#pragma once
// The default world started and settled, with helpers that put pack members into mate spots (the
// saved members are not placed at start yet) and that step physics one step per frame.
#include <string>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace simtest {

class PackWorld : public SimWorld {
public:
    PackWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }

    // A member of `level` in mate spot `spot`, with 200 of 200 health, alive or dead, and in follow
    // slot `followSlot` when that is 0..4.
    pl::GameObject& AddMember(int spot, int level, bool alive = true, int followSlot = -1) {
        SimManager& s = sim();
        const auto k = size_t(spot);
        pl::GameObject& go = world.CreateObject("Member" + std::to_string(spot));
        s.mateAnimals[k] = &go;
        s.mateCurrentLevel[k] = level;
        s.mateMaxHealth[k] = s.mateCurrentHealth[k] = 200;
        s.mateAliveStatus[k] = alive;
        if (followSlot >= 0) s.UpdateFollowingIndex(followSlot, s.packIndexOrganization[k + 1]);
        return go;
    }
    PlayerController& player() { return *sim().curPlayer; }
    // Presses a HUD button as a finger would; an inactive button cannot be pressed.
    bool Press(const std::string& path) { return Get<pl::Button>(path).Press(); }
    void Steps(int n) { Frames(n, kStep); }
    void Seconds(float s) { Steps(int(s / kStep + 0.5f)); }
    static constexpr float kStep = 0.02f;
};

}  // namespace simtest

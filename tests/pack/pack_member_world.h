#pragma once
// The default world with grown members following the player, loaded and settled, and a way to
// play script lines on it as `packlife run --script` does.
#include <sstream>
#include <string>

#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/script/script_runner.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"

namespace packtest {

class FollowerWorld : public PackLoadWorld {
public:
    // `count` grown members of `level` in spots 0.., each in a follow slot; with `den`, the meadow
    // den is the home den.
    explicit FollowerWorld(int count = 1, int level = 10, bool den = false) {
        SaveRoster();
        for (int k = 0; k < count; ++k) {
            SaveMember(k, level);
            if (k < 5) store().SetInt("00" + std::to_string(k) + "WolfFollowIndex", k + 1);
        }
        if (den) store().SetInt(SpeciesKey("CurrentDen"), 0);
        StartAndSettle();
    }
    MateBehaviorController& mate(int spot = 0) { return *Member(spot); }
    PlayerController& player() { return *sim().curPlayer; }
    pl::Transform& playerTransform() { return player().transform(); }
    // Script lines played to their end, as the runner plays a script file.
    std::string Play(const std::string& lines) {
        std::ostringstream out;
        pl::ScriptRunner runner(world, pl::Script::Parse(lines, "test", &world.types()), out);
        runner.RunToEnd();
        return out.str();
    }
};

}  // namespace packtest

#pragma once
// The wild-animal fixture: a lone grey wolf (Aggressive) at the origin, a pair of red deer
// (Evasive, one group) 100 m east and a wolf spider (Neutral, the bondable species) 100 m west, on
// flat ground; the player's animal (a carnivore) starts 80 m south; two floating panels with alert
// meters. Frames are one physics step long, so a step count is a frame count.
#include <stdexcept>
#include <string>

#include "platform/core/world.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/alert_ui_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"

namespace wildtest {

inline constexpr float kStep = 0.02f;

class WildWorld : public simtest::SimWorld {
public:
    WildWorld() : SimWorld(simtest::Fixture("wildlife.json")) {
        StartAndSettle();
        // The tests set how loud the player is; nothing eases it back.
        player().SetEnabled(false);
    }

    EnemyBehaviorController& Animal(const std::string& name) {
        return Get<EnemyBehaviorController>("Wildlife/" + name);
    }
    PlayerController& player() { return Get<PlayerController>("Player"); }
    AlertUIController& Meter(int panel) {
        return Get<AlertUIController>("UI/FollowPanels/Panel" + std::to_string(panel));
    }
    HUDFollowElements& Panel(int panel) {
        return Get<HUDFollowElements>("UI/FollowPanels/Panel" + std::to_string(panel));
    }

    // Running at `speed` (what GetCurrentPlayerSpeed answers).
    void Loudness(float speed) {
        player().isRunning = true;
        player().tempForce = speed;
    }
    // The player stands `distance` m south of the animal; the perception trigger sees it at the next step.
    void PlayerNear(const std::string& name, float distance) {
        const pl::Vector3 at = Animal(name).transform().position();
        player().transform().SetPosition({at.x, 0, at.z - distance});
    }
    void Steps(int n) { Frames(n, kStep); }
    // A player this loud steps up to `distance` m from the animal, which perceives it in that step.
    void Approach(const std::string& name, float speed, float distance) {
        Loudness(speed);
        PlayerNear(name, distance);
        Steps(1);
    }

    static bool Hunting(EnemyBehaviorController& a) { return a.myAgressiveBehavior->enabled(); }
    static bool Fleeing(EnemyBehaviorController& a) { return a.myEvasiveBehavior->enabled(); }
    static bool Wandering(EnemyBehaviorController& a) { return a.myIdleBehavior->enabled(); }
};

}  // namespace wildtest

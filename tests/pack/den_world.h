#pragma once
// The default world started from a fresh store (slot 0, the Wolf Spider), with the player moved
// about by placing its body, as a run of the stick would bring it, and the texts it would read.
#include <string>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "ui/gui_manager.h"

namespace dentest {

inline const pl::Vector3 kMeadowDen{-60, 0.1f, 40};
inline const pl::Vector3 kSnowDen{140, 6.1f, -90};
inline const pl::Vector3 kOpenMeadow{-20, 0.1f, 10};

class DenWorld : public simtest::SimWorld {
public:
    DenWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {}

    // The scene loaded anew, as a restart of the game does, and past its start-up.
    void Restart() {
        world.LoadScene(0);
        Advance(0.3f);
    }
    PlayerController& player() { return *sim().curPlayer; }
    // The body set down at `at` and a few physics steps run, so its triggers answer.
    void MoveTo(pl::Vector3 at) {
        player().transform().SetPosition(at);
        Advance(0.1f);
    }
    bool Shown(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        return go && go->activeInHierarchy();
    }
    std::string Text(const pl::Ref<pl::Label>& label) { return label ? label->text : "<none>"; }
    std::string Announcement() { return Text(sim().announcementLabel); }
    std::string ExperienceLine() { return Text(sim().experienceGainLabel); }
    std::string TooltipTitle() { return Text(GUIManager::instance->tooltipTitleText); }
    int Store(const std::string& key) { return store().GetInt(key); }
    void SetMaterials(int chitin, int wing, int feather, int leaf) {
        sim().collectableMaterialAmounts = {chitin, wing, feather, leaf};
    }
    // A tap on a HUD button (false when it is hidden); a finger held down on one or lifted.
    bool Press(const std::string& path) { return world.Find(path)->GetComponent<pl::Button>()->Press(); }
    void Hold(const std::string& path, bool down) {
        world.Find(path)->GetComponent<pl::Button>()->OnPress(down);
    }
    // One physics step: a frame of exactly the fixed step.
    void Step() { Frames(1, world.time().fixedDeltaTime); }
};

}  // namespace dentest

#pragma once
// The default world for the map, customisation and settings menus: started from a fresh save, with
// helpers to press buttons by path and to count the interface clicks by clip.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/texture_library.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "tests/core/sim_test_world.h"

namespace menustest {

class MenusWorld : public simtest::SimWorld {
public:
    MenusWorld() : simtest::SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {
        world.Service<pl::TextureLibrary>().SetRoot(PACKLIFE_ASSETS_DIR);
    }

    void Press(const std::string& path) {
        if (!Get<pl::Button>(path).Press()) throw std::runtime_error("could not press " + path);
    }
    std::string Text(const std::string& path) { return Get<pl::Label>(path).text; }
    bool Shown(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return go->activeInHierarchy();
    }
    // Interface one-shots of `clip` played so far on the HUD's source.
    int Plays(const std::string& clip) {
        const auto& shots = Get<pl::AudioSource>("UI").oneShots();
        return int(std::count_if(shots.begin(), shots.end(),
                                 [&](const pl::OneShotRecord& r) { return r.clip == clip; }));
    }
    int SlotInt(const std::string& stem) { return store().GetInt(sim().SlotKey(stem)); }
};

}  // namespace menustest

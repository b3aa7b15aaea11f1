#pragma once
// The HUD fixture: the game manager and the GUI manager with the tooltip box, clock, boss icons,
// hold meters, the game menu with its panels and tabs, the share popup and two floating panels.
#include <string>

#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/ui/button.h"
#include "tests/core/sim_test_world.h"
#include "ui/gui_manager.h"

namespace guitest {

class GuiWorld : public simtest::SimWorld {
public:
    GuiWorld() : simtest::SimWorld(simtest::Fixture("gui_hud.json")) {}
    GUIManager& gui() { return *GUIManager::instance; }
    bool Shown(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return go->activeSelf();
    }
    void Press(const std::string& path) {
        if (!Get<pl::Button>(path).Press()) throw std::runtime_error("could not press " + path);
    }
    // Menu clicks played so far.
    size_t Clicks() { return size_t(Get<pl::AudioSource>("UI").oneShotTotal()); }
};

}  // namespace guitest

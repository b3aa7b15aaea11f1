#pragma once
// The default world with a saved pack (members of level 20 in the given spots: mate spots 0..3 open) started
// and settled, with the hatch and menu presses a player makes and the calendar stepped month by month.
#include <initializer_list>
#include <string>

#include "pack/egg_timer.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/button.h"
#include "tests/pack/pack_load_world.h"
#include "ui/gui_manager.h"

namespace packtest {

class BreedingWorld : public PackLoadWorld {
public:
    explicit BreedingWorld(std::initializer_list<int> memberSpots = {0, 1}) {
        for (int k : memberSpots) SaveMember(k, 20);
        store().SetInt(SpeciesKey("CurrentDen"), 0);
        StartAndSettle();
    }
    GUIManager& gui() { return *GUIManager::instance; }
    bool Press(const std::string& path) { return Get<pl::Button>(path).Press(); }
    static std::string SpotPath(int k, const std::string& part) {
        return "UI/PackSpots/Spot" + std::to_string(k) + "/" + part;
    }
    EggTimer& Timer(int k) { return Get<EggTimer>(SpotPath(k, "Egg")); }
};

// Crosses the ends of `count` months on the sky clock, from the end of May 2024 onwards after
// `first` months (the month event each time).
inline void CrossMonthEnds(pl::SkyClock& clock, int first, int count) {
    static const char* kMonthEnds[] = {"05/31/2024", "06/30/2024", "07/31/2024", "08/31/2024",
                                       "09/30/2024", "10/31/2024", "11/30/2024", "12/31/2024",
                                       "01/31/2025", "02/28/2025", "03/31/2025", "04/30/2025"};
    for (int i = first; i < first + count; ++i) {
        clock.SetDateText(std::string(kMonthEnds[i]) + " 23:59:00");
        clock.AdvanceInGame(120);
    }
}

}  // namespace packtest

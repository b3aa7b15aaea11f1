// The first-run instruction pages after the first: StartInstructions (at scene start) shows page 0,
// each Next shows the following page only, and the last one ends them.
#include "core/sim_manager.h"
#include "ui/sim_game_menu.h"

void SimGameMenu::NextInstruction() {
    SimManager& s = sim();
    const int pages = int(s.instructionsPanels.size());
    if (s.instructionIndex >= pages - 1) {
        EndInstructions();
        return;
    }
    ++s.instructionIndex;
    ShowOnlyPage(s.instructionsPanels, s.instructionIndex);
}

void SimGameMenu::EndInstructions() {
    SimManager& s = sim();
    // Every page goes, so ending from any page (not only the last) leaves none on screen.
    for (const auto& page : s.instructionsPanels)
        if (page) page->SetActive(false);
    s.instructionIndex = 0;
}

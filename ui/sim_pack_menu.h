#pragma once
// The manager's part of the pack menu: the Pack tab of the game menu and its sub-tabs (customising,
// the hunting pack, relationships), the level locks over the coat and mane options and over the
// mate spots, and the member icons.
#include <array>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

class SimPackMenu : public SimFacet<SimPackMenu> {
public:
    // The highest pack level from which coat and mane option i is offered.
    static constexpr std::array<int, 9> kColorUnlockLevels{5, 10, 15, 20, 25, 30, 35, 45, 55};
    static constexpr int kCustomizeSubTab = 0, kCompanionsSubTab = 1, kRelationshipsSubTab = 2;

    std::vector<pl::Ref<pl::GameObject>> animalSelectPanels;  // the member icon columns
    std::vector<pl::Ref<pl::Sprite>>
        wolfpackMenuButtons;                     // sub-tabs: 0 customise, 1 companions, 2 relationships
    std::vector<pl::Ref<pl::Sprite>> colorPics;  // coat previews by option
    std::array<pl::Ref<pl::GameObject>, 9> colorLocks{};
    std::array<pl::Ref<pl::GameObject>, 9> colorManeLocks{};
    std::array<pl::Ref<pl::GameObject>, 9> packspotLockObjects{};    // by mate spot
    std::array<pl::Ref<pl::Sprite>, 10> packspotAnimalIcons{};       // by pack ID
    std::array<pl::Ref<pl::GameObject>, 10> packspotFilledPanels{};  // by pack ID

    void ShowWolfpackPanel();
    void ShowCompanionsPanel();
    void ShowRelationshipsPanel();
    // The member icon columns beside the pack pages, hidden on the customisation page.
    void ShowIconColumns(bool on);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};

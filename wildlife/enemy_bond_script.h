#pragma once
// The bond mission a neutral wild animal asks of the player, and the words it uses to describe each.
#include <string>
#include <vector>

#include "platform/core/component.h"

class EnemyBondScript : public pl::Component {
public:
    PL_COMPONENT(EnemyBondScript)

    enum class BondType { Fight = 0, Race = 1, Roar = 2, Feed = 3, Clean = 4 };

    static constexpr int kBondTypes = 5;

    BondType myBondType = BondType::Fight;
    std::vector<std::string> bondTypeDescriptions;  // one per bond type

    // Rolls the mission and returns its words; empty when the designers gave it none.
    std::string GetBondDescription();
    void SetBondType();
    int GetBondTypeIndex() const { return int(myBondType); }

    static void Register(pl::TypeBuilder<EnemyBondScript>& t);
};

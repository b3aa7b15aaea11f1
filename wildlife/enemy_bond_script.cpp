/*
 * Draws one of the five missions at random and uses its number to pick the wording, so each
 * request for a description also replaces the current mission; a number past the list gives empty
 * text.
 */
#include "wildlife/enemy_bond_script.h"

#include "platform/core/world.h"

void EnemyBondScript::SetBondType() {
    myBondType = BondType(world().random().Range(0, kBondTypes));
}

std::string EnemyBondScript::GetBondDescription() {
    SetBondType();
    const size_t index = size_t(myBondType);
    return index < bondTypeDescriptions.size() ? bondTypeDescriptions[index] : std::string();
}

void EnemyBondScript::Register(pl::TypeBuilder<EnemyBondScript>& t) {
    t.Field("myBondType", &EnemyBondScript::myBondType);
    t.Field("bondTypeDescriptions", &EnemyBondScript::bondTypeDescriptions);
    t.Method("SetBondType", &EnemyBondScript::SetBondType);
}

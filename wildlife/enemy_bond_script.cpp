#include "wildlife/enemy_bond_script.h"

void EnemyBondScript::Register(pl::TypeBuilder<EnemyBondScript>& t) {
    t.Field("myBondType", &EnemyBondScript::myBondType);
    t.Field("bondTypeDescriptions", &EnemyBondScript::bondTypeDescriptions);
}

#include "pack/sim_pack_commands.h"

#include "core/sim_manager.h"

void SimPackCommands::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("mateTouchIndex", &SimPackCommands::mateTouchIndex);
}

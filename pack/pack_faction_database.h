#pragma once
// The relationship model's data for a pack: one faction per pack ID (0 the founder) and the effect of
// every deed the game reports ("Bond", "Clean", "Play", "Snuggle", "Wrestle", "Roar", "Sing",
// "Protect").
#include "platform/faction/faction_database.h"

// Factions 0..9 with every trait 0 and no relationships; a saved "FactionData" overwrites them by
// position, so they must exist before it is read.
pl::FactionDatabase MakePackFactionDatabase();

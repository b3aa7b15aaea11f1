#pragma once
// Beams, flames and fire tornadoes set the player alight while it stands in them.
namespace pl {
class Collider;
}

namespace hazard {

// The entering player starts burning; true when it was the player.
bool BurnOnEntry(const pl::Collider& other);
void StopBurningOnExit(const pl::Collider& other);

}  // namespace hazard

// Where the eggs of the mate spots lie in the den, and their objects.
#include <string>
#include <utility>

#include "core/sim_manager.h"
#include "pack/sim_dens.h"
#include "platform/core/world.h"

// Unlike HomeDen this falls back to the first den, so eggs have a place before any den is
// discovered.
const SimDens::DenInfo* SimDens::EggDen() const {
    if (denIsDiscovered && curDenIndex >= 0 && size_t(curDenIndex) < denList.size())
        return &denList[size_t(curDenIndex)];
    return denList.empty() ? nullptr : &denList.front();
}

SimDens::DenInfo* SimDens::EggDen() {
    // as_const picks the const overload; without it this would call itself without end. Casting
    // const away is sound because this object is not const here.
    return const_cast<DenInfo*>(std::as_const(*this).EggDen());
}

// Searches from the last position down, and a position the flag list does not reach counts as
// free. With three positions and only the last taken the result is 1.
int SimDens::FreeEggPosition() const {
    const DenInfo* den = EggDen();
    if (!den) return -1;
    const DenEggSpots& spots = den->allDenEggSpots;
    for (size_t i = spots.denEggPositions.size(); i-- > 0;)
        if (i >= spots.eggPositionIsOccupied.size() || !spots.eggPositionIsOccupied[i]) return int(i);
    return 0;
}

// Every check comes before the copy is made, so a refused call leaves neither an object nor a
// taken mark behind.
void SimDens::PlaceEgg(int spot, int position, const pl::GameObject& prefab) {
    DenInfo* den = EggDen();
    if (!den || spot < 0 || size_t(spot) >= eggObjects.size() || position < 0 ||
        size_t(position) >= den->allDenEggSpots.denEggPositions.size())
        return;
    const pl::Transform* place = den->allDenEggSpots.denEggPositions[size_t(position)].get();
    if (!place) return;
    pl::GameObject& egg = sim().world().Instantiate(prefab, place->position(), place->rotation());
    // Named by its spot, so that a script and the window can tell the eggs apart.
    egg.SetName(prefab.name() + std::to_string(spot));
    egg.SetActive(true);
    eggObjects[size_t(spot)] = &egg;
    std::vector<bool>& taken = den->allDenEggSpots.eggPositionIsOccupied;
    // The flags may be fewer than the positions: position 4 with two flags grows the list to five,
    // the new ones free.
    if (taken.size() <= size_t(position)) taken.resize(size_t(position) + 1, false);
    taken[size_t(position)] = true;
}

// The two halves are independent: a position out of range still lets the egg be destroyed, and a
// bad spot still frees the position.
void SimDens::RemoveEgg(int spot, int position) {
    if (spot >= 0 && size_t(spot) < eggObjects.size()) {
        if (pl::GameObject* egg = eggObjects[size_t(spot)].get()) sim().world().Destroy(*egg);
        eggObjects[size_t(spot)] = nullptr;
    }
    DenInfo* den = EggDen();
    if (!den || position < 0) return;
    std::vector<bool>& taken = den->allDenEggSpots.eggPositionIsOccupied;
    if (size_t(position) < den->allDenEggSpots.denEggPositions.size() && size_t(position) < taken.size())
        taken[size_t(position)] = false;
}

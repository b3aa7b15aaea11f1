/*
 * Keeps 32 layer slots and resolves a name by linear search, the same search that mask building
 * uses, so a renamed slot counts in masks built afterwards.
 */
#include "platform/core/layers.h"

namespace pl {

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unused slots hold empty strings, so an empty name would otherwise match slot 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    static const std::string none;
    return (layer >= 0 && layer < 32) ? names_[layer] : none;
}

bool LayerTable::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return false;
    names_[layer] = std::move(name);
    return true;
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Water in slot 4 sets 1u << 4 = 16.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace pl

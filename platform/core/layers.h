#pragma once
// The 32 named layers of a scene; physics queries take masks built from their names.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pl {

class LayerTable {
public:
    LayerTable();
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    bool SetName(int layer, std::string name);
    // Mask with the bits of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, 32> names_;
};

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;

}  // namespace pl

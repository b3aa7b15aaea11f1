/*
 * Reads and replaces the first material slot, leaving the later slots as they are.
 */
#include "platform/media/renderer.h"

namespace pl {

Material* Renderer::material() const {
    return materials.empty() ? nullptr : materials.front().get();
}

void Renderer::SetMaterial(Material* m) {
    if (materials.empty())
        materials.emplace_back(m);
    else
        materials.front() = Ref<Material>(m);
}

}  // namespace pl

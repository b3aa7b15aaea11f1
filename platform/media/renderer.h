#pragma once
// What draws an object: on or off (the component's enabled flag), its materials in slot order, its
// mesh by name (coat and mane variants swap it) and its sorting. Materials are shared assets: the
// renderer holds them by reference and a change to one shows on every renderer holding it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"

namespace pl {

class Renderer : public Component {
public:
    PL_COMPONENT(Renderer)

    std::vector<Ref<Material>> materials;
    std::string mesh;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material, or none.
    Material* material() const;
    Material* sharedMaterial() const { return material(); }
    // Puts `m` in the first slot (the only one when there was none).
    void SetMaterial(Material* m);
    void SetSharedMaterial(Material* m) { SetMaterial(m); }
    void SetMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }
    int materialCount() const { return static_cast<int>(materials.size()); }
    // Drawn: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    static void Register(TypeBuilder<Renderer>& t) {
        t.Field("materials", &Renderer::materials);
        t.Field("mesh", &Renderer::mesh);
        t.Field("sortingLayerName", &Renderer::sortingLayerName);
        t.Field("sortingOrder", &Renderer::sortingOrder);
        t.Field("castShadows", &Renderer::castShadows);
        t.Field("receiveShadows", &Renderer::receiveShadows);
    }
};

}  // namespace pl

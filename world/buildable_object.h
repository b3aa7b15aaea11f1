#pragma once
// A den object the player can build from materials (a bed, a canopy, a wall): the unbuilt site
// shows until it is built, then the finished model. Its build index is its place in its den's list
// of sites, which the saved "BuildObject" key records.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class BuildableObject : public pl::Component {
public:
    PL_COMPONENT(BuildableObject)

    static constexpr int kMaterialKinds = 4;  // chitin, wing, feather, leaf

    int myBuildIndex = 0;
    std::string myBuildName;
    pl::Ref<pl::GameObject> unbuiltObject;
    pl::Ref<pl::GameObject> builtObject;
    std::array<int, kMaterialKinds> requiredMaterialAmounts{};
    pl::Ref<pl::Transform> guiButtonPosition;  // where the build panel hangs
    bool isBuilt = false;

    void BuildObject();

    const std::array<int, kMaterialKinds>& GetRequiredMaterials() const { return requiredMaterialAmounts; }
    int GetBuildIndex() const { return myBuildIndex; }
    const std::string& GetBuildName() const { return myBuildName; }
    pl::Transform* GetGUITransform() const { return guiButtonPosition.get(); }
    bool GetIsBuilt() const { return isBuilt; }

    static void Register(pl::TypeBuilder<BuildableObject>& t);
};

/*
 * Swaps the unbuilt site for the finished model and records that it is built.
 */
#include "world/buildable_object.h"

// Materials are neither checked nor spent here, so the caller has to do that first. Either model
// may be unset, `isBuilt` is set regardless, and a repeated call changes nothing more.
void BuildableObject::BuildObject() {
    if (unbuiltObject) unbuiltObject->SetActive(false);
    if (builtObject) builtObject->SetActive(true);
    isBuilt = true;
}

void BuildableObject::Register(pl::TypeBuilder<BuildableObject>& t) {
    t.Field("myBuildIndex", &BuildableObject::myBuildIndex);
    t.Field("myBuildName", &BuildableObject::myBuildName);
    t.Field("unbuiltObject", &BuildableObject::unbuiltObject);
    t.Field("builtObject", &BuildableObject::builtObject);
    t.Field("requiredMaterialAmounts", &BuildableObject::requiredMaterialAmounts);
    t.Field("guiButtonPosition", &BuildableObject::guiButtonPosition);
    t.Field("isBuilt", &BuildableObject::isBuilt);
    t.Method("BuildObject", &BuildableObject::BuildObject);
}

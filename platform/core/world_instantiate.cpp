// Copying an object tree: every object, component and registered field, with references that point
// inside the original tree remapped to the matching part of the copy.
#include <unordered_map>

#include "platform/core/world.h"

namespace pl {

namespace {

// Links each original object, transform and component to its copy, and is handed to the field
// copiers as their CopyContext.
class TreeCopy : public CopyContext {
public:
    Object* Remap(Object* o) const override {
        if (!o) return nullptr;
        auto it = map.find(o);
        // A reference to something outside the tree is kept as it is, so original and copy share
        // that target.
        return it == map.end() ? o : it->second;
    }
    std::unordered_map<Object*, Object*> map;
};

}  // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    TreeCopy copy;
    std::vector<std::pair<const Component*, Component*>> comps;
    // Holds back Awake and OnEnable until every field is copied and remapped.
    BeginBatch();
    GameObject* rootCopy = nullptr;
    try {
        // Objects first, so references between any two parts of the tree can be remapped.
        std::function<GameObject&(const GameObject&, GameObject*)> cloneTree =
            [&](const GameObject& src, GameObject* dstParent) -> GameObject& {
            GameObject& dst = CreateObject(src.name(), dstParent);
            dst.tag_ = src.tag_;
            dst.layer_ = src.layer_;
            dst.activeSelf_ = src.activeSelf_;
            // Worked out from the copy's own parent, which the recursion has already set, so an
            // active original under an inactive parent gives an active copy at the root.
            dst.activeInHierarchy_ = src.activeSelf_ && (dstParent ? dstParent->activeInHierarchy_ : true);
            dst.transform_.localPosition_ = src.transform_.localPosition_;
            dst.transform_.localRotation_ = src.transform_.localRotation_;
            dst.transform_.localScale_ = src.transform_.localScale_;
            copy.map[const_cast<GameObject*>(&src)] = &dst;
            // The transform is an Object of its own, so references to it need their own entry.
            copy.map[const_cast<Transform*>(&src.transform_)] = &dst.transform_;
            for (auto& c : src.components_) {
                const TypeInfo* t = c->type();
                if (!t || !t->create)
                    throw EngineError("cannot copy '" + src.path() + "': component " +
                                      std::string(c->typeName()) + " is not registered for copying");
                Component& nc = AttachComponent(dst, t->create(), t);
                nc.enabled_ = c->enabled_;
                copy.map[c.get()] = &nc;
                comps.emplace_back(c.get(), &nc);
            }
            for (Transform* child : src.transform_.children_) cloneTree(child->gameObject(), &dst);
            return dst;
        };
        rootCopy = &cloneTree(original, parent);
        // Without a parent, local values are world values: a child at x 2 under an unrotated,
        // unscaled parent at x 10 is copied to x 12.
        if (!parent) {
            // A copy at the root keeps the original's place in the world.
            rootCopy->transform_.localPosition_ = original.transform_.position();
            rootCopy->transform_.localRotation_ = original.transform_.rotation();
            rootCopy->transform_.localScale_ = original.transform_.lossyScale();
        }
        rootCopy->name_ = original.name_ + "(Clone)";
        // Fields wait until the whole tree exists, because one may refer to a part cloned later
        // than its owner.
        for (auto& [src, dst] : comps)
            for (const FieldInfo& f : src->type()->fields) f.copy(*src, *dst, copy);
    } catch (...) {
        if (rootCopy) Destroy(*rootCopy);
        // The batch depth must come down on failure too, or later objects would never wake.
        EndBatch();
        throw;
    }
    EndBatch();
    return *rootCopy;
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
    // This outer batch keeps the inner call's EndBatch from waking the copy before its position
    // and rotation are set.
    BeginBatch();
    GameObject* go = nullptr;
    try {
        go = &Instantiate(original, parent);
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
    } catch (...) {
        EndBatch();
        throw;
    }
    EndBatch();
    return *go;
}

}  // namespace pl

/*
 * Finds components by C++ type, on one object or across the object tree. The lookups go through
 * components_ in list order with dynamic_cast, and the wider searches follow the Transform links,
 * reaching the next object through gameObject(). Component's own lookup templates are defined at
 * the end because they need the complete GameObject; they forward to the owner. SetActive works on
 * the object's own flag, while downward searches test activeInHierarchy_.
 */
#pragma once
// Game objects: a name, a tag, a layer, an active flag, a transform in the object tree and a list of
// components. Created and destroyed through the World; destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pl {

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    // '/'-separated names from the scene root.
    std::string path() const;

    template <class T>
    T& AddComponent();
    Component& AddComponent(const TypeInfo& type);

    // Returns the first match in list order, and a class derived from T matches too. The caller
    // does not own the pointer; null means none was found.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then the children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree, the starting object included.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        // With children B and C of A, and D under B, the order is A, B, D, C.
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object's own transform and ends after the root, whose parent is null;
        // inactive objects are searched as well.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Compares the exact type name, so unlike GetComponent it does not find a derived class by its
    // base.
    Component* FindComponent(std::string_view typeName) const;

    // Calls the named method on every component of this object that has it; fails when none has.
    void SendMessage(const std::string& method, const MethodArg& arg = {});

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // The recursion appends to one shared vector, in the same order in which
        // GetComponentInChildren visits the objects.
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }
    void OnParentChanged();
    Component& Attach(std::unique_ptr<Component> c, const TypeInfo* type);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Members are destroyed in reverse order, so components_, declared after it, goes while the
    // transform still exists.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* RefTargetOf(GameObject& go) {
    // The object and its transform are not entries in components_, so both are answered directly;
    // other types get the first matching component, or null.
    if constexpr (std::is_same_v<T, GameObject>)
        return &go;
    else if constexpr (std::is_same_v<T, Transform>)
        return &go.transform();
    else
        return go.GetComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace pl

#include "platform/core/game_object.h"

#include "platform/core/input_quote.h"
#include "platform/core/world.h"

namespace pl {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    world_->NotifyActiveChanged(*this);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) throw EngineError("component type '" + type.name + "' cannot be created");
    return world_->AttachComponent(*this, type.create(), &type);
}

Component* GameObject::FindComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool any = false;
    // Copy: a receiver may add components.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_)
        if (c->HasMethod(method)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (r) {
            any = true;
            r->CallMethod(method, arg);
        }
    if (!any)
        throw EngineError("SendMessage " + QuoteInput(method) + " on " + QuoteInput(path()) +
                          " has no receiver");
}

void GameObject::OnParentChanged() {
    world_->NotifyReparented(*this);
}

// A component's file may read a reference field to an object or a transform without including this
// header; the optimiser inlines these elsewhere, so they are given one out-of-line home here.
template GameObject* RefTargetOf<GameObject>(GameObject&);
template Transform* RefTargetOf<Transform>(GameObject&);

}  // namespace pl

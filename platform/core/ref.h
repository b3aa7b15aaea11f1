#pragma once
// Handles to engine objects. A Ref tests as none once its object is destroyed, so nothing in the
// game ever holds a dangling pointer to a game object or a component.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace pl {

class Object;

// Shared between an object and every handle to it; the object clears `ptr` when it goes away.
struct ObjectLife {
    Object* ptr = nullptr;
};

// Base of game objects and components: owns the life block that handles watch.
class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->ptr = nullptr; }

    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    // True between destroy being asked for and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    friend class World;
    bool destroyPending_ = false;

private:
    std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->life() : nullptr) {}
    Ref(T& p) : life_(p.life()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.life_) {}

    T* get() const {
        if (!life_ || !life_->ptr) return nullptr;
        return static_cast<T*>(life_->ptr);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { life_.reset(); }

    // A checked downcast: none when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace pl

#pragma once
// The world: owns every game object, drives the components through the loop, keeps time, timers,
// routines, randomness, the log, the layer table, the save store and the engine's services.
//
// One frame, World::Frame(dt):
//   physics steps by a fixed-step accumulator (starts, FixedUpdate, services' FixedStep, next-step
//   routines), then starts, Update, timers, routines, services' Frame, LateUpdate, services'
//   LateFrame, deferred destroys, scene loads, services' EndOfFrame (the store commits).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/time.h"
#include "platform/core/timer_queue.h"
#include "platform/core/type_registry.h"
#include "platform/core/world_service.h"
#include "platform/store/key_value_store.h"

namespace pl {

// Progress of a scene load requested with LoadSceneAsync.
struct SceneLoadOperation {
    float progress = 0;
    bool isDone = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    TypeRegistry& types() { return types_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    LayerTable& layers() { return layers_; }
    KeyValueStore& store() { return *store_; }
    void SetStore(std::unique_ptr<KeyValueStore> store);

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroy takes effect at the end of the frame (or after `delay` scaled seconds).
    void Destroy(GameObject& go, float delay = 0);
    void Destroy(Component& c, float delay = 0);
    // Copies the object with its whole tree, components and fields; references inside the copy
    // point into the copy. The copy is active as the original's own flag says.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            GameObject* parent = nullptr);

    const std::vector<GameObject*>& roots() const { return roots_; }
    // "A/B/C" from the scene root (a leading '/' is allowed). Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t objectCount() const { return objects_.size(); }

    // The loop.
    void Frame(float dt);
    // True while a frame runs; what happens between frames is a player's (or a script's) doing.
    bool inFrame() const { return inFrame_; }
    // Runs frames of `frameDt` real seconds until `seconds` real seconds have passed.
    void Run(float seconds, float frameDt = 1.0f / 60.0f);

    // Scene changes, carried out at the end of the frame by the handler the runner installs.
    using SceneLoadHandler = std::function<void(World&, int sceneIndex)>;
    void SetSceneLoadHandler(SceneLoadHandler h) { sceneLoadHandler_ = std::move(h); }
    void LoadScene(int sceneIndex);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int sceneIndex);
    // Destroys every object now (used by scene loads and tests).
    void UnloadAll();
    int sceneLoadCount() const { return sceneLoadCount_; }

    // Services: created on first use, kept for the world's life.
    template <class S>
    S& Service();
    template <class S>
    S* FindService() const;

    // Objects loaded while a batch is open get Awake and OnEnable only when the batch closes, in
    // execution order, after every field is set (the scene loader uses this).
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    // Frees an object tree at once without any entry point (no OnDisable, no OnDestroy): only for a
    // tree made inside a batch that is still open, none of whose components has woken (a scene load
    // that failed half way). Services still hear OnComponentDestroyed/OnObjectDestroyed. Throws
    // EngineError when a component of the tree has already woken.
    void DiscardUnawoken(GameObject& root);

    // Internal entry points for GameObject and Component.
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    void NotifyActiveChanged(GameObject& go);
    void NotifyEnabledChanged(Component& c);
    void NotifyReparented(GameObject& go);
    Component& AttachComponent(GameObject& go, std::unique_ptr<Component> c, const TypeInfo* type);

private:
    void RunStarts();
    void MergePending();
    void FixedStep();
    void ProcessDestroys();
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Awaken(Component& c);
    void RefreshActive(GameObject& go, bool parentActive);
    void SortServices();
    // Walks a copy: a hook may create another service.
    template <class F>
    void ForEachService(F&& f) {
        if (serviceOrder_.empty()) return;
        const std::vector<WorldService*> order = serviceOrder_;
        for (auto* s : order) f(*s);
    }
    bool Runs(const Component& c) const;

    TypeRegistry types_;
    Time time_;
    Random random_;
    Log log_;
    LayerTable layers_;
    std::unique_ptr<KeyValueStore> store_;
    TimerQueue timers_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // in execution order
    std::vector<Component*> pending_;     // created since the last merge
    std::vector<Component*> toAwake_;     // created inside a batch
    std::vector<Component*> toStart_;     // not started yet
    std::uint64_t nextOrder_ = 1;
    int batchDepth_ = 0;
    bool componentsDirty_ = false;

    struct DelayedDestroy {
        double due;
        Ref<Object> target;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;

    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> serviceOrder_;

    SceneLoadHandler sceneLoadHandler_;
    int pendingScene_ = -1;
    std::shared_ptr<SceneLoadOperation> pendingOp_;
    int sceneLoadCount_ = 0;
    float clockForLog_ = 0;
    bool inFrame_ = false;
    bool commitFailing_ = false;
};

template <class T>
T& GameObject::AddComponent() {
    const TypeInfo* info = &world_->types().Add<T>();
    return static_cast<T&>(world_->AttachComponent(*this, std::unique_ptr<Component>(new T()), info));
}

template <class S>
S& World::Service() {
    auto it = services_.find(std::type_index(typeid(S)));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto s = std::make_unique<S>(*this);
    S& ref = *s;
    services_.emplace(std::type_index(typeid(S)), std::move(s));
    serviceOrder_.push_back(&ref);
    SortServices();
    return ref;
}

template <class S>
S* World::FindService() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace pl

/*
 * Drives the game loop and the life of objects and components. Frame advances the clocks, runs
 * starts, fixed steps, updates, timers, routines and services, and then carries out destroys, a
 * requested scene change and the store's commit. A component goes from AttachComponent through
 * Awake and OnEnable to Start; Destroy just marks and queues it, and ProcessDestroys later tears
 * it down. Callbacks may create or destroy things at nearly any point, so the code walks handles,
 * copies or bounded indices and delays the freeing of memory.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "platform/platform_types.h"
#include "platform/store/memory_store.h"

namespace pl {

World::World() : store_(std::make_unique<MemoryStore>()), routines_(time_) {
    // The log is given the address of a float that Frame refreshes each frame.
    log_.SetClock(&clockForLog_);
    RegisterPlatformTypes(types_);
}

World::~World() {
    // Routines hold pointers into components: end them before anything is freed.
    routines_.Clear();
    // Freed without OnDisable or OnDestroy being called from here; UnloadAll is the way to get
    // those. Services go last, so they still exist while components are destructed.
    objects_.clear();
    services_.clear();
}

void World::SetStore(std::unique_ptr<KeyValueStore> store) {
    // Null is ignored, so Frame can commit without checking the pointer.
    if (store) store_ = std::move(store);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *go;
    objects_.push_back(std::move(go));
    if (parent) {
        ref.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&ref.transform_);
        // Takes the parent's state at once, so a component attached under an inactive parent does
        // not wake yet.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&ref);
    }
    return ref;
}

// Queues the component for two things: pending_ leads into the sorted update list and toStart_
// leads to Start. Waking happens at once, or in EndBatch when a batch is open.
Component& World::AttachComponent(GameObject& go, std::unique_ptr<Component> c, const TypeInfo* type) {
    Component& ref = *c;
    ref.owner_ = &go;
    ref.type_ = type;
    // Breaks ties between equal execution orders in MergePending, which keeps the update order
    // repeatable.
    ref.order_ = nextOrder_++;
    go.components_.push_back(std::move(c));
    pending_.push_back(&ref);
    toStart_.push_back(&ref);
    componentsDirty_ = true;
    if (batchDepth_ > 0)
        toAwake_.push_back(&ref);
    else
        Awaken(ref);
    return ref;
}

void World::Awaken(Component& c) {
    // On an inactive object nothing happens now; RefreshActive calls again when the object becomes
    // active.
    if (!c.owner_->activeInHierarchy_ || c.IsDestroyPending()) return;
    if (!c.awoken_) {
        // Set before the callback, so a nested call from within Awake cannot run it twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Tested again because Awake may have disabled the component or deactivated its object.
    // enabledCalled_ pairs each OnEnable with one OnDisable.
    if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        ForEachService([&](WorldService& s) { s.OnEnabledChanged(c, true); });
    }
}

void World::EndBatch() {
    // Batches nest: from depth 2 the first call just lowers it to 1, and the second wakes the
    // components. A call with no batch open does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Ref<Component>> list;
    // Stable, so components of equal execution order wake in the order they were attached. One
    // without a type counts as order 0.
    std::stable_sort(toAwake_.begin(), toAwake_.end(), [](const Component* a, const Component* b) {
        int oa = a->type() ? a->type()->executionOrder : 0, ob = b->type() ? b->type()->executionOrder : 0;
        return oa < ob;
    });
    // Handles are taken and the queue is emptied before the first Awake runs, since Awake may
    // destroy components or open a batch that fills the queue again.
    for (Component* c : toAwake_) list.emplace_back(c);
    toAwake_.clear();
    for (auto& r : list)
        if (r) Awaken(*r);
}

void World::NotifyEnabledChanged(Component& c) {
    if (!c.owner_->activeInHierarchy_ || batchDepth_ > 0) return;
    if (!c.awoken_) {
        Awaken(c);
        return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        // Changed before the callback, so a component that toggles itself inside OnEnable or
        // OnDisable is compared with its current state.
        c.enabledCalled_ = true;
        c.OnEnable();
        ForEachService([&](WorldService& s) { s.OnEnabledChanged(c, true); });
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
        ForEachService([&](WorldService& s) { s.OnEnabledChanged(c, false); });
    }
}

void World::NotifyActiveChanged(GameObject& go) {
    Transform* p = go.transform_.parent_;
    // A root counts as having an active parent, so its own flag decides.
    RefreshActive(go, p ? p->owner_->activeInHierarchy_ : true);
}

void World::NotifyReparented(GameObject& go) {
    bool isRoot = go.transform_.parent_ == nullptr;
    auto it = std::find(roots_.begin(), roots_.end(), &go);
    // Keeps roots_ to objects without a parent, each listed once; a new root goes to the end.
    if (isRoot && it == roots_.end()) roots_.push_back(&go);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
    NotifyActiveChanged(go);
}

void World::RefreshActive(GameObject& go, bool parentActive) {
    const bool now = parentActive && go.activeSelf_;
    // No change here means none below, so the subtree is skipped. A child switched off itself
    // stays inactive when its parent turns on, and its own children are not visited.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    // Work on handles: callbacks may destroy or add components.
    std::vector<Ref<Component>> comps;
    for (auto& c : go.components_) comps.emplace_back(c.get());
    if (now) {
        if (batchDepth_ == 0)
            for (auto& r : comps)
                if (r) Awaken(*r);
    } else {
        for (auto& r : comps) {
            if (!r) continue;
            Component& c = *r;
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                c.OnDisable();
                ForEachService([&](WorldService& s) { s.OnEnabledChanged(c, false); });
            }
            // Deactivating an object ends its components' routines, disabled components included,
            // but does not cancel timers. Disabling a component alone does neither.
            routines_.StopAll(c);
        }
    }
    ForEachService([&](WorldService& s) { s.OnActiveChanged(go, now); });
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : go.transform_.children_) kids.emplace_back(t->owner_);
    // A callback may have destroyed the child or moved it to another parent, whose state would
    // then apply.
    for (auto& k : kids)
        if (k && k->transform_.parent_ == &go.transform_) RefreshActive(*k, now);
}

// --- the loop ---------------------------------------------------------------------------------

bool World::Runs(const Component& c) const {
    // The gate before FixedUpdate, Update and LateUpdate; requiring started_ means none of them
    // comes before Start.
    return c.enabled_ && c.started_ && c.owner_->activeInHierarchy_ && !c.IsDestroyPending();
}

// Keeps components_ sorted by execution order, then by attach order. Newcomers wait in pending_
// and enter here, called from RunStarts, so indices do not shift while an update loop is running.
void World::MergePending() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    auto before = [](const Component* a, const Component* b) {
        int oa = a->type() ? a->type()->executionOrder : 0, ob = b->type() ? b->type()->executionOrder : 0;
        // Order -10 attached third goes before order 0 attached first; two of order 0 keep their
        // attach order.
        return oa != ob ? oa < ob : a->order_ < b->order_;
    };
    std::sort(pending_.begin(), pending_.end(), before);
    size_t mid = components_.size();
    components_.insert(components_.end(), pending_.begin(), pending_.end());
    // The old part is already sorted and the new part was sorted above, so one merge does the work
    // of a full sort.
    std::inplace_merge(components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(mid),
                       components_.end(), before);
    pending_.clear();
    std::sort(toStart_.begin(), toStart_.end(), before);
}

void World::RunStarts() {
    MergePending();
    if (toStart_.empty()) return;
    // Start may create components; they join the list and start at the next call.
    std::vector<Ref<Component>> ready;
    std::vector<Component*> waiting;
    for (Component* c : toStart_) {
        // Those disabled, asleep or inactive stay queued and are looked at again on each call
        // until they qualify.
        if (c->enabled_ && c->awoken_ && c->owner_->activeInHierarchy_ && !c->IsDestroyPending())
            ready.emplace_back(c);
        else
            waiting.push_back(c);
    }
    // Replaced before any Start runs, so components created by a Start are appended to the new
    // list and not lost.
    toStart_ = std::move(waiting);
    for (auto& r : ready) {
        // An earlier Start may have destroyed this one.
        if (!r || r->started_) continue;
        r->started_ = true;
        r->Start();
    }
}

void World::FixedStep() {
    time_.inFixedStep_ = true;
    // Lets components created in an earlier step start before their first FixedUpdate.
    RunStarts();
    const size_t n = components_.size();
    // Components added by a callback wait in pending_. The second bound covers a callback that
    // shrinks the list, as DiscardUnawoken does.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (Runs(*c)) c->FixedUpdate();
    }
    const float dt = time_.fixedDeltaTime;
    // Services step after the components, so they work on what FixedUpdate has just set.
    ForEachService([&](WorldService& s) { s.FixedStep(dt); });
    routines_.RunFixedStep();
    ++time_.fixedStepCount_;
    time_.inFixedStep_ = false;
}

void World::Frame(float dt) {
    // Clears the flag on leaving the function, also when a callback throws.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
    } inFrame(inFrame_);
    // A negative dt counts as 0 and a long one is cut: with a maximum of 0.1, a stall of 2 seconds
    // advances 0.1. Unscaled time uses the cut value too, so it can fall behind the real clock.
    const float real = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime_ = real;
    time_.unscaledTime_ += real;
    // A negative time scale acts as 0, so scaled time can pause but not run backwards.
    time_.deltaTime_ = real * std::max(0.0f, time_.timeScale);
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;
    clockForLog_ = static_cast<float>(time_.time_);

    RunStarts();
    // Physics catches up with scaled time in fixed steps; a run-time change of the step applies to
    // the next step.
    int steps = 0;
    // With a step of 0.02, time 0.05 and fixed time 0, steps run at 0.02 and 0.04, and the
    // remaining 0.01 carries over. The 1e-9 keeps rounding from putting off a step that is due
    // now. A step of 0 skips the loop, which would otherwise not advance.
    while (time_.fixedDeltaTime > 0 && time_.fixedTime_ + time_.fixedDeltaTime <= time_.time_ + 1e-9) {
        if (steps >= time_.maxStepsPerFrame) {
            // Drops the backlog once the limit is reached; otherwise slow steps would pile up more
            // steps for the next frame.
            time_.fixedTime_ = time_.time_;
            break;
        }
        // Advanced before the step, so callbacks see the time of the step they are in.
        time_.fixedTime_ += time_.fixedDeltaTime;
        FixedStep();
        ++steps;
    }

    // Starts what the fixed steps created, so it gets its Update in this same frame.
    RunStarts();
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (Runs(*c)) c->Update();
    }
    // Timers follow scaled time, so at time scale 0 nothing further comes due.
    timers_.Run(time_.time_);
    routines_.RunFrame();
    const float d = time_.deltaTime_;
    ForEachService([&](WorldService& s) { s.Frame(d); });
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (Runs(*c)) c->LateUpdate();
    }
    ForEachService([](WorldService& s) { s.LateFrame(); });

    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> keep;
        // Destroy without a delay just marks and queues, so this list does not change during the
        // walk. An entry whose target is already gone is dropped.
        for (auto& dd : delayedDestroys_) {
            Object* o = dd.target.get();
            if (!o) continue;
            if (dd.due > time_.time_) {
                keep.push_back(dd);
            } else if (auto* g = dynamic_cast<GameObject*>(o)) {
                Destroy(*g);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                Destroy(*c);
            }
        }
        delayedDestroys_ = std::move(keep);
    }
    // Done after the update loops, so a component destroyed during them stays in memory until
    // here.
    ProcessDestroys();

    if (pendingScene_ >= 0) {
        const int scene = pendingScene_;
        // Reset before the unload and the handler run, so a LoadScene called from either is kept
        // for the next frame.
        pendingScene_ = -1;
        auto op = std::move(pendingOp_);
        ForEachService([](WorldService& s) { s.OnSceneUnload(); });
        UnloadAll();
        if (sceneLoadHandler_) sceneLoadHandler_(*this, scene);
        ++sceneLoadCount_;
        if (op) {
            op->progress = 1;
            op->isDone = true;
        }
    }
    ForEachService([](WorldService& s) { s.EndOfFrame(); });
    // A failed commit keeps its writes pending for the next frame; say so once per failure run.
    if (!store_->Commit()) {
        if (!commitFailing_) log_.Error("save store: " + store_->CommitError());
        commitFailing_ = true;
    } else {
        commitFailing_ = false;
    }
}

void World::Run(float seconds, float frameDt) {
    if (frameDt <= 0) return;
    // Taking off half a frame keeps rounding from adding or losing one: 1 second at 0.25 ends at
    // 0.875, giving four frames. If frameDt exceeds maximumDeltaTime, each frame advances by the
    // smaller value and more frames run.
    const double end = time_.unscaledTime_ + seconds - frameDt * 0.5;
    while (time_.unscaledTime_ < end) Frame(frameDt);
}

void World::LoadScene(int sceneIndex) {
    // Only a note for the end of Frame. The last request in a frame wins, and a negative index
    // loads nothing.
    pendingScene_ = sceneIndex;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(int sceneIndex) {
    pendingScene_ = sceneIndex;
    pendingOp_ = std::make_shared<SceneLoadOperation>();
    // Stays at 0.9 until Frame has run the load handler, then becomes 1 along with isDone.
    pendingOp_->progress = 0.9f;
    return pendingOp_;
}

// --- destroy -----------------------------------------------------------------------------------

void World::Destroy(GameObject& go, float delay) {
    if (delay > 0) {
        // Due on scaled time. The handle lets the target be destroyed earlier by other means.
        delayedDestroys_.push_back({time_.time_ + delay, Ref<Object>(static_cast<Object*>(&go))});
        return;
    }
    if (go.destroyPending_) return;
    // Marks the whole subtree now, so updates and tag lookups skip it at once although its memory
    // lives on until ProcessDestroys.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
        for (Transform* t : g->transform_.children_) stack.push_back(t->owner_);
    }
    // Just the top is queued; ProcessDestroys gathers what lies below it.
    destroyObjects_.emplace_back(&go);
}

void World::Destroy(Component& c, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({time_.time_ + delay, Ref<Object>(static_cast<Object*>(&c))});
        return;
    }
    if (c.destroyPending_) return;
    c.destroyPending_ = true;
    destroyComponents_.emplace_back(&c);
}

void World::ProcessDestroys() {
    // Repeats because OnDisable and OnDestroy may ask for more destroys, which the next round
    // handles.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objs = std::move(destroyObjects_);
        auto comps = std::move(destroyComponents_);
        // A moved-from vector has no guaranteed content, and callbacks below push into these
        // lists.
        destroyObjects_.clear();
        destroyComponents_.clear();

        // Children before parents, so a parent's OnDestroy still sees a consistent world above it.
        std::vector<GameObject*> doomed;
        std::unordered_set<const GameObject*> doomedSet;
        std::function<void(GameObject*)> collect = [&](GameObject* g) {
            // An object queued both by itself and through a parent is taken once.
            if (!doomedSet.insert(g).second) return;
            for (Transform* t : g->transform_.children_) collect(t->owner_);
            doomed.push_back(g);
        };
        for (auto& r : objs)
            if (r) collect(r.get());
        std::vector<Component*> doomedComps;
        for (auto& g : doomed)
            for (auto& c : g->components_) doomedComps.push_back(c.get());
        std::vector<Component*> loose;
        // A component on a doomed object was already gathered with it. The loose ones sit on
        // surviving objects and must be taken out of those separately.
        for (auto& r : comps)
            if (r && !doomedSet.count(r->owner_)) {
                loose.push_back(r.get());
                doomedComps.push_back(r.get());
            }

        for (Component* c : doomedComps) {
            // OnDisable comes before OnDestroy, and just for a component whose OnEnable ran. One
            // that never woke gets neither.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
                ForEachService([&](WorldService& s) { s.OnEnabledChanged(*c, false); });
            }
            routines_.StopAll(*c);
            timers_.CancelAll(*c);
            if (c->awoken_) c->OnDestroy();
            routines_.StopAll(*c);  // OnDestroy may have started one
            timers_.CancelAll(*c);
            ForEachService([&](WorldService& s) { s.OnComponentDestroyed(*c); });
        }
        for (GameObject* g : doomed) ForEachService([&](WorldService& s) { s.OnObjectDestroyed(*g); });

        std::unordered_set<const Component*> doomedCompSet(doomedComps.begin(), doomedComps.end());
        auto gone = [&](const Component* c) { return doomedCompSet.count(c) > 0; };
        // The lists of plain pointers are purged before the memory is freed below; the other way
        // round they would dangle.
        components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), gone), pending_.end());
        toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), gone), toStart_.end());
        toAwake_.erase(std::remove_if(toAwake_.begin(), toAwake_.end(), gone), toAwake_.end());

        for (Component* c : loose) {
            auto& v = c->owner_->components_;
            v.erase(std::remove_if(v.begin(), v.end(),
                                   [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                    v.end());
        }
        for (GameObject* g : doomed) {
            Transform* p = g->transform_.parent_;
            // Just the top of a doomed subtree is unlinked from its parent, since the links inside
            // it vanish with it.
            if (p && !doomedSet.count(p->owner_)) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &g->transform_), sib.end());
            }
        }
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                    [&](GameObject* g) { return doomedSet.count(g) > 0; }),
                     roots_.end());
        // Frees the objects with their remaining components, so it comes after everything that
        // still reads them.
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [&](const std::unique_ptr<GameObject>& g) {
                                          return doomedSet.count(g.get()) > 0;
                                      }),
                       objects_.end());
    }
}

// Removes a tree at once instead of at the end of the frame, without OnDisable or OnDestroy,
// because none of its components has had its Awake.
void World::DiscardUnawoken(GameObject& root) {
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        // The whole tree is checked before anything is changed, so a throw leaves the world as it
        // was.
        for (auto& c : g->components_)
            if (c->awoken_)
                throw EngineError("cannot discard '" + root.path() + "': its components have woken");
        for (Transform* t : g->transform_.children_) stack.push_back(t->owner_);
    }
    std::unordered_set<const GameObject*> treeSet(tree.begin(), tree.end());
    std::unordered_set<const Component*> compSet;
    for (GameObject* g : tree)
        for (auto& c : g->components_) {
            compSet.insert(c.get());
            routines_.StopAll(*c);
            timers_.CancelAll(*c);
            // Services hear of the removal even though the component never woke.
            ForEachService([&](WorldService& s) { s.OnComponentDestroyed(*c); });
        }
    for (GameObject* g : tree) ForEachService([&](WorldService& s) { s.OnObjectDestroyed(*g); });
    auto gone = [&](const Component* c) { return compSet.count(c) > 0; };
    // An unwoken component can sit in several of these lists at once, so all four are purged.
    for (auto* list : {&components_, &pending_, &toAwake_, &toStart_})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    if (Transform* p = root.transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root.transform_), sib.end());
    }
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [&](const std::unique_ptr<GameObject>& g) { return treeSet.count(g.get()) > 0; }),
        objects_.end());
}

void World::UnloadAll() {
    for (GameObject* g : std::vector<GameObject*>(roots_)) Destroy(*g);
    ProcessDestroys();
    // Cleared last, which also drops delayed destroys requested by callbacks during the unload.
    delayedDestroys_.clear();
}

// --- lookups -----------------------------------------------------------------------------------

GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // An empty path, or one of slashes alone, finds nothing here, whereas Transform::Find returns
    // its own node.
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        // If the rest of the path fails under this root, the search goes on to the next root of
        // the same name. Inactive objects are found too, unlike in the tag lookups.
        if (Transform* t = r->transform_.Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    // Objects are kept in creation order, so the oldest match wins.
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_) out.push_back(o.get());
    return out;
}

void World::SortServices() {
    // Creation order breaks ties, so the loop is the same on every run.
    std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                     [](const WorldService* a, const WorldService* b) { return a->order() < b->order(); });
}

}  // namespace pl

/*
 * Gives tests a way to watch a world from outside: components log their waking and destruction,
 * and LogLines picks those lines out again in the order they were written. RegisterSceneTestTypes
 * has to run on a world's registry before a scene or a checked script names these types. Each
 * Register or Describe ties the names used in files and scripts to C++ members, so renaming one
 * there breaks the texts that use it.
 */
#pragma once
// Component types for the scene and script tests: one with a field of every kind, one that wakes
// early, one that cannot be made. They write what happens to them into the world's log.
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace scenetest {

struct Drop {
    std::string item;
    int amount = 0;
    static void Describe(pl::RecordBuilder<Drop>& r) {
        r.Field("item", &Drop::item);
        r.Field("amount", &Drop::amount);
    }
};

// The defaults matter to the tests: a Marker with no fields in the file logs speed=1.000000 and
// target=none.
class Marker : public pl::Component {
public:
    PL_COMPONENT(Marker)
    float speed = 1;
    int count = 0;
    bool flag = false;
    std::string label;
    pl::Vector3 offset;
    pl::Quaternion turn;
    pl::Color tint = pl::Color::white();
    pl::Ref<pl::GameObject> target;
    pl::Ref<pl::Transform> anchor;
    pl::Ref<Marker> buddy;
    std::vector<int> numbers;
    std::vector<Drop> drops;
    // Not registered as a field, so scene files and scripts cannot name it; tests read it from
    // C++.
    int clicks = 0;

    void Awake() override {
        // std::to_string prints six decimals, so 2.5 appears as 2.500000, and tests compare whole
        // lines with that text.
        world().log().Debug("awake " + gameObject().path() + " speed=" + std::to_string(speed) +
                            " target=" + (target ? target->path() : "none"));
    }
    void OnDestroy() override { world().log().Debug("destroy " + gameObject().path()); }
    void OnClick() { ++clicks; }
    // Adds to the count instead of replacing it, so calls with 4 and then 5 leave 9.
    void Add(int n) { count += n; }
    void Reload() { world().LoadScene(0); }
    // A call of every argument kind at once.
    void Befriend(const pl::Ref<Marker>& other, int times, bool loud, const std::string& why,
                  pl::GameObject* at, const pl::Vector3& where) {
        buddy = other;
        count += times;
        flag = loud;
        label = why;
        target = at;
        offset = where;
    }

    static void Register(pl::TypeBuilder<Marker>& t) {
        t.Field("speed", &Marker::speed);
        t.Field("count", &Marker::count);
        t.Field("flag", &Marker::flag);
        t.Field("label", &Marker::label);
        t.Field("offset", &Marker::offset);
        t.Field("turn", &Marker::turn);
        t.Field("tint", &Marker::tint);
        t.Field("target", &Marker::target);
        t.Field("anchor", &Marker::anchor);
        t.Field("buddy", &Marker::buddy);
        t.Field("numbers", &Marker::numbers);
        t.Field("drops", &Marker::drops);
        t.Method("OnClick", &Marker::OnClick);
        t.Method("Add", &Marker::Add);
        t.Method("Reload", &Marker::Reload);
        t.Method("Befriend", &Marker::Befriend);
    }
};

class Early : public pl::Component {
public:
    PL_COMPONENT(Early)
    void Awake() override { world().log().Debug("awake early"); }
    // A lower order wakes sooner: -10 puts it ahead of Marker, which sets none.
    static void Register(pl::TypeBuilder<Early>& t) { t.ExecutionOrder(-10); }
};

// The pure virtual method makes the class abstract, so no instance can be built.
class Hidden : public pl::Component {
public:
    PL_COMPONENT(Hidden)
    virtual void Only() = 0;
};

inline void RegisterSceneTestTypes(pl::TypeRegistry& types) {
    types.Add<Marker>();
    types.Add<Early>();
    // Registered all the same, so that naming it fails with "cannot be made" and not as an unknown
    // type.
    types.Add<Hidden>();
}

// The log's debug lines that start with `prefix`.
inline std::vector<std::string> LogLines(pl::World& world, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : world.log().DebugLines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace scenetest

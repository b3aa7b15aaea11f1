/*
 * Gives the fuzz targets one component, Thing, whose fields and callable methods are registered
 * under their own names, so input text can set or call them by string. Whatever references the
 * input leaves behind are followed in Update on each frame, and the outcome is folded into count.
 * Part is the nested record, which puts a reference inside a list element.
 */
#pragma once
// A component with a field of every kind the codecs read and a few methods by name, for the scene
// and script fuzz targets. Its per-frame entry walks its references, so a bad handle shows.
#include <array>
#include <string>
#include <vector>

#include "fuzz/fuzz_require.h"
#include "platform/core/world.h"

namespace fuzzscene {

// Has its own Describe because it is a plain record and not a component.
struct Part {
    std::string name;
    float weight = 0;
    pl::Ref<pl::GameObject> owner;
    static void Describe(pl::RecordBuilder<Part>& r) {
        r.Field("name", &Part::name);
        r.Field("weight", &Part::weight);
        r.Field("owner", &Part::owner);
    }
};

enum class Mood { Calm, Angry, Afraid };

class Thing : public pl::Component {
public:
    PL_COMPONENT(Thing)
    float speed = 1;
    int count = 0;
    // Holds only 0 to 255, so a number such as 300 in the input does not fit.
    std::uint8_t small = 0;
    bool flag = false;
    Mood mood = Mood::Calm;
    std::string label;
    pl::Vector2 size;
    pl::Vector3 offset;
    pl::Quaternion turn;
    pl::Color tint;
    pl::Ref<pl::GameObject> target;
    pl::Ref<pl::Transform> anchor;
    pl::Ref<Thing> buddy;
    std::vector<int> numbers;
    // Fixed at three elements, unlike the vectors around it, so input lists may be too short or
    // too long for it.
    std::array<float, 3> weights{};
    std::vector<Part> parts;
    std::vector<std::vector<pl::Ref<Thing>>> groups;

    // Null references are skipped; the others are dereferenced, apart from those in groups, which
    // are only tested.
    void Update() override {
        std::size_t seen = 0;
        if (target) seen += target->name().size();
        if (anchor) seen += anchor->childCount();
        if (buddy) seen += buddy->label.size();
        for (const auto& p : parts)
            if (p.owner) seen += p.owner->name().size();
        for (const auto& g : groups)
            for (const auto& t : g)
                if (t) ++seen;
        // Using the sum gives the reads above an effect, and its parity keeps the step at 0 or 1:
        // a five-letter target name and two anchor children make 7, which adds 1.
        count += static_cast<int>(seen % 2);
    }
    // Between them, these methods take an integer, a text, a flag, a float and no argument, so
    // calls by name meet each of those forms.
    void Hit(int n) { count -= n; }
    void Say(std::string text) { label = std::move(text); }
    void Toggle(bool on) { flag = on; }
    void Scale(float s) { speed *= s; }
    void OnClick() { ++count; }

    // Update is left out of the named methods, as it is the per-frame override and not a call for
    // scenes or scripts.
    static void Register(pl::TypeBuilder<Thing>& t) {
        t.Field("speed", &Thing::speed);
        t.Field("count", &Thing::count);
        t.Field("small", &Thing::small);
        t.Field("flag", &Thing::flag);
        t.Field("mood", &Thing::mood);
        t.Field("label", &Thing::label);
        t.Field("size", &Thing::size);
        t.Field("offset", &Thing::offset);
        t.Field("turn", &Thing::turn);
        t.Field("tint", &Thing::tint);
        t.Field("target", &Thing::target);
        t.Field("anchor", &Thing::anchor);
        t.Field("buddy", &Thing::buddy);
        t.Field("numbers", &Thing::numbers);
        t.Field("weights", &Thing::weights);
        t.Field("parts", &Thing::parts);
        t.Field("groups", &Thing::groups);
        t.Method("Hit", &Thing::Hit);
        t.Method("Say", &Thing::Say);
        t.Method("Toggle", &Thing::Toggle);
        t.Method("Scale", &Thing::Scale);
        t.Method("OnClick", &Thing::OnClick);
    }
};

using fuzzreq::Require;

}  // namespace fuzzscene

#pragma once
// A small HUD for the interface tests: a screen-covering panel with a button, and a receiver whose
// methods the widgets call by name.
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace uitest {

class Receiver : public pl::Component {
public:
    PL_COMPONENT(Receiver)
    std::vector<std::string> calls;
    void Clicked() { calls.push_back("Clicked"); }
    void Pressed() { calls.push_back("Pressed"); }
    void Released() { calls.push_back("Released"); }
    void Took(int n) { calls.push_back("Took " + std::to_string(n)); }
    void Value(float v) { calls.push_back("Value " + std::to_string(v)); }
    void Flag(bool b) { calls.push_back(b ? "Flag on" : "Flag off"); }
    static void Register(pl::TypeBuilder<Receiver>& t) {
        t.Method("Clicked", &Receiver::Clicked);
        t.Method("Pressed", &Receiver::Pressed);
        t.Method("Released", &Receiver::Released);
        t.Method("Took", &Receiver::Took);
        t.Method("Value", &Receiver::Value);
        t.Method("Flag", &Receiver::Flag);
    }
};

inline pl::MethodBinding Bind(pl::GameObject& target, std::string method, std::string argument = "") {
    pl::MethodBinding b;
    b.target = pl::Ref<pl::GameObject>(&target);
    b.method = std::move(method);
    b.argument = std::move(argument);
    return b;
}

// A sprite-backed widget of `size` at `local` under `parent`.
inline pl::Sprite& AddSprite(pl::World& w, const std::string& name, pl::GameObject& parent, pl::Vector2 local,
                             pl::Vector2 size) {
    auto& go = w.CreateObject(name, &parent);
    go.transform().SetLocalPosition({local.x, local.y, 0});
    auto& s = go.AddComponent<pl::Sprite>();
    s.size = size;
    return s;
}

// Screen 1920 x 1080 (centre 960, 540): "HUD" covers it; "HUD/Attack" is a 200 x 100 button centred
// at (1260, 340) that calls Receiver::Clicked on "Logic".
struct Hud {
    explicit Hud(pl::World& w)
        : world(w),
          logic(w.CreateObject("Logic")),
          receiver(logic.AddComponent<Receiver>()),
          root(w.CreateObject("HUD")),
          panel(root.AddComponent<pl::Panel>()),
          attack(AddSprite(w, "Attack", root, {300, -200}, {200, 100}).gameObject()),
          button(attack.AddComponent<pl::Button>()) {
        button.onClick = Bind(logic, "Clicked");
    }
    pl::World& world;
    pl::GameObject& logic;
    Receiver& receiver;
    pl::GameObject& root;
    pl::Panel& panel;
    pl::GameObject& attack;
    pl::Button& button;
};

}  // namespace uitest

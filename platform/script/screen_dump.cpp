/*
 * Lists the widgets that would take a finger at this moment, with their rectangles in screen
 * pixels. Collect walks the active objects from each root down and adds to one shared array,
 * asking TakerOf for the component name and the EventSystem for what lies at the centre.
 */
#include "platform/script/screen_dump.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {

Json Pixels(Vector2 v) {
    return Json::array({v.x, v.y});
}

// The component a finger on the widget talks to, else the widget itself (a plain blocker).
std::string TakerOf(const GameObject& go, const Widget& w) {
    for (const auto& c : go.components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h && c->enabled() && h->acceptsPointer()) return std::string(c->typeName());
    }
    return std::string(w.typeName());
}

void Collect(World& world, GameObject& go, Json& controls) {
    // Ends the walk for the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (!go.activeInHierarchy()) return;
    // A widget that fails one of these tests is left out, but its children are still visited
    // below.
    if (const Widget* w = WidgetOf(go);
        w && w->isVisible() && w->takesPointer() && w->effectiveAlpha() > 0 && !w->screenRect().empty()) {
        const ScreenRect r = w->screenRect();
        Json c = Json::object();
        c["path"] = go.path();
        c["takes"] = TakerOf(go, *w);
        c["center"] = Pixels(r.center());
        c["min"] = Pixels(r.min);
        c["max"] = Pixels(r.max);
        // Only the centre is probed: a button whose middle is covered gives false even if its edge
        // is free.
        c["reachable"] = world.Service<EventSystem>().WidgetAt(r.center()) == w;
        controls.push_back(std::move(c));
    }
    for (Transform* child : go.transform().children()) Collect(world, child->gameObject(), controls);
}

}  // namespace

Json ScreenDump(World& world) {
    const Input& input = world.Service<Input>();
    Json out = Json::object();
    out["width"] = input.screenWidth;
    out["height"] = input.screenHeight;
    out["origin"] = "bottom left";
    Json controls = Json::array();
    for (GameObject* root : world.roots()) Collect(world, *root, controls);
    out["controls"] = std::move(controls);
    return out;
}

}  // namespace pl

/*
 * Turns the touches and mouse state of each frame into presses, drags, releases and clicks on
 * widgets. Frame starts, moves and ends an entry in fingers_ for each touch, or for the mouse when
 * there are no touches. Begin picks the target through WidgetAt, and that object stays the target
 * until End, with Deliver passing the events to its pointer handlers. The finger queries read the
 * same entries and run a hit test of their own for a finger not yet dispatched. PressPath goes
 * around all this and presses by scene path.
 */
#include "platform/ui/event_system.h"

#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"

namespace pl {

EventSystem::EventSystem(World& world) : world_(world) {
    // Made here, not in Frame: a service created while the world walks its services would break the walk.
    world_.Service<Input>();
}

Widget* EventSystem::WidgetAt(Vector2 p) const {
    struct Item {
        const Transform* t;
        UiFrame parent;
    };
    const UiFrame screen = ScreenFrame(world_);
    std::vector<Item> stack;
    const auto& roots = world_.roots();
    // The stack pops its last entry first, so roots and children are pushed in reverse to be
    // visited in scene order, parents before children. That keeps `order` rising in the sequence
    // DrawOrderOf expects for breaking ties.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({&(*it)->transform(), screen});
    Widget* best = nullptr;
    DrawOrder bestKey{0, 0, 0, -1};
    int order = 0;
    while (!stack.empty()) {
        Item item = stack.back();
        stack.pop_back();
        const GameObject& go = item.t->gameObject();
        // Children are pushed only at the end of the loop body, so skipping here drops the whole
        // subtree. A widget that merely fails the hit test below still has its children visited.
        if (!go.activeInHierarchy() || go.IsDestroyPending()) continue;
        const UiFrame f = ChildFrame(item.parent, *item.t);
        if (f.culled) continue;
        Widget* w = WidgetOf(go);
        if (w && w->enabled() && !f.rect.empty() && f.rect.Contains(p) && f.clip.Contains(p) &&
            w->takesPointer()) {
            const DrawOrder key = DrawOrderOf(f, order);
            if (!best || key > bestKey) {
                best = w;
                bestKey = key;
            }
        }
        ++order;
        const auto& kids = item.t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({*it, f});
    }
    return best;
}

bool EventSystem::IsFingerOnWidget(int fingerId) const {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second.startedOnWidget;
    // Not dispatched yet (asked before this frame's events ran): test where it came down.
    const auto* in = world_.FindService<Input>();
    if (!in) return false;
    // The mouse counts only while there are no touches, the same rule Frame follows.
    if (fingerId == kMouseId)
        return in->touchCount() == 0 && in->GetMouseButtonDown(0) && IsOverWidget(in->mousePosition());
    // Subtracting the delta gives the point Frame will pass to Begin: a touch now at (110, 50)
    // with delta (10, 0) is tested at (100, 50).
    for (const Touch& t : in->touches())
        if (t.fingerId == fingerId && t.phase == TouchPhase::Began)
            return IsOverWidget(t.position - t.deltaPosition);
    return false;
}

bool EventSystem::IsAnyFingerOnWidget() const {
    for (const auto& [id, f] : fingers_)
        if (f.startedOnWidget) return true;
    if (const auto* in = world_.FindService<Input>())
        for (const Touch& t : in->touches())
            if (!fingers_.count(t.fingerId) && IsFingerOnWidget(t.fingerId)) return true;
    return false;
}

GameObject* EventSystem::PressedObject(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it == fingers_.end() ? nullptr : it->second.pressed.get();
}

bool EventSystem::PressPath(std::string_view path) {
    GameObject* go = world_.Find(path);
    if (!go) throw EngineError("press: no object at " + QuoteInput(std::string(path)));
    if (Button* b = go->GetComponent<Button>()) return b->Press();
    if (Toggle* t = go->GetComponent<Toggle>()) {
        // Button::Press makes this check itself; for a toggle it is made here, before OnClick is
        // called directly.
        if (!t->isActiveAndEnabled()) return false;
        t->OnClick();
        return true;
    }
    throw EngineError("press: " + QuoteInput(go->path()) + " has no button or toggle");
}

template <class F>
void EventSystem::Deliver(GameObject* go, int id, Vector2 pos, F&& f) {
    currentFinger_ = id;
    lastTouchPosition_ = pos;
    if (!go) return;
    // Handlers may hide, destroy or add components: call through handles.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
        if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& r : handlers) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Caught per handler, so an EngineError from one is logged and the remaining handlers
        // still get the event. Other exceptions pass through.
        try {
            f(*dynamic_cast<PointerHandler*>(c));
        } catch (const EngineError& e) {
            world_.log().Error(std::string("interface: ") + e.what());
        }
    }
}

void EventSystem::Begin(int id, Vector2 pos) {
    Finger f;
    f.position = pos;
    Widget* w = WidgetAt(pos);
    if (w) {
        f.pressed = &w->gameObject();
        f.startedOnWidget = true;
    }
    // Stored before OnPress is delivered, so handlers that ask about this finger find it. A finger
    // that hit nothing is stored too, which keeps it from being begun again when it later slides
    // onto a widget.
    fingers_[id] = f;
    lastTouchPosition_ = pos;
    if (w) Deliver(&w->gameObject(), id, pos, [](PointerHandler& h) { h.OnPress(true); });
}

void EventSystem::Move(int id, Vector2 pos, Vector2 delta) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    it->second.position = pos;
    // Travel adds up the path, not the distance from the start: 6 units right and 6 back count as
    // 12, even though the finger is where it began.
    it->second.travel += delta.magnitude();
    lastTouchPosition_ = pos;
    GameObject* go = it->second.pressed.get();
    if (!go) return;
    Deliver(go, id, pos, [delta](PointerHandler& h) { h.OnDrag(delta); });
    // A drag on a widget inside a scroll view scrolls it too.
    for (Transform* p = go->transform().parent(); p; p = p->parent()) {
        // The search starts at the parent because the pressed object has just had the drag through
        // Deliver. It stops at the nearest scroll view even if that one is inactive, so outer ones
        // do not scroll.
        if (ScrollView* sv = p->gameObject().GetComponent<ScrollView>()) {
            if (sv->isActiveAndEnabled()) sv->OnDrag(delta);
            break;
        }
    }
}

void EventSystem::End(int id, Vector2 pos, bool canceled) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // Copied and erased before any handler runs: during the release and the click the finger no
    // longer counts as down, and a second End for the same id does nothing.
    const Finger f = it->second;
    fingers_.erase(it);
    lastTouchPosition_ = pos;
    GameObject* go = f.pressed.get();
    if (!go) return;
    Deliver(go, id, pos, [](PointerHandler& h) { h.OnPress(false); });
    if (canceled || f.travel > clickThreshold) return;
    // Tested after the release was delivered, so a widget hidden by its own release handler gets
    // no click. Lifting over another object gives no click either.
    const Widget* under = WidgetAt(pos);
    if (under && &under->gameObject() == f.pressed.get())
        Deliver(f.pressed.get(), id, pos, [](PointerHandler& h) { h.OnClick(); });
}

void EventSystem::DispatchMouse() {
    const auto& in = world_.Service<Input>();
    const Vector2 pos = in.mousePosition();
    // A press and release seen in the same frame run Begin here and End below, so a quick click is
    // not lost.
    if (in.GetMouseButtonDown(0) && !fingers_.count(kMouseId)) Begin(kMouseId, pos);
    auto it = fingers_.find(kMouseId);
    if (it == fingers_.end()) return;
    if (pos != it->second.position) Move(kMouseId, pos, pos - it->second.position);
    if (in.GetMouseButtonUp(0))
        End(kMouseId, pos, false);
    else if (!in.GetMouseButton(0))
        End(kMouseId, pos, true);  // the input was reset under it
}

void EventSystem::Frame(float) {
    const auto& in = world_.Service<Input>();
    const std::vector<Touch> touches = in.touches();
    std::unordered_set<int> seen;
    for (const Touch& t : touches) {
        seen.insert(t.fingerId);
        const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A new touch under an id still being tracked means the earlier one never ended here; it
        // is released without a click first.
        if (t.phase == TouchPhase::Began && fingers_.count(t.fingerId)) End(t.fingerId, t.position, true);
        // Begun where the touch was before this frame's movement, so the widget it came down on
        // gets the press and Move then covers the delta. A touch first seen as it ends passes
        // through all three steps.
        if (!fingers_.count(t.fingerId)) Begin(t.fingerId, t.position - t.deltaPosition);
        if (t.deltaPosition != Vector2{}) Move(t.fingerId, t.position, t.deltaPosition);
        if (ending) End(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
    }
    // Fingers that vanished without lifting (the input was reset) are released without a click.
    std::vector<int> gone;
    // Ids are collected first because End erases from fingers_, which must not happen while it is
    // being iterated.
    for (const auto& [id, f] : fingers_)
        if (id != kMouseId && !seen.count(id)) gone.push_back(id);
    for (int id : gone) End(id, fingers_[id].position, true);
    // Touches take over from the mouse: a mouse press still held when one appears is released
    // without a click.
    if (touches.empty())
        DispatchMouse();
    else if (fingers_.count(kMouseId))
        End(kMouseId, fingers_[kMouseId].position, true);
}

}  // namespace pl

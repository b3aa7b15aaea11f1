/*
 * Plays a parsed script against a world, frame by frame. BeforeFrame takes commands in order until
 * one needs frames to pass; Start carries a command out at once or sets frames_ for it, and Step
 * feeds the touches of a tap or drag on each of those frames. The caller runs one world frame
 * after each true result, as RunToEnd does. Fail reports line_, which BeforeFrame sets before each
 * command starts, so errors raised deep in a command still name its line.
 */
#include "platform/script/script_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/scene/object_path.h"
#include "platform/scene/scene_writer.h"
#include "platform/script/screen_dump.h"
#include "platform/script/transform_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/stick_finger.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {

// Multiplies the knob's travel: with a travel of 50, a stick of 0.5 hands Hold an offset of 50 and
// a full 1 hands it 100.
constexpr float kThumbPastRim = 2;

// Field values from a script line: references resolve at once against the world's objects.
class LineFieldLoad final : public FieldLoadContext {
public:
    LineFieldLoad(World& world, std::function<void(const std::string&)> fail)
        : world_(world), fail_(std::move(fail)) {}
    // The callback has to throw. ResolveObject dereferences its lookup right after a possible
    // Fail, so returning from here would use a null object.
    [[noreturn]] void Fail(const std::string& reason) const override {
        fail_((pointer.empty() ? "" : "at " + pointer + ": ") + reason);
        throw std::logic_error("unreachable");  // fail_ throws
    }
    void ResolveObject(const std::string& path, std::function<void(GameObject&)> assign) override {
        PathLookup found = FindUniquePath(world_.roots(), path);
        if (!found.object) Fail(found.error);
        assign(*found.object);
    }

private:
    World& world_;
    std::function<void(const std::string&)> fail_;
};

// Numbers match when they agree to single precision (fields are binary32); the rest exactly.
bool Matches(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), e = expected.get<double>();
        // The tolerance is absolute up to 1 and relative above it: a float 0.1 read back as
        // 0.10000000149 matches 0.1, and 1000 matches anything within about 0.001.
        return std::fabs(a - e) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(e)});
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i)
            if (!Matches(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object() && expected.is_object()) {
        // Equal sizes plus every expected key found means neither side has an extra key. Key order
        // plays no part.
        if (actual.size() != expected.size()) return false;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            auto a = actual.find(it.key());
            if (a == actual.end() || !Matches(*a, it.value())) return false;
        }
        return true;
    }
    return actual == expected;
}

Json StoreValueJson(const StoreValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) {
        // JSON has no way to write NaN or infinity, so they are shown as null.
        if (!std::isfinite(*f)) return nullptr;
        // The shortest text that reads back as the same float: 0.1, not 0.10000000149011612.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, *f);
        return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
    }
    return std::get<std::string>(v);
}

// The prefix BeforeFrame gives to exceptions that are not ScriptErrors; ops without a case here
// read "script".
const char* CommandName(ScriptOp op) {
    switch (op) {
        case ScriptOp::TapObject:
            return "tap-object";
        case ScriptOp::Press:
            return "press";
        case ScriptOp::Call:
            return "call";
        case ScriptOp::Event:
            return "event";
        case ScriptOp::Set:
            return "set";
        case ScriptOp::Expect:
            return "expect";
        case ScriptOp::DumpField:
            return "dump field";
        case ScriptOp::DumpObject:
            return "dump object";
        case ScriptOp::StoreSet:
            return "store set";
        case ScriptOp::Screen:
            return "screen";
        default:
            return "script";
    }
}

// Commands that change the game without going through the input; the input's own are heard there.
bool ChangesTheGame(ScriptOp op) {
    // An op not listed is never handed to passThrough_, so a recording fed from there would lack
    // it. Screen stays out because the recorder compares the screen size itself after each frame.
    switch (op) {
        case ScriptOp::Press:
        case ScriptOp::Call:
        case ScriptOp::Event:
        case ScriptOp::Set:
        case ScriptOp::Seed:
        case ScriptOp::TimeScale:
        case ScriptOp::StoreSet:
            return true;
        default:
            return false;
    }
}

void CollectNames(const GameObject& go, std::unordered_set<std::string>& names) {
    names.insert(go.name());
    for (const Transform* child : go.transform().children()) CollectNames(child->gameObject(), names);
}

// A copy made at run time carries its original's name, with "(Clone)" after it.
std::string OriginalName(std::string_view path) {
    // Works on the last path segment only: "Pack/GreyWolf12" gives "GreyWolf", and
    // "Pack/GreyWolf0(Clone)" loses "(Clone)" first and then the 0.
    std::string_view last =
        path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    constexpr std::string_view kClone = "(Clone)";
    // The strict comparison keeps a name that is nothing but "(Clone)" from becoming empty; the
    // digit loop below likewise leaves at least one character.
    while (last.size() > kClone.size() && last.substr(last.size() - kClone.size()) == kClone)
        last.remove_suffix(kClone.size());
    // A pool numbers its copies after their template ("GreyWolf0" of "GreyWolf").
    while (last.size() > 1 && std::isdigit(static_cast<unsigned char>(last.back()))) last.remove_suffix(1);
    return std::string(last);
}

}  // namespace

// The clamp keeps fps_ at 1 or more, since waits and drags turn seconds into frames by multiplying
// with it.
ScriptRunner::ScriptRunner(World& world, Script script, std::ostream& out, int fps)
    : world_(world), script_(std::move(script)), out_(out), fps_(std::clamp(fps, 1, 1000)) {}

void ScriptRunner::Fail(const std::string& reason) const {
    throw ScriptError(script_.fileName(), line_, reason);
}

// True means a frame is to be run now, false that the commands are used up. For `touch down`,
// `frames 2`, `touch up`, the first call puts the finger down, starts the count and returns true,
// the second returns true, and the third lifts the finger and returns false.
bool ScriptRunner::BeforeFrame() {
    while (true) {
        if (active_) {
            if (frame_ < frames_) {
                Step();
                ++frame_;
                return true;
            }
            active_ = nullptr;
        }
        if (next_ >= script_.commands().size()) return false;
        const ScriptCommand& c = script_.commands()[next_++];
        line_ = c.line;
        try {
            // active_ points into the script's own command list, so that list must not change
            // during a run.
            active_ = &c;
            // Zero is the default: a command that takes no time leaves it so, and the loop goes
            // straight on to the next one before the same frame.
            frames_ = 0;
            Start(c);
            // Comes after Start, so a command that failed is not passed on.
            if (passThrough_ && ChangesTheGame(c.op)) passThrough_(c);
        } catch (const ScriptError&) {
            // Already carries the file and line. ScriptError is itself a std::exception, so this
            // handler has to come first or the text would get a second prefix.
            throw;
        } catch (const std::exception& e) {
            // The game's own failures (a method that throws, a call by a name nothing has) name the line.
            Fail(std::string(CommandName(c.op)) + ": " + e.what());
        }
    }
}

// Commands after the last one that takes frames are carried out by the call that returns false, so
// no frame run here follows them.
void ScriptRunner::RunToEnd() {
    while (BeforeFrame()) world_.Frame(frameDt());
}

Vector2 ScriptRunner::FingerAt(int finger, ScriptAction action, const GameObject& go) const {
    // The finger aims at the centre of the widget's screen rectangle, so an object without a
    // visible widget of some size gives no point.
    const Widget* widget = WidgetOf(go);
    if (go.activeInHierarchy() && widget && widget->isVisible() && !widget->screenRect().empty())
        return widget->screenRect().center();
    // A control that went away under a finger already down (a prompt done with): the finger moves
    // or lifts where it is.
    if (action != ScriptAction::Down)
        for (const Touch& t : world_.Service<Input>().touches())
            if (t.fingerId == finger) return t.position;
    // Reached by a down on a control that is not showing, and by a move or up whose finger has no
    // current touch to fall back on.
    Fail("touch: " + QuoteInput(go.path()) + " is not on screen");
}

GameObject& ScriptRunner::Object(const std::string& path) const {
    // Looked up afresh for each command, because objects come and go during a run.
    PathLookup found = FindUniquePath(world_.roots(), path);
    if (!found.object) Fail(found.error);
    return *found.object;
}

Component& ScriptRunner::ComponentOf(const std::string& path, const std::string& type) const {
    GameObject& go = Object(path);
    Component* c = go.FindComponent(type);
    if (!c) Fail(QuoteInput(go.path()) + " has no " + type + " component");
    return *c;
}

// Step puts the finger down on frame 0 and lifts it on frame 1. With two frames there is no move
// step, so its division by frames_ - 2 is not reached.
void ScriptRunner::StartTap(Vector2 at) {
    from_ = to_ = at;
    finger_ = 0;
    frame_ = 0;
    frames_ = 2;
}

void ScriptRunner::Start(const ScriptCommand& c) {
    Input& input = world_.Service<Input>();
    const auto& w = c.words;
    const auto& n = c.numbers;
    switch (c.op) {
        case ScriptOp::Wait:
            frame_ = 0;
            // Rounds to whole frames: at 60 fps, `wait 0.5` is 30 frames and `wait 0.001` is none,
            // so the next command follows at once.
            frames_ = std::llround(static_cast<double>(n[0]) * fps_);
            break;
        case ScriptOp::Frames:
            frame_ = 0;
            frames_ = c.count;
            break;
        case ScriptOp::Drag:
            // At 60 fps a drag of 0.5 seconds takes 32 frames: the down, 30 moves and the up. At
            // least one move is kept however short the time, which holds Step's divisor frames_ -
            // 2 at 1 or more.
            from_ = {n[0], n[1]};
            to_ = {n[2], n[3]};
            finger_ = static_cast<int>(c.count);
            frame_ = 0;
            // Down, one move a frame over the seconds, up.
            frames_ = std::max<std::int64_t>(1, std::llround(static_cast<double>(n[4]) * fps_)) + 2;
            break;
        case ScriptOp::Tap:
            StartTap({n[0], n[1]});
            break;
        case ScriptOp::TapObject: {
            GameObject& go = Object(w[0]);
            const Camera* camera = Camera::main(world_);
            if (!camera)
                Fail("tap-object: there is no main camera to see " + QuoteInput(go.path()) + " through");
            const Vector3 at = camera->WorldToScreenPoint(go.transform().position());
            // A z of 0 or less counts as off screen even when x and y fall inside the picture.
            if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > static_cast<float>(camera->pixelWidth()) ||
                at.y > static_cast<float>(camera->pixelHeight()))
                Fail("tap-object: " + QuoteInput(go.path()) + " is not on screen");
            // The point is fixed here, so both the down and the up land on it even if the object
            // moves between the two frames.
            StartTap({at.x, at.y});
            break;
        }
        case ScriptOp::Stick: {
            input.SetAxis("Horizontal", n[0]);
            input.SetAxis("Vertical", n[1]);
            // A thumb on the on-screen stick, as a player's: full deflection pushes it a knob's travel
            // past the rim (where the knob stops), as the desktop window's keys push it.
            float travel = 0;
            // FindStick fills in travel, so it has to run before the offset is worked out.
            const Widget* on = StickFinger::FindStick(world_, travel);
            stick_.Hold(world_, on, Vector2{n[0], n[1]} * (kThumbPastRim * travel));
            break;
        }
        case ScriptOp::Touch: {
            const int finger = static_cast<int>(c.count);
            // A cancel has no position, so it is handled before the numbers or the path are read.
            if (c.action == ScriptAction::Cancel) {
                input.TouchCancel(finger);
                break;
            }
            // A word is the path of the control to touch; without one, the two numbers are the
            // point.
            const Vector2 at = w.empty() ? Vector2{n[0], n[1]} : FingerAt(finger, c.action, Object(w[0]));
            if (c.action == ScriptAction::Down)
                input.TouchDown(finger, at);
            else if (c.action == ScriptAction::Move)
                input.TouchMove(finger, at);
            else
                input.TouchUp(finger, at);
            break;
        }
        case ScriptOp::Axis:
            input.SetAxis(w[0], n[0]);
            break;
        case ScriptOp::Pointer:
            input.SetMousePosition({n[0], n[1]});
            break;
        case ScriptOp::Mouse:
            if (c.action == ScriptAction::Down)
                input.MouseDown(static_cast<int>(c.count));
            else
                input.MouseUp(static_cast<int>(c.count));
            break;
        case ScriptOp::Scroll:
            input.Scroll({n[0], n[1]});
            break;
        case ScriptOp::Screen:
            // Without numbers the command prints the screen; with two it sets the size.
            if (n.empty()) {
                out_ << SceneWriter::Text(ScreenDump(world_)) << '\n';
            } else {
                input.screenWidth = static_cast<int>(n[0]);
                input.screenHeight = static_cast<int>(n[1]);
            }
            break;
        // Keys and virtual buttons go through the same input calls and differ only in their names.
        case ScriptOp::Key:
        case ScriptOp::Button:
            if (c.action == ScriptAction::Down)
                input.ButtonDown(w[0]);
            else
                input.ButtonUp(w[0]);
            break;
        case ScriptOp::Press:
            Press(Object(w[0]));
            break;
        case ScriptOp::Call:
            Call(c);
            break;
        case ScriptOp::Event:
            Object(w[0]).SendMessage(w[1]);
            break;
        case ScriptOp::Set:
            SetField(c);
            break;
        case ScriptOp::Expect:
            ExpectField(c);
            break;
        case ScriptOp::Seed:
            world_.random().Seed(c.seed);
            break;
        case ScriptOp::TimeScale:
            world_.time().timeScale = n[0];
            break;
        case ScriptOp::DumpStore: {
            Json dump = Json::object();
            const std::string prefix = w.empty() ? "" : w[0];
            // An empty prefix matches every key, so `dump store` alone prints the whole store.
            for (const auto& [key, value] : world_.store().All())
                if (key.compare(0, prefix.size(), prefix) == 0) dump[key] = StoreValueJson(value);
            out_ << SceneWriter::Text(dump) << '\n';
            break;
        }
        case ScriptOp::StoreSet:
            StoreSet(c);
            break;
        case ScriptOp::DumpField:
            out_ << SceneWriter::Text(FieldValue(c)) << '\n';
            break;
        case ScriptOp::DumpObject:
            out_ << SceneWriter::Text(SceneWriter::WriteObject(Object(w[0]), static_cast<int>(c.count)))
                 << '\n';
            break;
        case ScriptOp::Log:
            world_.log().Notice("script", w[0]);
            break;
    }
}

void ScriptRunner::Step() {
    // Waiting commands also come through here on each of their frames, but feed nothing.
    if (active_ == nullptr ||
        (active_->op != ScriptOp::Drag && active_->op != ScriptOp::Tap && active_->op != ScriptOp::TapObject))
        return;
    Input& input = world_.Service<Input>();
    if (frame_ == 0) {
        input.TouchDown(finger_, from_);
    } else if (frame_ == frames_ - 1) {
        input.TouchUp(finger_, to_);
    } else {
        // With three moves frames_ is 5, and t is 1/3, 2/3 and 1 on frames 1 to 3. The last move
        // thus reaches to_ before the up on frame 4 lifts the finger there.
        const float t = static_cast<float>(frame_) / static_cast<float>(frames_ - 2);
        input.TouchMove(finger_, from_ + (to_ - from_) * t);
    }
}

void ScriptRunner::Press(GameObject& go) {
    if (!go.activeInHierarchy()) Fail("press: " + QuoteInput(go.path()) + " is not active");
    // A Button decides alone: if it refuses the press the command fails, and OnClick is not tried
    // on the object's other components.
    if (auto* button = go.GetComponent<Button>()) {
        if (!button->Press()) Fail("press: the button at " + QuoteInput(go.path()) + " is disabled");
        return;
    }
    // Without a Button, whatever answers OnClick on the object is pressed.
    bool any = false;
    // Asked before sending, so a press that nothing would answer fails with the object's path.
    for (const auto& comp : go.components()) any = any || comp->HasMethod("OnClick");
    if (!any) Fail("press: " + QuoteInput(go.path()) + " has no button (nothing on it answers OnClick)");
    go.SendMessage("OnClick");
}

void ScriptRunner::CheckPaths() const {
    // An object may not exist yet when the scene is checked, so a path also passes if some object
    // in the scene bears its original name: "Pack/GreyWolf3" passes when there is a "GreyWolf" to
    // copy. An ambiguous path passes too, as it may be unique by the time its command runs; if it
    // is not, Object fails then.
    std::unordered_set<std::string> names;
    for (const GameObject* root : world_.roots()) CollectNames(*root, names);
    script_.CheckPaths([&](const std::string& path) -> std::optional<std::string> {
        const PathLookup found = FindUniquePath(world_.roots(), path);
        if (found.object || found.ambiguous || names.count(OriginalName(path))) return std::nullopt;
        return found.error + " in the scene, nor anything named '" + OriginalName(path) +
               "' that could be copied there";
    });
}

void ScriptRunner::Call(const ScriptCommand& c) {
    Component& comp = ComponentOf(c.words[0], c.words[1]);
    // A method with callWith gets arguments converted to its parameter types. Any other is called
    // by name with one text argument or none.
    const MethodInfo* m = comp.type() ? comp.type()->FindMethod(c.words[2]) : nullptr;
    if (!m || !m->callWith) {
        // The path, type and method fill words 0 to 2, so more than four words means more than one
        // argument.
        if (c.words.size() > 4)
            Fail("call: " + c.words[1] + "." + c.words[2] + " takes one argument at most");
        comp.CallMethod(c.words[2], c.hasArg ? MethodArg(c.words[3]) : MethodArg());
        return;
    }
    std::vector<CallArg> args;
    // words[3] belongs to params[0]. The loop ends with the shorter list, so args can hold fewer
    // entries than the method has parameters.
    for (size_t i = 3; i < c.words.size() && i - 3 < m->params.size(); ++i) {
        const ParamInfo& p = m->params[i - 3];
        const std::string& word = c.words[i];
        if (p.kind == ParamInfo::Kind::Object) {
            args.emplace_back(&Object(word));
        } else if (p.kind == ParamInfo::Kind::Component) {
            GameObject& go = Object(word);
            Component* found = nullptr;
            // The first match in the object's component order is taken.
            for (const auto& other : go.components())
                if (!found && p.isA(*other)) found = other.get();
            if (!found) Fail("call: '" + go.path() + "' has no " + p.componentType);
            args.emplace_back(found);
        } else {
            args.push_back(ParseCallArg(p, word, c.words[2]));
        }
    }
    m->callWith(comp, args);
}

// The field a set, expect or dump names: a Transform's or a component's.
Json ScriptRunner::FieldValue(const ScriptCommand& c) const {
    // Transform fields come from their own table, not from a component type's fields, here and in
    // SetField.
    if (c.words[1] == kTransformType) {
        const TransformField* f = FindTransformField(c.words[2]);
        if (!f) Fail("Transform has no field '" + c.words[2] + "'");
        return f->get(Object(c.words[0]).transform());
    }
    Component& comp = ComponentOf(c.words[0], c.words[1]);
    const FieldInfo* field = comp.type()->FindField(c.words[2]);
    if (!field) Fail(c.words[1] + " has no field " + QuoteInput(c.words[2]));
    FieldSaveContext save;
    return field->save(comp, save);
}

void ScriptRunner::SetField(const ScriptCommand& c) {
    // Routes errors found while loading the value through Fail, so they name the field being set
    // as well as the line.
    LineFieldLoad ctx(
        world_, [&](const std::string& why) { Fail("set " + c.words[1] + "." + c.words[2] + ": " + why); });
    if (c.words[1] == kTransformType) {
        const TransformField* f = FindTransformField(c.words[2]);
        // A Transform field without a setter can still be read by `expect` and `dump field`.
        if (!f || !f->set) Fail("Transform." + c.words[2] + " cannot be set");
        f->set(Object(c.words[0]).transform(), c.value, ctx);
        return;
    }
    Component& comp = ComponentOf(c.words[0], c.words[1]);
    const FieldInfo* field = comp.type()->FindField(c.words[2]);
    if (!field) Fail(c.words[1] + " has no field " + QuoteInput(c.words[2]));
    field->load(comp, c.value, ctx);
}

void ScriptRunner::StoreSet(const ScriptCommand& c) {
    KeyValueStore& store = world_.store();
    const std::string& key = c.words[0];
    const Json& v = c.value.get();
    // The way the value is written picks the stored type: "5" in quotes is a string, 5 an integer
    // and 5.0 a float.
    if (v.is_string())
        store.SetString(key, v.get<std::string>());
    else if (v.is_number_integer())
        store.SetInt(key, v.get<std::int32_t>());
    else
        store.SetFloat(key, v.get<float>());
}

void ScriptRunner::ExpectField(const ScriptCommand& c) {
    // Reads the field as it stands between frames: after the commands before this one, but before
    // the coming frame has run.
    const Json actual = FieldValue(c);
    if (!Matches(actual, c.value))
        Fail("expect: " + c.words[0] + " " + c.words[1] + "." + c.words[2] + " is " +
             SceneWriter::Text(actual) + ", expected " + SceneWriter::Text(c.value));
}

}  // namespace pl

#pragma once
// Carries out a parsed script against a world, as a player's hands would: input goes into the Input
// service between frames, dumps go to the stream the runner is given. A host loop calls BeforeFrame()
// before every World::Frame; tests can let RunToEnd() step the frames itself.
//
// Commands that take time (wait, frames, drag, tap, tap-object) own the frames they need; the rest
// happen at once between two frames. A failure at run time (no such object, a failed expect) throws
// ScriptError naming the line.
#include <functional>
#include <ostream>

#include "platform/core/math.h"
#include "platform/script/script.h"
#include "platform/ui/stick_finger.h"

namespace pl {

class World;
class GameObject;
class Component;
class FieldLoadContext;

class ScriptRunner {
public:
    ScriptRunner(World& world, Script script, std::ostream& out, int fps = 60);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Carries out commands up to the next frame the script needs. True when the coming frame belongs
    // to the script, false once every command is done (later frames are the host's own).
    bool BeforeFrame();
    // Runs the rest of the script, stepping the world one frame of 1/fps seconds at a time.
    void RunToEnd();

    bool finished() const { return !active_ && next_ >= script_.commands().size(); }
    // Checks, before the first frame, every object the script names against the loaded scene. A
    // path is refused when it names nothing now and its last name is nothing a copy made at run time
    // could carry either. Throws ScriptError naming the line.
    void CheckPaths() const;
    // Hears each command that changes the game without going through the input (a recording).
    void SetPassThrough(std::function<void(const ScriptCommand&)> hear) { passThrough_ = std::move(hear); }
    // The line of the command being carried out, else of the last one (0 before the first).
    int line() const { return line_; }
    float frameDt() const { return 1.0f / static_cast<float>(fps_); }

private:
    [[noreturn]] void Fail(const std::string& reason) const;
    void Start(const ScriptCommand& c);
    void Step();
    void StartTap(Vector2 at);
    GameObject& Object(const std::string& path) const;
    // Where a finger touches the control on the object: its centre on screen now; once it is gone
    // from under a finger that is down, where that finger is. Fails otherwise.
    Vector2 FingerAt(int finger, ScriptAction action, const GameObject& go) const;
    Component& ComponentOf(const std::string& path, const std::string& type) const;
    void Press(GameObject& go);
    void Call(const ScriptCommand& c);
    void SetField(const ScriptCommand& c);
    void ExpectField(const ScriptCommand& c);
    Json FieldValue(const ScriptCommand& c) const;
    void StoreSet(const ScriptCommand& c);

    World& world_;
    Script script_;
    std::ostream& out_;
    int fps_;
    size_t next_ = 0;
    int line_ = 0;
    // The command that owns the coming frames: which frame of how many.
    const ScriptCommand* active_ = nullptr;
    std::int64_t frame_ = 0;
    std::int64_t frames_ = 0;
    Vector2 from_, to_;  // drag and tap positions
    int finger_ = 0;
    std::function<void(const ScriptCommand&)> passThrough_;
    // The `stick` command's thumb: a finger of its own, past the window's (40 to 43), so a key held
    // in a recording and the thumb never mix.
    static constexpr int kStickFinger = 44;
    StickFinger stick_{kStickFinger};
};

}  // namespace pl

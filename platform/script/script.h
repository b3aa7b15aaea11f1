#pragma once
// Input scripts: plain text, one command a line, '#' starts a comment (at the start of a word, outside
// quotes), blank lines are fine. Words are separated by spaces; a word with spaces goes in double
// quotes ("Main Camera", with \" and \\ inside). The whole script is checked before anything runs: a
// bad line fails with its line number and the reason. ScriptCommands() lists the commands.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/json_value.h"
#include "platform/script/script_error.h"

namespace pl {

class TypeRegistry;

enum class ScriptOp {
    Wait,
    Frames,
    Stick,
    Touch,
    Drag,
    Tap,
    TapObject,
    Key,
    Button,
    Axis,
    Pointer,
    Mouse,
    Scroll,
    Screen,
    Press,
    Call,
    Event,
    Set,
    Seed,
    TimeScale,
    StoreSet,
    DumpStore,
    DumpField,
    DumpObject,
    Log,
    Expect,
};

enum class ScriptAction { Down, Move, Up, Cancel };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    ScriptAction action = ScriptAction::Down;  // touch, key, button
    // Names in the order the command takes them: a path, a component type, a field or method name,
    // an input name, a store prefix or key, the text of `log`, the arguments of `call`.
    std::vector<std::string> words;
    std::vector<float> numbers;  // seconds, coordinates, the stick, the time scale, an axis
    std::int64_t count = 0;      // frames, finger, mouse button, the depth of `dump object` (-1: all)
    std::uint64_t seed = 0;
    bool hasArg = false;  // call with arguments (words[3] on)
    JsonValue value;      // set, expect, store set
    // The objects the command names, which a loaded scene can check before the run.
    std::vector<std::string> paths;
    // The line as written, without its comment (a recording passes it on).
    std::string text;
};

struct ScriptCommandInfo {
    const char* usage;
    const char* help;
};
// Every command with its usage and what it does (the runner's --help prints these).
const std::vector<ScriptCommandInfo>& ScriptCommands();
std::string ScriptCommandsHelp();

class Script {
public:
    // Checks every line. With `types`, component types, their fields and methods (and a method's
    // argument) are checked too. Throws ScriptError at the first bad line.
    static Script Parse(std::string_view text, std::string fileName, const TypeRegistry* types = nullptr);
    static Script ReadFile(const std::string& path, const TypeRegistry* types = nullptr);

    const std::string& fileName() const { return fileName_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

    // A `seed N` before anything else is the run's seed: taken out here so the run can seed the
    // world before it loads, as --seed does (a recording starts so). Nothing when there is none.
    std::optional<ScriptCommand> TakeLeadingSeed();
    // Fails at the first line naming an object the scene cannot hold: `whyNot` says why, or nothing.
    void CheckPaths(const std::function<std::optional<std::string>(const std::string& path)>& whyNot) const;

    // Limits that keep a script's numbers sane.
    static constexpr float kMaxSeconds = 1e6f;
    static constexpr std::int64_t kMaxFrames = 100000000;
    static constexpr float kMaxCoordinate = 1e6f;
    // Scripts and recordings of the window's own fingers (40 to 43).
    static constexpr int kMaxFinger = 63;
    static constexpr float kMaxTimeScale = 100;

private:
    std::string fileName_;
    std::vector<ScriptCommand> commands_;
};

}  // namespace pl

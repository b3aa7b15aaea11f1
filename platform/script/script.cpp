#include "platform/script/script.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/type_registry.h"

namespace pl {

const std::vector<ScriptCommandInfo>& ScriptCommands() {
    static const std::vector<ScriptCommandInfo> list = {
        {"wait SECONDS", "plays SECONDS of frames at the run's frame rate"},
        {"frames N", "plays N frames"},
        {"stick X Y",
         "holds a thumb on the on-screen stick at X, Y (each -1 to 1; also the \"Horizontal\" and "
         "\"Vertical\" axes)"},
        {"touch down|move|up FINGER X Y", "puts a finger down, moves it or lifts it at pixel X, Y"},
        {"drag FINGER X1 Y1 X2 Y2 SECONDS", "finger down at X1 Y1, moves to X2 Y2 over SECONDS, lifts"},
        {"tap X Y", "finger 0 down at X, Y for one frame, then up for one frame"},
        {"tap-object PATH", "taps where the object is on screen, seen through the main camera"},
        {"key down|up NAME", "presses or releases a key (\"space\", \"a\", \"escape\")"},
        {"button down|up NAME", "presses or releases a virtual button (\"Jump\", \"Fire1\")"},
        {"press PATH", "presses the interface button at PATH (else calls OnClick on it)"},
        {"call PATH TYPE METHOD [ARG]", "calls a method by name on the object's TYPE component"},
        {"event PATH NAME", "fires the animation event NAME on the object's components"},
        {"set PATH TYPE FIELD JSON", "sets a field of the object's TYPE component, as a scene file would"},
        {"seed N", "seeds the random generator"},
        {"timescale X", "sets the time scale (0 to 100; 1 is normal speed)"},
        {"dump store [PREFIX]", "prints the saved keys (starting with PREFIX) as JSON"},
        {"dump field PATH TYPE FIELD", "prints one field as JSON"},
        {"dump object PATH", "prints the object, its components' fields and its children as JSON"},
        {"log TEXT", "prints TEXT with the run's messages"},
        {"expect PATH TYPE FIELD JSON", "stops the script with a failure unless the field equals JSON"},
    };
    return list;
}

std::string ScriptCommandsHelp() {
    std::string out;
    for (const auto& c : ScriptCommands()) {
        std::string usage = c.usage;
        usage.resize(std::max<size_t>(usage.size() + 2, 34), ' ');
        out += "  " + usage + c.help + "\n";
    }
    return out;
}

namespace {

// The words of one line.
class LineReader {
public:
    LineReader(std::string_view text, const std::string& file, int line)
        : text_(text), file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(file_, line_, reason); }

    // False at the end of the line or at a comment.
    bool Next(std::string& word) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] == '#') return false;
        word.clear();
        if (text_[pos_] == '"') {
            ++pos_;
            while (true) {
                if (pos_ >= text_.size()) Fail("a quote is not closed");
                char ch = text_[pos_++];
                if (ch == '"') break;
                if (ch == '\\') {
                    if (pos_ >= text_.size()) Fail("a quote is not closed");
                    char e = text_[pos_++];
                    if (e != '"' && e != '\\')
                        Fail(std::string("unknown escape \\") + e + " in quotes (use \\\" or \\\\)");
                    ch = e;
                }
                word += ch;
            }
            if (pos_ < text_.size() && !IsSpace(text_[pos_])) Fail("a closing quote must end the word");
            return true;
        }
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) word += text_[pos_++];
        return true;
    }

    // Everything left on the line without a trailing comment: '#' at the start of a word outside
    // JSON strings.
    std::string Rest() {
        SkipSpace();
        size_t end = text_.size();
        bool inString = false;
        for (size_t i = pos_; i < text_.size(); ++i) {
            const char ch = text_[i];
            if (inString) {
                if (ch == '\\')
                    ++i;
                else if (ch == '"')
                    inString = false;
            } else if (ch == '"') {
                inString = true;
            } else if (ch == '#' && (i == pos_ || IsSpace(text_[i - 1]))) {
                end = i;
                break;
            }
        }
        while (end > pos_ && IsSpace(text_[end - 1])) --end;
        std::string rest(text_.substr(pos_, end - pos_));
        pos_ = text_.size();
        return rest;
    }

private:
    static bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    const std::string& file_;
    int line_;
    size_t pos_ = 0;
};

class CommandParser {
public:
    CommandParser(LineReader& in, const ScriptCommandInfo& info, const TypeRegistry* types)
        : in_(in), info_(info), types_(types) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        in_.Fail(reason + " (usage: " + info_.usage + ")");
    }

    std::string Word(const char* what) {
        std::string w;
        if (!in_.Next(w)) Fail(std::string("missing ") + what);
        return w;
    }
    bool OptionalWord(std::string& w) { return in_.Next(w); }
    void End() {
        std::string extra;
        if (in_.Next(extra)) Fail("unexpected '" + extra + "' at the end");
    }

    float Number(const char* what, float lo, float hi) {
        const std::string w = Word(what);
        float v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(v))
            Fail(std::string(what) + " must be a number, not '" + w + "'");
        if (v < lo || v > hi)
            Fail(std::string(what) + " must be from " + Short(lo) + " to " + Short(hi) + ", not " + w);
        return v;
    }
    template <class I>
    I Integer(const char* what, I lo, I hi) {
        const std::string w = Word(what);
        I v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size())
            Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", not '" + w + "'");
        if (v < lo || v > hi)
            Fail(std::string(what) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 ", not " + w);
        return v;
    }
    ScriptAction Action(bool allowMove) {
        const std::string w = Word(allowMove ? "down, move or up" : "down or up");
        if (w == "down") return ScriptAction::Down;
        if (w == "up") return ScriptAction::Up;
        if (w == "move" && allowMove) return ScriptAction::Move;
        Fail("expected " + std::string(allowMove ? "down, move or up" : "down or up") + ", not '" + w + "'");
    }

    const TypeInfo* Type(const std::string& name) const {
        if (!types_) return nullptr;
        const TypeInfo* t = types_->Find(name);
        if (!t) Fail("unknown component type '" + name + "'");
        return t;
    }
    void CheckField(const std::string& type, const std::string& field) const {
        if (const TypeInfo* t = Type(type); t && !t->FindField(field))
            Fail(type + " has no field '" + field + "'");
    }
    void CheckMethod(const std::string& type, const std::string& method, const std::string* arg) const {
        const TypeInfo* t = Type(type);
        if (!t) return;
        const MethodInfo* m = t->FindMethod(method);
        if (!m) Fail(type + " has no method '" + method + "'");
        if (m->arg == MethodInfo::ArgKind::None) {
            if (arg) Fail(type + "." + method + " takes no argument");
            return;
        }
        try {
            detail::ConvertArg(arg ? MethodArg(*arg) : MethodArg(), m->arg, method);
        } catch (const EngineError& e) {
            Fail(e.what());
        }
    }

    Json Value() {
        const std::string rest = in_.Rest();
        if (rest.empty()) Fail("missing the JSON value");
        try {
            return Json::parse(rest);
        } catch (const Json::parse_error&) {
            Fail("'" + rest + "' is not a JSON value (texts go in double quotes)");
        }
    }
    std::string Rest() { return in_.Rest(); }

private:
    static std::string Short(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    LineReader& in_;
    const ScriptCommandInfo& info_;
    const TypeRegistry* types_;
};

const ScriptCommandInfo& InfoOf(const std::string& name) {
    for (const auto& c : ScriptCommands()) {
        const std::string_view usage = c.usage;
        if (usage.substr(0, name.size()) == name &&
            (usage.size() == name.size() || usage[name.size()] == ' '))
            return c;
    }
    static const ScriptCommandInfo none{"", ""};
    return none;
}

ScriptCommand ParseCommand(const std::string& name, CommandParser& p) {
    using Op = ScriptOp;
    ScriptCommand c;
    auto coords = [&](int n) {
        static const char* names[] = {"X", "Y", "X1", "Y1", "X2", "Y2"};
        for (int i = 0; i < n; ++i)
            c.numbers.push_back(
                p.Number(names[n == 4 ? i + 2 : i], -Script::kMaxCoordinate, Script::kMaxCoordinate));
    };
    if (name == "wait") {
        c.op = Op::Wait;
        c.numbers.push_back(p.Number("SECONDS", 0, Script::kMaxSeconds));
    } else if (name == "frames") {
        c.op = Op::Frames;
        c.count = p.Integer<std::int64_t>("N", 0, Script::kMaxFrames);
    } else if (name == "stick") {
        c.op = Op::Stick;
        c.numbers.push_back(p.Number("X", -1, 1));
        c.numbers.push_back(p.Number("Y", -1, 1));
    } else if (name == "touch") {
        c.op = Op::Touch;
        c.action = p.Action(true);
        c.count = p.Integer<int>("FINGER", 0, Script::kMaxFinger);
        coords(2);
    } else if (name == "drag") {
        c.op = Op::Drag;
        c.count = p.Integer<int>("FINGER", 0, Script::kMaxFinger);
        coords(4);
        c.numbers.push_back(p.Number("SECONDS", 0, Script::kMaxSeconds));
    } else if (name == "tap") {
        c.op = Op::Tap;
        coords(2);
    } else if (name == "tap-object" || name == "press" || name == "dump object") {
        c.op = name == "press" ? Op::Press : name == "tap-object" ? Op::TapObject : Op::DumpObject;
        c.words.push_back(p.Word("PATH"));
    } else if (name == "key" || name == "button") {
        c.op = name == "key" ? Op::Key : Op::Button;
        c.action = p.Action(false);
        c.words.push_back(p.Word("NAME"));
    } else if (name == "call") {
        c.op = Op::Call;
        for (const char* w : {"PATH", "TYPE", "METHOD"}) c.words.push_back(p.Word(w));
        std::string arg;
        c.hasArg = p.OptionalWord(arg);
        if (c.hasArg) c.words.push_back(arg);
        p.CheckMethod(c.words[1], c.words[2], c.hasArg ? &c.words[3] : nullptr);
    } else if (name == "event") {
        c.op = Op::Event;
        c.words.push_back(p.Word("PATH"));
        c.words.push_back(p.Word("NAME"));
    } else if (name == "set" || name == "expect") {
        c.op = name == "set" ? Op::Set : Op::Expect;
        for (const char* w : {"PATH", "TYPE", "FIELD"}) c.words.push_back(p.Word(w));
        p.CheckField(c.words[1], c.words[2]);
        c.value = p.Value();
        return c;
    } else if (name == "seed") {
        c.op = Op::Seed;
        c.seed = p.Integer<std::uint64_t>("N", 0, UINT64_MAX);
    } else if (name == "timescale") {
        c.op = Op::TimeScale;
        c.numbers.push_back(p.Number("X", 0, Script::kMaxTimeScale));
    } else if (name == "dump store") {
        c.op = Op::DumpStore;
        std::string prefix;
        if (p.OptionalWord(prefix)) c.words.push_back(prefix);
    } else if (name == "dump field") {
        c.op = Op::DumpField;
        for (const char* w : {"PATH", "TYPE", "FIELD"}) c.words.push_back(p.Word(w));
        p.CheckField(c.words[1], c.words[2]);
    } else if (name == "log") {
        c.op = Op::Log;
        c.words.push_back(p.Rest());
        return c;
    }
    p.End();
    return c;
}

}  // namespace

Script Script::Parse(std::string_view text, std::string fileName, const TypeRegistry* types) {
    Script script;
    script.fileName_ = std::move(fileName);
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        LineReader in(text.substr(start, end - start), script.fileName_, line);
        start = end + 1;
        std::string name;
        if (!in.Next(name)) continue;
        if (name == "dump") {
            std::string what;
            if (!in.Next(what)) in.Fail("missing what to dump: store, field or object");
            if (what != "store" && what != "field" && what != "object")
                in.Fail("dump takes store, field or object, not '" + what + "'");
            name += " " + what;
        }
        const ScriptCommandInfo& info = InfoOf(name);
        if (!*info.usage) in.Fail("unknown command '" + name + "'");
        CommandParser p(in, info, types);
        ScriptCommand c = ParseCommand(name, p);
        c.line = line;
        script.commands_.push_back(std::move(c));
    }
    return script;
}

Script Script::ReadFile(const std::string& path, const TypeRegistry* types) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, std::string("cannot read the script: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, types);
}

}  // namespace pl

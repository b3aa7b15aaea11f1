/*
 * Turns script text into a checked list of commands before any of them runs. Script::Parse cuts
 * the text into lines, LineReader splits a line into words, and CommandParser turns those words
 * into bounded numbers, actions and checked names for ParseCommand, which fills one ScriptCommand.
 * With a TypeRegistry, component types, fields and methods are checked as well. Object paths are
 * only collected here, and CheckPaths tests them later through a callback. Errors leave as
 * ScriptError with the file and line.
 */
#include "platform/script/script.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/input_file.h"
#include "platform/core/input_quote.h"
#include "platform/core/type_registry.h"
#include "platform/input/input_names.h"
#include "platform/script/transform_fields.h"

namespace pl {

// The start of each usage is also the name InfoOf looks up, so an entry and its branch in
// ParseCommand have to change together. The limits quoted in the help are plain text and do not
// follow the constants that enforce them.
const std::vector<ScriptCommandInfo>& ScriptCommands() {
    static const std::vector<ScriptCommandInfo> list = {
        {"wait SECONDS", "plays SECONDS of frames at the run's frame rate"},
        {"frames N", "plays N frames"},
        {"stick X Y",
         "holds a thumb (finger 44) on the on-screen stick at X, Y (each -1 to 1; also the "
         "\"Horizontal\" and \"Vertical\" axes; 0 0 lifts it)"},
        {"touch down|move|up FINGER X Y|PATH",
         "puts finger 0 to 63 down, moves it or lifts it at pixel X, Y, or at the centre of the control at "
         "PATH where it is on screen then; touch cancel FINGER cancels it"},
        {"drag FINGER X1 Y1 X2 Y2 SECONDS", "finger down at X1 Y1, moves to X2 Y2 over SECONDS, lifts"},
        {"tap X Y", "finger 0 down at X, Y for one frame, then up for one frame"},
        {"tap-object PATH", "taps where the object is on screen, seen through the main camera"},
        {"key down|up NAME",
         "presses or releases a key (\"space\", \"a\", \"escape\", \"left shift\", \"f1\")"},
        {"button down|up NAME",
         "presses or releases a virtual button (Jump, Fire1, Fire2, Fire3, Submit, Cancel)"},
        {"axis NAME X", "sets an input axis (Horizontal, Vertical, Mouse X, Mouse Y, Mouse ScrollWheel)"},
        {"pointer X Y", "moves the mouse pointer to pixel X, Y"},
        {"mouse down|up BUTTON", "presses or releases mouse button 0 (left), 1 (right) or 2 (middle)"},
        {"scroll X Y", "turns the scroll wheel by X, Y notches"},
        {"screen [W H]", "prints the screen's size and where its stick and buttons are; W H resizes it"},
        {"press PATH", "presses the interface button at PATH (else calls OnClick on it)"},
        {"call PATH TYPE METHOD [ARG...]",
         "calls a method by name on the object's TYPE component with its arguments: numbers, true or "
         "false, texts, [x,y,z] vectors and colours, object paths (of a component's object too)"},
        {"event PATH NAME", "fires the animation event NAME on the object's components"},
        {"set PATH TYPE FIELD JSON",
         "sets a field of the object's TYPE component, as a scene file would (TYPE Transform: below)"},
        {"seed N", "seeds the random generator; as the first command, the run's seed before the world loads"},
        {"timescale X", "sets the time scale (0 to 100; 1 is normal speed)"},
        {"store set KEY JSON", "writes a saved key: a whole number, a number or a text"},
        {"dump store [PREFIX]", "prints the saved keys (starting with PREFIX) as JSON"},
        {"dump field PATH TYPE FIELD",
         "prints one field as JSON; TYPE Transform has position, rotation, scale and their local forms"},
        {"dump object PATH [DEPTH]",
         "prints the object, its components' fields and its children DEPTH levels down (default all)"},
        {"log TEXT", "prints TEXT with the run's messages"},
        {"expect PATH TYPE FIELD JSON", "stops the script with a failure unless the field equals JSON"},
    };
    return list;
}

std::string ScriptCommandsHelp() {
    std::string out;
    for (const auto& c : ScriptCommands()) {
        std::string usage = c.usage;
        // Pads the usage to 34 characters, or by two spaces when it is longer: "wait SECONDS" has
        // 12 and gets 22 spaces, while a usage of 40 is widened to 42.
        usage.resize(std::max<size_t>(usage.size() + 2, 34), ' ');
        out += "  " + usage + c.help + "\n";
    }
    return out;
}

namespace {

// The words of one line.
class LineReader {
public:
    // Keeps a view of the text and a reference to the file name, so both must outlive the reader.
    LineReader(std::string_view text, const std::string& file, int line)
        : text_(text), file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(file_, line_, reason); }

    // False at the end of the line or at a comment.
    bool Next(std::string& word) {
        SkipSpace();
        // Only the first character of a word can start a comment, so a#b is one word and a quoted
        // "#1" is a word too. The position stays on the '#', and a further call says false again.
        if (pos_ >= text_.size() || text_[pos_] == '#') return false;
        word.clear();
        // A quoted word may hold spaces or be empty: "" gives an empty word and true, which is not
        // the same as the end of the line. A quote further inside an unquoted word is an ordinary
        // character.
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
            // Without this, "a"b would quietly become the two words a and b.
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
        // Follows JSON strings so that a '#' inside one is kept: "#ff0000" # red gives "#ff0000"
        // with its quotes, and 5#6 stays whole because its '#' does not start a word.
        for (size_t i = pos_; i < text_.size(); ++i) {
            const char ch = text_[i];
            if (inString) {
                // Steps over the escaped character, so that \" does not end the string.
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
        // The line counts as used up, so Next says false from here on.
        pos_ = text_.size();
        return rest;
    }

private:
    // '\r' is a space here, so lines that end in CR LF read the same as lines that end in LF.
    static bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    const std::string& file_;
    int line_;
    size_t pos_ = 0;
};

// Reads the arguments of one command from left to right; each read uses up the next word, so the
// order of calls is the order in the usage. It holds references to the reader and the table entry.
// The registry may be null, and then only the Transform's fields are checked by name.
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
        if (in_.Next(extra)) Fail("unexpected " + QuoteInput(extra) + " at the end");
    }

    float Number(const char* what, float lo, float hi) { return NumberOf(Word(what), what, lo, hi); }
    // The whole word has to be a number: 12px is none, and neither is +5, as from_chars takes no
    // plus sign. The touch command uses this to tell a pixel from a path.
    static bool IsNumber(const std::string& w) {
        float v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        return r.ec == std::errc() && r.ptr == w.data() + w.size();
    }
    // Both bounds are allowed values. from_chars also reads "inf" and "nan", hence the finite
    // test: a NaN would slip through the range test, because both of its comparisons are false.
    float NumberOf(const std::string& w, const char* what, float lo, float hi) {
        float v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(v))
            Fail(std::string(what) + " must be a number, not " + QuoteInput(w));
        if (v < lo || v > hi)
            Fail(std::string(what) + " must be from " + Short(lo) + " to " + Short(hi) + ", not " +
                 InputExcerpt(w));
        return v;
    }
    template <class I>
    I Integer(const char* what, I lo, I hi) {
        return IntegerOf(Word(what), what, lo, hi);
    }
    // A number too large for the type is reported by from_chars and does not wrap, so 99999999999
    // for an int fails with the first message. So do 1.5, where reading stops at the dot, and -1
    // for an unsigned type.
    template <class I>
    I IntegerOf(const std::string& w, const char* what, I lo, I hi) {
        I v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size())
            Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", not " + QuoteInput(w));
        if (v < lo || v > hi)
            Fail(std::string(what) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 ", not " + InputExcerpt(w));
        return v;
    }
    // A finger also moves and cancels; keys, buttons and the mouse go down and up.
    ScriptAction Action(bool finger) {
        const char* choices = finger ? "down, move, up or cancel" : "down or up";
        // The choices also name the missing word, so a bare "key" fails with "missing down or up".
        const std::string w = Word(choices);
        if (w == "down") return ScriptAction::Down;
        if (w == "up") return ScriptAction::Up;
        if (w == "move" && finger) return ScriptAction::Move;
        if (w == "cancel" && finger) return ScriptAction::Cancel;
        Fail("expected " + std::string(choices) + ", not " + QuoteInput(w));
    }

    // Null means that there is no registry and the caller must skip its check; an unknown name
    // fails here and is never returned as null.
    const TypeInfo* Type(const std::string& name) const {
        if (!types_) return nullptr;
        const TypeInfo* t = types_->Find(name);
        if (!t) Fail("unknown component type " + QuoteInput(name));
        return t;
    }
    // The Transform's fields are known without the registry.
    void CheckField(const std::string& type, const std::string& field, bool toSet) const {
        if (type == kTransformType) {
            const TransformField* f = FindTransformField(field);
            if (!f) Fail("Transform has no field '" + field + "' (it has " + TransformFieldNames() + ")");
            // Only "set" needs a setter; "expect" and "dump field" may name a field that can only
            // be read.
            if (toSet && !f->set) Fail("Transform." + field + " can only be read");
            return;
        }
        if (const TypeInfo* t = Type(type); t && !t->FindField(field))
            Fail(type + " has no field " + QuoteInput(field));
    }
    // The arguments of `call` are words[3] on; those that name objects join `paths`.
    void CheckCall(ScriptCommand& c) const {
        const TypeInfo* t = Type(c.words[1]);
        // Without a registry the arguments cannot be told apart, so objects named among them do
        // not join `paths` either.
        if (!t) return;
        const std::string& method = c.words[2];
        const MethodInfo* m = t->FindMethod(method);
        if (!m) Fail(c.words[1] + " has no method " + QuoteInput(method));
        const std::vector<std::string> args(c.words.begin() + 3, c.words.end());
        // Methods with callWith have a parameter list and need exactly that many arguments. The
        // others take at most one, of the kind in m->arg.
        if (m->callWith) {
            if (args.size() != m->params.size()) {
                std::string kinds;
                for (const ParamInfo& p : m->params) kinds += (kinds.empty() ? "" : ", ") + ParamKindText(p);
                Fail(c.words[1] + "." + method + " takes " + std::to_string(m->params.size()) +
                     " arguments (" + kinds + "), not " + std::to_string(args.size()));
            }
            for (size_t i = 0; i < args.size(); ++i) {
                const ParamInfo& p = m->params[i];
                // There is no world to look in yet, so the path is kept for CheckPaths instead of
                // being converted.
                if (p.kind == ParamInfo::Kind::Object || p.kind == ParamInfo::Kind::Component) {
                    c.paths.push_back(args[i]);
                    continue;
                }
                try {
                    // Called only for the exception it throws on a bad argument; the result is
                    // dropped. The message counts arguments from 1.
                    ParseCallArg(p, args[i], method);
                } catch (const EngineError& e) {
                    Fail(std::string(e.what()) + " (argument " + std::to_string(i + 1) + ")");
                }
            }
            return;
        }
        if (m->arg == MethodInfo::ArgKind::None) {
            if (!args.empty()) Fail(c.words[1] + "." + method + " takes no argument");
            return;
        }
        if (args.size() > 1)
            Fail(c.words[1] + "." + method + " takes one argument, not " + std::to_string(args.size()));
        try {
            // A missing argument goes in as an empty MethodArg, which leaves it to ConvertArg
            // whether this kind can do without one.
            detail::ConvertArg(args.empty() ? MethodArg() : MethodArg(args[0]), m->arg, method);
        } catch (const EngineError& e) {
            Fail(e.what());
        }
    }

    // Takes the rest of the line and not a word, because JSON has spaces and quotes of its own:
    // [1, 2, 3] would otherwise be split in three. It therefore has to be the last thing a command
    // reads.
    Json Value() {
        const std::string rest = in_.Rest();
        if (rest.empty()) Fail("missing the JSON value");
        try {
            // parse_error derives from Json::exception, so its handler must stand first; the other
            // way round, every syntax error would be reported as a number out of range.
            return Json::parse(rest);
        } catch (const Json::parse_error&) {
            Fail(QuoteInput(rest) + " is not a JSON value (texts go in double quotes)");
        } catch (const Json::exception&) {
            // What the parser throws besides: a number too large for a double (1e999).
            Fail(QuoteInput(rest) + " holds a number out of range (beyond 1.8e308)");
        }
    }
    std::string Rest() { return in_.Rest(); }

private:
    // Prints a bound as 100 where std::to_string would give 100.000000.
    static std::string Short(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    LineReader& in_;
    const ScriptCommandInfo& info_;
    const TypeRegistry* types_;
};

constexpr std::int64_t kMaxDumpDepth = 1000;
// A screen as small or as large as a window may be.
constexpr int kMinScreenSide = 64;
constexpr int kMaxScreenSide = 16384;

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Finds the entry whose usage begins with the name, followed by a space or the end. That is why
// "tap" does not match "tap-object PATH": the next character is '-'. An unknown or empty name gets
// an entry with an empty usage, which Parse tests for.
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

// Fills the command by kind of operand: numbers, words, count, seed or value. Each object path in
// `words` is also put in `paths`, or CheckPaths would not see it. Branches that read to the end of
// the line return by themselves; the others fall through to End, which refuses extra words.
ScriptCommand ParseCommand(const std::string& name, CommandParser& p) {
    using Op = ScriptOp;
    ScriptCommand c;
    auto coords = [&](int n) {
        static const char* names[] = {"X", "Y", "X1", "Y1", "X2", "Y2"};
        // The names serve the error messages only: four coordinates start at index 2 and are
        // called X1, Y1, X2, Y2, while two are X and Y.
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
        // Cancel has no position, so "touch cancel 3 10 10" fails at End.
        if (c.action != ScriptAction::Cancel) {
            // A pixel, or a control named by its path (found on screen when the line runs).
            const std::string first = p.Word("X or PATH");
            // A number as the first word settles it, and Y must follow. Otherwise `numbers` stays
            // empty, which is how a path differs from a pixel later.
            if (CommandParser::IsNumber(first)) {
                c.numbers.push_back(p.NumberOf(first, "X", -Script::kMaxCoordinate, Script::kMaxCoordinate));
                c.numbers.push_back(p.Number("Y", -Script::kMaxCoordinate, Script::kMaxCoordinate));
            } else {
                c.words.push_back(first);
                c.paths.push_back(first);
            }
        }
    } else if (name == "drag") {
        c.op = Op::Drag;
        c.count = p.Integer<int>("FINGER", 0, Script::kMaxFinger);
        coords(4);
        // Comes after the four coordinates, so the duration is numbers[4].
        c.numbers.push_back(p.Number("SECONDS", 0, Script::kMaxSeconds));
    } else if (name == "tap") {
        c.op = Op::Tap;
        coords(2);
    } else if (name == "tap-object" || name == "press") {
        c.op = name == "press" ? Op::Press : Op::TapObject;
        c.words.push_back(p.Word("PATH"));
        c.paths.push_back(c.words[0]);
    } else if (name == "dump object") {
        c.op = Op::DumpObject;
        c.words.push_back(p.Word("PATH"));
        c.paths.push_back(c.words[0]);
        std::string depth;
        // A depth that is left out becomes -1, a value the range does not let a script write, so
        // it cannot be mixed up with a depth of 0.
        c.count = p.OptionalWord(depth) ? p.IntegerOf<std::int64_t>(depth, "DEPTH", 0, kMaxDumpDepth) : -1;
    } else if (name == "key" || name == "button") {
        c.op = name == "key" ? Op::Key : Op::Button;
        c.action = p.Action(false);
        c.words.push_back(p.Word("NAME"));
        // Names are checked while parsing, so a misspelt key on the last line fails before the
        // first line has played.
        if (c.op == Op::Key && !IsKeyName(c.words[0]))
            p.Fail("unknown key '" + c.words[0] + "' (keys: " + KeyNameExamples() + ")");
        if (c.op == Op::Button && !IsVirtualButtonName(c.words[0]))
            p.Fail("unknown button '" + c.words[0] + "' (buttons: " + Joined(VirtualButtonNames()) + ")");
    } else if (name == "axis") {
        c.op = Op::Axis;
        c.words.push_back(p.Word("NAME"));
        if (!IsAxisName(c.words[0]))
            p.Fail("unknown axis '" + c.words[0] + "' (axes: " + Joined(AxisNames()) + ")");
        c.numbers.push_back(p.Number("X", -Script::kMaxCoordinate, Script::kMaxCoordinate));
    } else if (name == "pointer" || name == "scroll") {
        c.op = name == "pointer" ? Op::Pointer : Op::Scroll;
        coords(2);
    } else if (name == "mouse") {
        c.op = Op::Mouse;
        c.action = p.Action(false);
        c.count = p.Integer<int>("BUTTON", 0, 2);
    } else if (name == "screen") {
        c.op = Op::Screen;
        std::string w;
        if (p.OptionalWord(w)) {
            // Width and height come together or not at all, and empty `numbers` means just print.
            // Sides up to 16384 are exact as floats.
            c.numbers.push_back(float(p.IntegerOf<int>(w, "W", kMinScreenSide, kMaxScreenSide)));
            c.numbers.push_back(float(p.Integer<int>("H", kMinScreenSide, kMaxScreenSide)));
        }
    } else if (name == "call") {
        c.op = Op::Call;
        for (const char* w : {"PATH", "TYPE", "METHOD"}) c.words.push_back(p.Word(w));
        c.paths.push_back(c.words[0]);
        std::string arg;
        while (p.OptionalWord(arg)) c.words.push_back(arg);
        // The first three words are the path, the type and the method. An empty argument written
        // as "" counts as one.
        c.hasArg = c.words.size() > 3;
        p.CheckCall(c);
    } else if (name == "event") {
        c.op = Op::Event;
        c.words.push_back(p.Word("PATH"));
        c.words.push_back(p.Word("NAME"));
        c.paths.push_back(c.words[0]);
    } else if (name == "set" || name == "expect") {
        c.op = name == "set" ? Op::Set : Op::Expect;
        for (const char* w : {"PATH", "TYPE", "FIELD"}) c.words.push_back(p.Word(w));
        c.paths.push_back(c.words[0]);
        // Checked before the value is read, so a misspelt field is reported ahead of bad JSON.
        // Whether the value suits the field's type is not checked here.
        p.CheckField(c.words[1], c.words[2], c.op == Op::Set);
        c.value = p.Value();
        return c;
    } else if (name == "store set") {
        c.op = Op::StoreSet;
        c.words.push_back(p.Word("KEY"));
        // A quoted "" is a valid word, so Word alone does not rule out an empty key.
        if (c.words[0].empty()) p.Fail("a saved key needs a name");
        c.value = p.Value();
        const Json& v = c.value.get();
        if (!v.is_string() && !v.is_number())
            p.Fail("a saved value is a whole number, a number or a text, not " + v.dump());
        if (v.is_number_integer() && (v.get<std::int64_t>() < INT32_MIN || v.get<std::int64_t>() > INT32_MAX))
            p.Fail("a saved whole number is from -2147483648 to 2147483647, not " + v.dump());
        // is_number_integer is true for unsigned values as well, and a huge one wraps when read as
        // int64: 18446744073709551615 becomes -1 and gets past the test above. This one catches
        // it.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT32_MAX)
            p.Fail("a saved whole number is from -2147483648 to 2147483647, not " + v.dump());
        // 1e39 is a fine double but beyond the largest float, about 3.4e38, and would turn into
        // infinity.
        if (v.is_number_float() && !std::isfinite(static_cast<float>(v.get<double>())))
            p.Fail("a saved number must fit a float, not " + v.dump());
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
        // Without a prefix `words` stays empty.
        if (p.OptionalWord(prefix)) c.words.push_back(prefix);
    } else if (name == "dump field") {
        c.op = Op::DumpField;
        for (const char* w : {"PATH", "TYPE", "FIELD"}) c.words.push_back(p.Word(w));
        c.paths.push_back(c.words[0]);
        p.CheckField(c.words[1], c.words[2], false);
    } else if (name == "log") {
        // Words as everywhere (a quote must close), joined by one space.
        c.op = Op::Log;
        // Spaces between words shrink to one: log a   "b  c" gives a b  c, where the quoted spaces
        // survive. A bare "log" still stores one empty text.
        std::string text, w;
        while (p.OptionalWord(w)) text += (text.empty() ? "" : " ") + w;
        c.words.push_back(text);
        return c;
    }
    p.End();
    return c;
}

}  // namespace

// Throws at the first bad line, so a returned script has had all its lines parsed. Blank and
// comment lines add no command but are counted, which keeps the line numbers in step with the
// file.
Script Script::Parse(std::string_view text, std::string fileName, const TypeRegistry* types) {
    Script script;
    // Has to come before the loop, because the readers hold a reference to this string.
    script.fileName_ = std::move(fileName);
    int line = 0;
    size_t start = 0;
    // After the last line start lies past the end and the loop stops: for "a\nb", of size 3, it
    // goes 0, 2, 4. A final newline only adds an empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        const std::string_view lineText = text.substr(start, end - start);
        start = end + 1;
        LineReader in(lineText, script.fileName_, line);
        std::string name;
        if (!in.Next(name)) continue;
        // These commands have names of two words. They are joined by one space, however many the
        // line has, to match the spelling in the table and in ParseCommand.
        if (name == "dump") {
            std::string what;
            if (!in.Next(what)) in.Fail("missing what to dump: store, field or object");
            if (what != "store" && what != "field" && what != "object")
                in.Fail("dump takes store, field or object, not " + QuoteInput(what));
            name += " " + what;
        } else if (name == "store") {
            std::string what;
            if (!in.Next(what) || what != "set") in.Fail("store takes set (store set KEY JSON)");
            name += " " + what;
        }
        const ScriptCommandInfo& info = InfoOf(name);
        if (!*info.usage) in.Fail("unknown command " + QuoteInput(name));
        CommandParser p(in, info, types);
        ScriptCommand c = ParseCommand(name, p);
        c.line = line;
        // The first reader has already moved along the line, so a fresh one takes the text from
        // the command's name on, without a trailing comment.
        LineReader whole(lineText, script.fileName_, line);
        c.text = whole.Rest();
        script.commands_.push_back(std::move(c));
    }
    return script;
}

// Takes the seed out of the list, so it will not also run as a command. Only the first command
// counts: after a "wait", a seed stays where it is and the result is empty. Comments and blank
// lines before it do not matter, since they are not commands.
std::optional<ScriptCommand> Script::TakeLeadingSeed() {
    if (commands_.empty() || commands_.front().op != ScriptOp::Seed) return std::nullopt;
    ScriptCommand seed = std::move(commands_.front());
    commands_.erase(commands_.begin());
    return seed;
}

// The callback returns the reason a path will not do, or nothing if it is fine. Paths are tried in
// script order, and the first reason is thrown with the line of its command.
void Script::CheckPaths(const std::function<std::optional<std::string>(const std::string&)>& whyNot) const {
    for (const ScriptCommand& c : commands_)
        for (const std::string& path : c.paths)
            if (auto why = whyNot(path)) throw ScriptError(fileName_, c.line, *why);
}

Script Script::ReadFile(const std::string& path, const TypeRegistry* types) {
    std::string why;
    const std::optional<std::string> text = ReadInputFile(path, why);
    // Parse counts lines from 1, so 0 marks a failure of the file as a whole.
    if (!text) throw ScriptError(path, 0, why);
    return Parse(*text, path, types);
}

}  // namespace pl

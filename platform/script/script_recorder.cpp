/*
 * Queues a script line for each input fed between frames and writes the queue once the next frame
 * has ended. Fed and Passed go through Pending; FrameEnded puts a `frames` line in front of the
 * queue to cover the gap since the last written frame, and Finish covers the rest of the session.
 * The constructor registers the recorder as the input's feed listener and the destructor clears
 * that, so the world must outlive the recorder, and the stream must last until the final write.
 */
#include "platform/script/script_recorder.h"

#include <charconv>

#include "platform/core/world.h"
#include "platform/input/input_names.h"
#include "platform/script/script.h"

namespace pl {

std::string ScriptWord(const std::string& word) {
    // An empty word is quoted too, as "", or it would vanish between the spaces of its line.
    const bool plain = !word.empty() && word.find_first_of(" \t\"\\#") == std::string::npos;
    if (plain) return word;
    std::string out = "\"";
    for (char ch : word) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string ScriptNumber(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

ScriptRecorder::ScriptRecorder(World& world, std::ostream& out, const std::string& header, std::uint64_t seed)
    : world_(world), out_(out), written_(world.time().frameCount()) {
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find('\n', start);
        if (end == std::string::npos) end = header.size();
        out_ << "# " << header.substr(start, end - start) << '\n';
        start = end + 1;
    }
    out_ << "seed " << seed << '\n';
    world_.Service<Input>().SetFeedListener(this);
}

ScriptRecorder::~ScriptRecorder() {
    world_.Service<Input>().SetFeedListener(nullptr);
}

void ScriptRecorder::Pending(std::string line) {
    // What the world does to its own input during a frame is not the player's.
    if (!finished_ && !world_.inFrame()) pending_.push_back(std::move(line));
}

void ScriptRecorder::Passed(const ScriptCommand& c) {
    Pending(c.text);
}

void ScriptRecorder::Fed(const InputFeed& f) {
    using K = InputFeed::Kind;
    auto xy = [](Vector2 v) { return ScriptNumber(v.x) + " " + ScriptNumber(v.y); };
    const std::string id = std::to_string(f.id);
    switch (f.kind) {
        case K::TouchDown:
            return Pending("touch down " + id + " " + xy(f.at));
        case K::TouchMove:
            return Pending("touch move " + id + " " + xy(f.at));
        case K::TouchUp:
            return Pending("touch up " + id + " " + xy(f.at));
        case K::TouchCancel:
            return Pending("touch cancel " + id);
        case K::Pointer:
            return Pending("pointer " + xy(f.at));
        case K::MouseDown:
        case K::MouseUp:
            // Other mouse buttons are dropped without being counted in skippedKeys_.
            if (f.id < 0 || f.id > 2) return;
            return Pending(std::string("mouse ") + (f.kind == K::MouseDown ? "down " : "up ") + id);
        case K::Scroll:
            return Pending("scroll " + xy(f.at));
        case K::ButtonDown:
        case K::ButtonUp: {
            // Virtual buttons are tested first, so a name known as both is written as `button`.
            const char* what = IsVirtualButtonName(f.name) ? "button " : IsKeyName(f.name) ? "key " : nullptr;
            if (!what) {
                if (!world_.inFrame()) ++skippedKeys_;
                return;
            }
            return Pending(what + std::string(f.kind == K::ButtonDown ? "down " : "up ") +
                           ScriptWord(f.name));
        }
        case K::Axis:
            if (IsAxisName(f.name)) Pending("axis " + ScriptWord(f.name) + " " + ScriptNumber(f.value));
            return;
    }
}

void ScriptRecorder::FrameEnded() {
    // With recording begun at frame 0 and a touch fed before frame 5, the count is 6 when that
    // frame ends: frame is 5, so `frames 5` comes before the touch line and written_ becomes 5.
    if (finished_) return;
    // The frame that just ended is frame `count - 1`; what was fed before it belongs there.
    const std::int64_t frame = world_.time().frameCount() - 1;
    const Input& input = world_.Service<Input>();
    std::vector<std::string> lines;
    // The size goes ahead of the queued lines, so their coordinates replay on the screen they were
    // fed to. A session that stays at the headless size gets no `screen` line.
    if (input.screenWidth != screenWidth_ || input.screenHeight != screenHeight_) {
        screenWidth_ = input.screenWidth;
        screenHeight_ = input.screenHeight;
        lines.push_back("screen " + std::to_string(screenWidth_) + " " + std::to_string(screenHeight_));
    }
    for (auto& l : pending_) lines.push_back(std::move(l));
    pending_.clear();
    if (lines.empty()) return;
    if (frame > written_) out_ << "frames " << frame - written_ << '\n';
    written_ = std::max(written_, frame);
    for (const auto& l : lines) out_ << l << '\n';
}

void ScriptRecorder::Finish() {
    if (finished_) return;
    finished_ = true;
    pending_.clear();
    // The replay ends one frame after its script: the script covers all frames but the last.
    const std::int64_t frames = world_.time().frameCount();
    // With 10 frames played and written_ at 4, this writes `frames 5`.
    if (frames - 1 > written_) out_ << "frames " << frames - 1 - written_ << '\n';
    out_.flush();
}

}  // namespace pl

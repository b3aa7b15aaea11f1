#pragma once
// Writes a session as a script that plays it again: every call that fed the input between two
// frames (a window's keys and fingers, a script's touches) becomes a line of the script language,
// the script's own commands that change the game without input (press, call, set, store set, ...)
// are passed on as written, and `frames N` fills the frames between. A replay with
// `packlife run --script FILE` from the same save and at the same frame rate plays the same frames
// and ends as the recorded session did: the run ends one frame after its script. A recording begun
// after some frames counts from there.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace pl {

class World;
struct ScriptCommand;

class ScriptRecorder final : public InputFeedListener {
public:
    // `header` goes first as comment lines; the seed follows as the first command.
    ScriptRecorder(World& world, std::ostream& out, const std::string& header, std::uint64_t seed);
    ~ScriptRecorder() override;
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // A script command carried out before the coming frame.
    void Passed(const ScriptCommand& c);
    // Writes the frames up to the end of the session. Input fed after the last frame is dropped: no
    // frame saw it.
    void Finish();
    // Key names the script language does not know (keys the game never reads), left out.
    int skippedKeys() const { return skippedKeys_; }

    void Fed(const InputFeed& feed) override;
    void FrameEnded() override;

private:
    void Pending(std::string line);

    World& world_;
    std::ostream& out_;
    std::vector<std::string> pending_;  // lines for the coming frame
    std::int64_t written_;              // frames the written lines account for (from the world's start)
    int screenWidth_ = Input::kHeadlessWidth;
    int screenHeight_ = Input::kHeadlessHeight;
    int skippedKeys_ = 0;
    bool finished_ = false;
};

// A word as the script language reads it back: quoted when it holds spaces, quotes or a '#'.
std::string ScriptWord(const std::string& word);
// The shortest text that reads back as the same float.
std::string ScriptNumber(float v);

}  // namespace pl

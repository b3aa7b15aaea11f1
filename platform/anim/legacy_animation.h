#pragma once
// Clip playback without a state machine (chests, doors): clips by name, each with its length and
// loop flag. Play stops the other clips; a clip already playing is not rewound. A clip that does
// not loop stops when it ends. Without a clip list any name plays as a one-second clip.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace pl {

struct AnimationClipData {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    static void Describe(RecordBuilder<AnimationClipData>& r) {
        r.Field("name", &AnimationClipData::name);
        r.Field("length", &AnimationClipData::length);
        r.Field("loop", &AnimationClipData::loop);
    }
};

class LegacyAnimation : public Component {
public:
    PL_COMPONENT(LegacyAnimation)

    std::string clip;  // the default clip
    bool playAutomatically = true;
    std::vector<AnimationClipData> clips;
    float speed = 1;

    // False (with a warning) when the clip is unknown.
    bool Play();
    bool Play(const std::string& name);
    // Starts `name` (from its start unless it plays) and fades the others out over `fadeLength` s.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Seconds into the clip; 0 when it does not play.
    float time(const std::string& name) const;
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void Update() override;

    static void Register(TypeBuilder<LegacyAnimation>& t) {
        t.Field("clip", &LegacyAnimation::clip);
        t.Field("playAutomatically", &LegacyAnimation::playAutomatically);
        t.Field("clips", &LegacyAnimation::clips);
        t.Field("speed", &LegacyAnimation::speed);
        t.Method("Play", &LegacyAnimation::PlayNamed);
        t.Method("Stop", static_cast<void (LegacyAnimation::*)()>(&LegacyAnimation::Stop));
    }

private:
    void PlayNamed(const std::string& name) { Play(name); }  // by name: scenes and timers
    struct Running {
        AnimationClipData clip;
        float time = 0;
        float fadeLeft = -1;  // seconds until a fading clip stops; -1 when not fading
    };
    bool Lookup(const std::string& name, AnimationClipData& out);
    Running* Find(const std::string& name);
    const Running* Find(const std::string& name) const;
    Running& Start(const std::string& name, const AnimationClipData& data);
    std::vector<Running> running_;
    int playCount_ = 0;
};

}  // namespace pl

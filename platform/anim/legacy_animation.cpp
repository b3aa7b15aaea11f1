/*
 * Plays clips by keeping a list of running entries, each with a copy of its clip's data, its time
 * and a fade countdown. Play and CrossFade look the name up before they touch the list, so an
 * unknown name leaves it as it was. Update advances the entries and drops those that have ended or
 * faded out.
 */
#include "platform/anim/legacy_animation.h"

#include <algorithm>

#include "platform/core/input_quote.h"
#include "platform/core/world.h"

namespace pl {

bool LegacyAnimation::Lookup(const std::string& name, AnimationClipData& out) {
    if (clips.empty()) {
        out = AnimationClipData{};
        out.name = name;
        return !name.empty();
    }
    for (const auto& c : clips)
        if (c.name == name) {
            out = c;
            return true;
        }
    world().log().Warning("LegacyAnimation on " + QuoteInput(gameObject().path()) + ": no clip " +
                          QuoteInput(name));
    return false;
}

LegacyAnimation::Running* LegacyAnimation::Find(const std::string& name) {
    for (auto& r : running_)
        if (r.clip.name == name) return &r;
    return nullptr;
}

const LegacyAnimation::Running* LegacyAnimation::Find(const std::string& name) const {
    return const_cast<LegacyAnimation*>(this)->Find(name);
}

LegacyAnimation::Running& LegacyAnimation::Start(const std::string& name, const AnimationClipData& data) {
    ++playCount_;
    if (Running* r = Find(name)) {
        // Also cancels a fade begun by an earlier CrossFade, so Update no longer removes the clip.
        r->fadeLeft = -1;  // playing already: keeps its time
        return *r;
    }
    running_.push_back({data, 0, -1});
    return running_.back();
}

bool LegacyAnimation::Play() {
    return Play(clip);
}

bool LegacyAnimation::Play(const std::string& name) {
    AnimationClipData data;
    if (!Lookup(name, data)) return false;
    std::erase_if(running_, [&](const Running& r) { return r.clip.name != name; });
    Start(name, data);
    return true;
}

void LegacyAnimation::CrossFade(const std::string& name, float fadeLength) {
    AnimationClipData data;
    if (!Lookup(name, data)) return;
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    // A clip already fading keeps its earlier countdown, so repeated cross-fades do not prolong
    // it.
    for (auto& r : running_)
        if (r.clip.name != name && r.fadeLeft < 0) r.fadeLeft = fadeLength;
    Start(name, data);
}

void LegacyAnimation::Stop() {
    running_.clear();
}

void LegacyAnimation::Stop(const std::string& name) {
    std::erase_if(running_, [&](const Running& r) { return r.clip.name == name; });
}

bool LegacyAnimation::IsPlaying(const std::string& name) const {
    return Find(name) != nullptr;
}

bool LegacyAnimation::isPlaying() const {
    return !running_.empty();
}

float LegacyAnimation::time(const std::string& name) const {
    const Running* r = Find(name);
    return r ? r->time : 0.0f;
}

void LegacyAnimation::OnEnable() {
    // Clips still in the list when the component is enabled again are kept, not replaced by the
    // default.
    if (playAutomatically && !clip.empty() && running_.empty()) Play();
}

void LegacyAnimation::Update() {
    // Speed scales the fades too: at speed 2 a 0.3 s fade lasts 0.15 s.
    const float dt = world().time().deltaTime() * speed;
    for (auto& r : running_) {
        r.time += dt;
        // The clamp lets the test below look for exactly 0: 0.05 left minus a step of 0.1 would
        // give -0.05, and negative means not fading.
        if (r.fadeLeft >= 0) r.fadeLeft = std::max(0.0f, r.fadeLeft - dt);
    }
    std::erase_if(running_, [](const Running& r) {
        return r.fadeLeft == 0 || (!r.clip.loop && r.time >= r.clip.length);
    });
}

}  // namespace pl

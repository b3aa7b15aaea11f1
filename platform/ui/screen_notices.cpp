#include "platform/ui/screen_notices.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/media/floating_text.h"
#include "platform/ui/label.h"
#include "platform/ui/screen_notice.h"

namespace pl {

namespace {
// Below this alpha a fading text is gone for the eye.
constexpr float kSeenAlpha = 0.01f;
}  // namespace

void ScreenNotices::Watch(ScreenNotice& notice) {
    for (const Watched& w : watched_)
        if (w.notice.get() == &notice) return;
    Watched w;
    w.notice = &notice;
    // Floating texts spawned before the watch began were not seen by anyone.
    if (const auto* floating = notice.gameObject().GetComponent<FloatingText>())
        w.spawnsSeen = floating->spawnCount();
    watched_.push_back(std::move(w));
}

void ScreenNotices::Look(Watched& w, std::vector<News>& news) {
    ScreenNotice& n = *w.notice;
    const bool active = n.isActiveAndEnabled();
    auto tell = [&](const std::string& text, bool label) {
        if (n.firstOnly && w.told) return;
        w.told = true;
        news.push_back({n.channel, text, label});
    };
    if (const auto* floating = n.gameObject().GetComponent<FloatingText>()) {
        const std::int64_t spawned = floating->spawnCount();
        const auto& entries = floating->entries();
        // The newest entries are the last ones; the record is bounded, so older ones may be gone. Those
        // spawned while the notice was out of sight were never seen.
        const std::int64_t fresh =
            active ? std::min<std::int64_t>(spawned - w.spawnsSeen, std::int64_t(entries.size())) : 0;
        for (auto i = entries.size() - size_t(std::max<std::int64_t>(fresh, 0)); i < entries.size(); ++i)
            tell(entries[i].text, false);
        w.spawnsSeen = spawned;
    }
    const auto* label = n.gameObject().GetComponent<Label>();
    if (!label) return;
    const bool inSight = active && label->isVisible() && !label->culled();
    const bool shows = inSight && label->effectiveAlpha() >= kSeenAlpha && !label->text.empty();
    if (shows) {
        if (w.gone || label->text != w.shown || label->textSets() != w.sets) tell(label->text, true);
        w.shown = label->text;
        w.sets = label->textSets();
        w.gone = false;
    } else if (inSight) {
        w.gone = true;  // faded out or emptied where the player looks
    }
}

void ScreenNotices::LateFrame() {
    watched_.erase(
        std::remove_if(watched_.begin(), watched_.end(), [](const Watched& w) { return !w.notice; }),
        watched_.end());
    std::vector<News> news;
    for (Watched& w : watched_) Look(w, news);
    for (size_t i = 0; i < news.size(); ++i) {
        if (news[i].channel.empty()) continue;
        std::string line = news[i].text;
        for (size_t j = i + 1; news[i].label && j < news.size(); ++j)
            if (news[j].label && news[j].channel == news[i].channel) {
                line += ": " + news[j].text;
                news[j].channel.clear();
            }
        world_.log().Notice(news[i].channel, line);
    }
}

}  // namespace pl

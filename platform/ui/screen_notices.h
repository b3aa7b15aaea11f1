#pragma once
// Tells what appears on the player's screen: once a frame, after the frame's updates and tweens,
// every enabled ScreenNotice is looked at and what newly shows goes to the log as a notice. A label
// counts as shown while it is visible with some alpha and a text; the same text staying on screen is
// told once. Labels of one channel that appear in the same frame are told together in scene order
// ("Title: text" of a tooltip).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_service.h"

namespace pl {

class World;
class ScreenNotice;

class ScreenNotices : public WorldService {
public:
    explicit ScreenNotices(World& world) : world_(world) {}
    int order() const override { return 100; }  // after the tweens have set this frame's alpha

    void Watch(ScreenNotice& notice);
    void Unwatch(ScreenNotice& notice);

    void LateFrame() override;

private:
    struct Watched {
        Ref<ScreenNotice> notice;
        std::string shown;            // the text on screen at the last look, empty when none
        std::int64_t spawnsSeen = 0;  // floating texts already told
        bool told = false;            // something was told (for firstOnly)
    };
    struct News {
        std::string channel, text;
        bool label = false;  // labels of one channel and frame make one line; floating texts one each
    };
    void Look(Watched& w, std::vector<News>& news);

    World& world_;
    std::vector<Watched> watched_;
};

}  // namespace pl

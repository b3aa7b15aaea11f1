#pragma once
// Tells what appears on the player's screen: once a frame, after the frame's updates and tweens,
// every ScreenNotice is looked at and what newly shows goes to the log as a notice. A label counts as
// shown while it is visible with some alpha and a text. It is told when it shows anew: its text set
// (the same text too) or changed, or back after it faded out or emptied in sight. A label that was only
// out of sight (its panel hidden behind the menu, a page switched away) and comes back as it was is
// the same showing, and is not told again. Labels of one channel that appear in the same frame are told
// together in scene order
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

    void LateFrame() override;

private:
    struct Watched {
        Ref<ScreenNotice> notice;
        std::string shown;            // the label's text when last seen
        std::uint64_t sets = 0;       // its count of SetText calls then
        bool gone = true;             // faded out or emptied in sight since
        std::int64_t spawnsSeen = 0;  // floating texts already told or spawned out of sight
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

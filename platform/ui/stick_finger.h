#pragma once
// A finger held on an on-screen stick, as a thumb holds it: it comes down on the middle of the
// stick's widget and rests `offset` pixels from there; a zero offset lifts it. The desktop window's
// direction keys and the scripts' `stick` command both hold the stick this way, so the game reads
// them exactly as it reads a player's thumb on a phone.
#include "platform/core/math.h"

namespace pl {

class World;
class Widget;

class StickFinger {
public:
    explicit StickFinger(int fingerId) : id_(fingerId) {}

    // Call between frames. No stick (or a hidden one) lifts the finger too. A finger the input
    // dropped under us (a scene change resets the input) comes down again on the next hold.
    void Hold(World& world, const Widget* stick, Vector2 offset);
    bool down() const { return down_; }

    // The first shown widget whose pointer handler is an on-screen stick, with the distance its knob
    // travels from the centre in screen pixels; none when the scene has no stick.
    static const Widget* FindStick(World& world, float& travelPixels);

private:
    int id_;
    bool down_ = false;
    Vector2 origin_, at_;
};

}  // namespace pl

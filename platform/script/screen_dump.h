#pragma once
// What a script author needs to touch the screen without reading scene files: the screen's size in
// pixels (x to the right and y up from (0, 0) at the bottom left, as touches and taps take them),
// and every control a finger can reach now (buttons, toggles, sliders, the stick) with where it lies.
#include "platform/core/field_codec.h"

namespace pl {

class World;

// {"width": W, "height": H, "origin": "bottom left", "controls": [{"path", "takes", "center",
// "min", "max", "reachable"}...]}; "takes" names the component that answers the finger, and
// "reachable" says whether a tap at the centre lands on it (nothing else lies on top).
Json ScreenDump(World& world);

}  // namespace pl

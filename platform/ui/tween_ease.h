#pragma once
// Easing curves: each maps a time factor 0..1 to a value factor. Every curve but Shake runs from 0 to
// 1; Shake swings out toward the end value, back past the start and home again (0 at both ends), so a
// shake tween leaves its object where it found it.
namespace pl {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBounce,
    OutBounce,
    InOutBounce,
    Shake,
};

float EaseValue(Ease ease, float t);

}  // namespace pl

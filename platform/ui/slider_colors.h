#pragma once
// A colour ramp over a slider's value: each frame the target widget takes the colour interpolated
// between the ramp's colours at the value of the slider on the same object.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class Widget;

class SliderColors : public Component {
public:
    PL_COMPONENT(SliderColors)

    Ref<Widget> target;  // none: the slider's foreground sprite
    std::vector<Color> colors{Color::red(), Color::yellow(), Color::green()};

    // The ramp's colour at `v` (0..1); white for an empty ramp.
    Color Evaluate(float v) const;
    void Update() override;

    static void Register(TypeBuilder<SliderColors>& t);
};

}  // namespace pl

#pragma once
// A value 0..1 shown by a foreground sprite's fill. Setting the value from code fires the bound
// handler (`onChange`, given the new value when it takes an argument) whenever the value changes;
// loading it from a scene does not. An `interactive` slider also follows a finger pressed or
// dragged on its widget; the default one is a meter that lets touches pass.
#include "platform/core/component.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/pointer_handler.h"

namespace pl {

class Sprite;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public PointerHandler, public NamedCallSource {
public:
    PL_COMPONENT(Slider)

    Ref<Sprite> foreground;  // its fill amount shows the value
    SliderDirection direction = SliderDirection::LeftToRight;
    int numberOfSteps = 0;  // 2 or more: the value snaps to that many evenly spaced steps
    bool interactive = false;
    MethodBinding onChange;

    float value() const { return value_; }
    void SetValue(float v);

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    bool acceptsPointer() const override { return interactive; }
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<Slider>& t);

private:
    void ShowValue();
    void FollowPointer();
    float value_ = 1;
};

}  // namespace pl

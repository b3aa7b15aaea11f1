#pragma once
// The tint picker: a thumb over a colour spectrum whose picture is sampled where the thumb stands.
// A press takes the colour under the thumb and moves it to the finger; a drag does the same and
// tints the player with the colour taken, so each drag applies the thumb's previous place. The
// picker notifies nobody itself; `current` is the picker listeners read.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/sprite.h"

class UIColorPicker : public pl::Component, public pl::PointerHandler {
public:
    PL_COMPONENT(UIColorPicker)

    static pl::Ref<UIColorPicker> current;

    std::vector<pl::Ref<pl::Component>> onChange;  // kept for the scene; the picker calls none
    bool circular = false;
    pl::Ref<pl::Sprite> colorSpectrum;
    pl::Ref<pl::Sprite> thumb;  // a child of the spectrum

    const pl::Color& value() const { return mValue; }
    // Keeps the colour when it differs from the one held.
    void SetValue(const pl::Color& c) {
        if (!(c == mValue)) mValue = c;
    }
    // The spectrum's colour under the thumb (the value held when its picture cannot be read).
    pl::Color GetColor() const;
    // The thumb to the last touch, kept on the spectrum.
    void UpdateThumbPosition();

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(pl::Vector2 delta) override;

    static void Register(pl::TypeBuilder<UIColorPicker>& t);

private:
    pl::Color mValue = pl::Color::white();
};

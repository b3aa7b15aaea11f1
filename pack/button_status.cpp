/*
 * Gives every linked sprite and label of a button the same colour, passing over references that
 * point to nothing.
 */
#include "pack/button_status.h"

void ButtonStatus::Paint(pl::Color c) {
    for (const pl::Ref<pl::Sprite>& s : buttonSprites)
        if (s) s->SetColor(c);
    for (const pl::Ref<pl::Label>& l : buttonLabels)
        if (l) l->SetColor(c);
}

void ButtonStatus::Register(pl::TypeBuilder<ButtonStatus>& t) {
    t.Field("buttonSprites", &ButtonStatus::buttonSprites);
    t.Field("buttonLabels", &ButtonStatus::buttonLabels);
}

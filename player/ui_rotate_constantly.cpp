#include "player/ui_rotate_constantly.h"

void UIRotateConstantly::Awake() {
    myTransform = &transform();
}

void UIRotateConstantly::Update() {
    // Per frame on purpose: the spin reads the same at any frame rate the designers tuned it at.
    if (myTransform) myTransform->Rotate(rotateSpeeds, pl::Space::Self);
}

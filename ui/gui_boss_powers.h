#pragma once
// The boss-power icons: one per boss, in the designer's colour while the boss stands, white once it
// has been defeated in this save slot.
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/sprite.h"
#include "ui/gui_facet.h"

class GuiBossPowers : public GuiFacet<GuiBossPowers> {
public:
    static constexpr float kIconStepSeconds = 0.1f;

    std::vector<pl::Ref<pl::Sprite>> bossPowerSprites;  // by boss index 0..3

    // An index without an icon is ignored.
    void ActivateBossPowerIcon(int bossIndex);
    // At scene start: icon by icon, 0.1 s apart, the powers the slot has won turn white.
    pl::Routine LateStart();

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);
};

#pragma once
// The chest of a boss arena: it opens with the last boss down and shuts itself 300 s later.
#include <string>

#include "platform/anim/legacy_animation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class TresureChestScript : public pl::Component {
public:
    PL_COMPONENT(TresureChestScript)

    static constexpr float kOpenSeconds = 300;

    pl::Ref<pl::LegacyAnimation> chestAnimtor;
    std::string openClipName;
    std::string closeClipName;
    bool active = false;

    void OpenTreasureChest();
    void CloseTreasureChest();

    static void Register(pl::TypeBuilder<TresureChestScript>& t);
};

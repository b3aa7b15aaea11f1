/*
 * Opening plays one clip and books the closing on a timer; the closing plays the other clip and
 * clears `active`. A missing animation skips the clip but not the timer or the flag.
 */
#include "wildlife/tresure_chest_script.h"

#include "platform/core/game_object.h"

void TresureChestScript::OpenTreasureChest() {
    if (chestAnimtor) chestAnimtor->Play(openClipName);
    // The call is made by name, so renaming CloseTreasureChest means changing this string and its
    // registration too.
    Invoke("CloseTreasureChest", kOpenSeconds);
}

void TresureChestScript::CloseTreasureChest() {
    if (chestAnimtor) chestAnimtor->Play(closeClipName);
    active = false;
}

void TresureChestScript::Register(pl::TypeBuilder<TresureChestScript>& t) {
    t.Field("chestAnimtor", &TresureChestScript::chestAnimtor);
    t.Field("openClipName", &TresureChestScript::openClipName);
    t.Field("closeClipName", &TresureChestScript::closeClipName);
    t.Field("active", &TresureChestScript::active);
    t.Method("OpenTreasureChest", &TresureChestScript::OpenTreasureChest);
    t.Method("CloseTreasureChest", &TresureChestScript::CloseTreasureChest);
}

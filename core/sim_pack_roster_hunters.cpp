// The hunters strip (the controlled animal's portrait and one panel per follow slot), members
// joining and leaving the follow slots, and taking over a follower from its panel.
#include <algorithm>

#include "core/save/color_codec.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_pack_roster.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

constexpr int kFemale = 1;
constexpr int kBabyAge = 2;

bool IsFollowSlot(int f) {
    return f >= 0 && f < SimGameState::kFollowSlotCount;
}

void ShowSpriteObject(const pl::Ref<pl::Sprite>& sprite, bool on) {
    if (sprite) sprite->gameObject().SetActive(on);
}

}  // namespace

void SimPackRoster::RefreshHuntersInfo() {
    SimManager& s = sim();
    auto& store = s.store();
    auto tint = [&](int p) {
        return ColorCodec::Load(store, s.MemberKey(p, stems::kWolfTint), s.world().log());
    };
    const int me = s.curPackIndex;
    if (SimGameState::IsPackId(me)) {
        if (playerHunterSprite) {
            playerHunterSprite->SetSpriteName(GetAnimalPic(me));
            playerHunterSprite->SetColor(tint(me));
        }
        if (playerHunterManeSprite) playerHunterManeSprite->SetSpriteName(GetManePic(me));
        ShowSpriteObject(playerHunterManeSprite, GetMateGender(me) != kFemale);
    }
    CheckHighestWolfLevel();
    for (size_t f = 0; f < hunterPanels.size(); ++f) {
        const HunterPanel& row = hunterPanels[f];
        const int p = mateFollowingIDs[f];
        if (!SimGameState::IsPackId(p)) {
            if (row.panel) row.panel->SetActive(false);
            continue;
        }
        const int o = GetNaturalOrderIndex(p);
        // A follower without a body shows no panel rather than the last one's.
        const bool hasBody = o > 0 && mateAnimals[size_t(o - 1)];
        if (row.panel) row.panel->SetActive(hasBody);
        if (!hasBody) continue;
        if (row.levelLabel) row.levelLabel->SetText(std::to_string(mateCurrentLevel[size_t(o - 1)]));
        if (row.portraitSprite) {
            row.portraitSprite->SetSpriteName(GetAnimalPic(p));
            row.portraitSprite->SetColor(tint(p));
        }
        if (row.maneSprite) row.maneSprite->SetSpriteName(GetManePic(p));
        ShowSpriteObject(row.maneSprite, GetMateGender(p) != kFemale && MemberAgeIndex(p) != kBabyAge);
    }
    UpdateNames();
}

int SimPackRoster::FollowInFirstFreeSlot(int packId) {
    for (int f = 0; f < SimGameState::kFollowSlotCount; ++f) {
        if (mateFollowingIDs[size_t(f)] != SimGameState::kEmptyFollowSlot) continue;
        UpdateFollowingIndex(f, packId);
        return f;
    }
    return kNoFollowSlot;
}

void SimPackRoster::UpdateFollowingIndex(int followIndex, int packId) {
    SimManager& s = sim();
    if (!IsFollowSlot(followIndex)) return;
    const auto f = size_t(followIndex);
    // Only a pack ID in a mate spot has a follow flag: the controlled animal's natural order index
    // (0) must not reach spot 0's member.
    if (const int q = mateFollowingIDs[f]; SimGameState::IsPackId(q)) {
        if (const int o = GetNaturalOrderIndex(q); o > 0) {
            if (MateBehaviorController* member = SpotMember(o - 1)) member->ReturnHome();
            mateIsFollowing[size_t(o - 1)] = false;
        }
    }
    mateFollowingIDs[f] = packId;
    s.store().SetInt(s.RosterKey(followIndex, stems::kWolfFollowIndex), packId);
    if (SimGameState::IsPackId(packId)) {
        if (const int o = GetNaturalOrderIndex(packId); o > 0) {
            if (MateBehaviorController* member = SpotMember(o - 1)) member->FollowPlayer();
            mateIsFollowing[size_t(o - 1)] = true;
        }
    }
    RefreshHuntersInfo();
}

void SimPackRoster::HunterRemoved(int followIndex) {
    SimManager& s = sim();
    if (!IsFollowSlot(followIndex)) return;
    const auto f = size_t(followIndex);
    if (const int p = mateFollowingIDs[f]; SimGameState::IsPackId(p)) {
        if (const int o = GetNaturalOrderIndex(p); o > 0) {
            if (MateBehaviorController* member = SpotMember(o - 1)) member->ReturnHome();
            mateIsFollowing[size_t(o - 1)] = false;
        }
    }
    mateFollowingIDs[f] = SimGameState::kEmptyFollowSlot;
    s.store().SetInt(s.RosterKey(followIndex, stems::kWolfFollowIndex), SimGameState::kEmptyFollowSlot);
    RefreshHuntersInfo();
}

int SimPackRoster::GetFollowIndex(int animID) const {
    int found = kNoFollowSlot;
    for (size_t f = 0; f < mateFollowingIDs.size(); ++f)
        if (mateFollowingIDs[f] == animID) found = int(f);
    return found;
}

// An empty slot, a follower without a body or a dead one is not a body to go on in; and a dead
// player waits for the respawn, or the dead body would join the pack as a living member.
void SimPackRoster::PlayAsDog(int followIndex) {
    const SimManager& s = sim();
    if (!IsFollowSlot(followIndex)) return;
    if (s.curPlayer && !s.curPlayer->isAlive) return;
    const int p = mateFollowingIDs[size_t(followIndex)];
    const int o = SimGameState::IsPackId(p) ? GetNaturalOrderIndex(p) : 0;
    if (o == 0) return;
    const auto spot = size_t(o - 1);
    if (!mateAnimals[spot] || !s.mateAliveStatus[spot]) return;
    SetDog(o - 1, followIndex);
}

void SimPackRoster::RegisterHunters(pl::TypeBuilder<SimManager>& t) {
    t.Field("playerHunterSprite", &SimPackRoster::playerHunterSprite);
    t.Field("playerHunterManeSprite", &SimPackRoster::playerHunterManeSprite);
    t.Field("hunterPanels", &SimPackRoster::hunterPanels);
    t.Method("RefreshHuntersInfo", &SimPackRoster::RefreshHuntersInfo);
    t.Method("HunterRemoved", &SimPackRoster::HunterRemoved);
    t.Method("PlayAsDog1", &SimPackRoster::PlayAsDog1);
    t.Method("PlayAsDog2", &SimPackRoster::PlayAsDog2);
    t.Method("PlayAsDog3", &SimPackRoster::PlayAsDog3);
    t.Method("PlayAsDog4", &SimPackRoster::PlayAsDog4);
    t.Method("PlayAsDog5", &SimPackRoster::PlayAsDog5);
}

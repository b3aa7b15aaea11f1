/*
 * Keeps the building progress of one nest: twigs are counted up to a total, after which the
 * finished nest object replaces the marker. Start restores the state from the key-value store, and
 * AddPart and FullyBuilt write it back under keys made from the nest and the saved game. While the
 * player is near an unbuilt nest, a panel and label handed in through RecieveNestDisplayInfo show
 * the count; PlayerLeft hides the panel and drops both. Once isBuilt is set, further twigs and
 * visits are ignored.
 */
#include "pack/nest_script.h"

#include <algorithm>
#include <string>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"

namespace {
constexpr int kTwigExperience = 200;
constexpr int kNestExperience = 1000;
}  // namespace

// The saved game is part of the key, so Start has to set curSavedGameIndex before it reads
// anything.
std::string NestScript::Key(std::string_view stem) const {
    return SaveKey::Nest(stem, myIndex, curSavedGameIndex);
}

std::string NestScript::CountText() const {
    return std::to_string(curCompletionCount) + "/" + std::to_string(totalCompletionCount);
}

void NestScript::Start() {
    nestTransform = &transform();
    if (SimManager* sim = SimManager::instance.get()) curSavedGameIndex = sim->savedGameIndex;
    pl::KeyValueStore& store = world().store();
    // The built flag decides, and the count is read only without it. With a total of 10, a stored
    // 12 loads as 9, so the next twig still reaches the total and completes the nest.
    if (store.GetInt(Key(stems::kNestBuilt)) != 0) {
        isBuilt = true;
        if (nestObject) nestObject->SetActive(true);
        if (markerObject) markerObject->SetActive(false);
    } else {
        // An unbuilt nest holds fewer twigs than it takes, whatever the save says.
        curCompletionCount =
            std::clamp(store.GetInt(Key(stems::kNestCompletion)), 0, std::max(totalCompletionCount - 1, 0));
    }
}

void NestScript::PlayerNearby() {
    if (isBuilt) return;
    SimManager* sim = SimManager::instance.get();
    // Only an animal that builds nests is shown how far this one has come.
    if (!sim || !sim->curPlayer || !sim->curPlayer->IsNestBuilder()) return;
    sim->GetDenCompletePanel(*this);
}

// Target and text are set before the panel is shown, so it does not appear with old content.
// Either pointer may be null.
void NestScript::RecieveNestDisplayInfo(pl::FollowTarget* panel, pl::Label* label) {
    myPanel = panel;
    myLabel = label;
    if (myPanel) myPanel->SetTarget(infoDisplayObject.get());
    if (myLabel) myLabel->SetText(CountText());
    if (myPanel) myPanel->gameObject().SetActive(true);
}

void NestScript::PlayerLeft() {
    if (myPanel) myPanel->gameObject().SetActive(false);
    myPanel = nullptr;
    myLabel = nullptr;
}

void NestScript::AddPart(pl::GameObject* twig) {
    if (isBuilt) return;
    ++curCompletionCount;
    if (myLabel && myPanel && myPanel->gameObject().activeInHierarchy()) myLabel->SetText(CountText());
    // Stored after each twig, so a half-built nest keeps its progress.
    world().store().SetInt(Key(stems::kNestCompletion), curCompletionCount);
    if (twig) {
        if (auto* body = twig->GetComponent<pl::Rigidbody>()) body->isKinematic = false;
        twig->transform().SetParent(nullptr, true);
        // TODO(flora and fauna ring): the twig's GrassMover::Reposition() puts it back in the ring.
    }
    if (nestAudio) nestAudio->Play();
    SimManager* sim = SimManager::instance.get();
    // The last twig earns only the nest's reward: a total of 5 gives four times 200 and then 1000.
    if (curCompletionCount < totalCompletionCount) {
        if (sim) sim->GainExperience(kTwigExperience, " Twig added! Completion: " + CountText());
        return;
    }
    FullyBuilt();
    if (sim) sim->GainExperience(kNestExperience, " Nest Built!");
}

// Grants no experience itself; AddPart does that afterwards.
void NestScript::FullyBuilt() {
    world().store().SetInt(Key(stems::kNestBuilt), 1);
    isBuilt = true;
    if (nestObject) nestObject->SetActive(true);
    if (markerObject) markerObject->SetActive(false);
    // The player may still be standing here, so the panel is closed without waiting for the
    // trigger exit.
    PlayerLeft();
}

void NestScript::Register(pl::TypeBuilder<NestScript>& t) {
    t.Field("nestTransform", &NestScript::nestTransform);
    t.Field("myIndex", &NestScript::myIndex);
    t.Field("isBuilt", &NestScript::isBuilt);
    t.Field("curCompletionCount", &NestScript::curCompletionCount);
    t.Field("totalCompletionCount", &NestScript::totalCompletionCount);
    t.Field("nestObject", &NestScript::nestObject);
    t.Field("markerObject", &NestScript::markerObject);
    t.Field("infoDisplayObject", &NestScript::infoDisplayObject);
    t.Field("nestAudio", &NestScript::nestAudio);
    t.Field("curNestSize", &NestScript::curNestSize);
    t.Field("curSavedGameIndex", &NestScript::curSavedGameIndex);
    t.Field("myPanel", &NestScript::myPanel);
    t.Field("myLabel", &NestScript::myLabel);
    t.Method("PlayerNearby", &NestScript::PlayerNearby);
    t.Method("PlayerLeft", &NestScript::PlayerLeft);
    t.Method("FullyBuilt", &NestScript::FullyBuilt);
    t.Method("SetSize", &NestScript::SetSize);
}

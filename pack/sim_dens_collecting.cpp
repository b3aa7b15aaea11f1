// The hold-to-collect action on sniff spots and quest items: the prompt over the object, and what
// a full meter collects. The meter fills and empties in the survival step.
#include "core/sim_manager.h"
#include "pack/quest_collectible.h"
#include "platform/core/world.h"
#include "player/curve_manager.h"
#include "player/player_controller.h"

namespace {
const pl::Vector3 kAbove{0, 1, 0};
constexpr float kScentTravelSeconds = 15;
constexpr float kScentOffSeconds = 20;
}  // namespace

void SimDens::ShowCollectAction(pl::GameObject* obj) {
    if (!obj) return;
    SimManager& s = sim();
    if (s.curPlayer) s.curPlayer->PositionInteractGUI(obj->transform().position() + kAbove);
    curCollectObject = obj;
    if (collectPanel) collectPanel->SetActive(true);
    RepositionCollectGrid();
}

void SimDens::HideCollectAction(pl::GameObject* obj) {
    // Another object leaving the detector leaves the one on offer alone.
    if (curCollectObject && curCollectObject.get() != obj) return;
    sim().ClearCollectMeter();
    curCollectObject = nullptr;
    if (collectPanel) collectPanel->SetActive(false);
    RepositionCollectGrid();
}

void SimDens::CollectingComplete() {
    SimManager& s = sim();
    pl::GameObject* obj = curCollectObject.get();
    // What was gone or put away meanwhile collects nothing.
    if (obj && obj->activeInHierarchy()) {
        if (obj->CompareTag("Sniff Spot")) {
            ActivateTracking(&obj->transform());
            // TODO(flora and fauna ring): the spot's GrassMover::Sniffed() marks it sniffed.
        } else if (obj->CompareTag("QuestItem")) {
            if (auto* item = obj->GetComponent<QuestCollectible>()) item->Collected();
        }
    }
    s.ClearCollectMeter();
    curCollectObject = nullptr;
    if (collectPanel) collectPanel->SetActive(false);
}

void SimDens::RepositionCollectGrid() {
    if (holdToCollectGrid) holdToCollectGrid->Reposition();
}

void SimDens::ActivateTracking(pl::Transform* startPos) {
    SimManager& s = sim();
    if (!startPos) return;
    pl::GameObject* animal = s.curPlayer ? s.GetClosestEnemy(&s.curPlayer->gameObject()) : nullptr;
    if (animal && s.scentParticle) {
        s.scentParticle->transform().SetPosition(startPos->position() + kAbove);
        s.scentParticle->Play();
        if (s.myCurveManager)
            s.myCurveManager->CreateSplinedPath(&s.scentParticle->gameObject(), startPos,
                                                &animal->transform(), kScentTravelSeconds);
    }
    s.Invoke("TurnOffScentTrail", kScentOffSeconds);
}

void SimDens::RegisterCollecting(pl::TypeBuilder<SimManager>& t) {
    t.Field("collectPanel", &SimDens::collectPanel);
    t.Field("curCollectObject", &SimDens::curCollectObject);
    t.Field("holdToCollectGrid", &SimDens::holdToCollectGrid);
    t.Method("CollectingComplete", &SimDens::CollectingComplete);
    t.Method("RepositionCollectGrid", &SimDens::RepositionCollectGrid);
}

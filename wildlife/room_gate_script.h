#pragma once
// A boss arena's gate: it slides shut at the fight start and back open once the arena's bosses are
// down or the arena resets.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"

class RoomGateScript : public pl::Component {
public:
    PL_COMPONENT(RoomGateScript)

    static constexpr float kMoveSeconds = 1;

    pl::Ref<pl::Transform> gateTransform;
    pl::Vector3 spotToMove;  // the shut gate's local position
    pl::Vector3 returnSpot;  // the open gate's, taken as it shuts
    bool gateIsOpen = true;
    pl::Ref<pl::AudioSource> myAudio;  // looked up on first use

    void CloseGate();
    void OpenGate();

    static void Register(pl::TypeBuilder<RoomGateScript>& t);

private:
    void MoveGate(const pl::Vector3& to);
};

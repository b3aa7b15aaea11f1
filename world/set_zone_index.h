#pragma once
// A zone's trigger volume: the player entering it enters the zone; leaving it returns to zone 0,
// even inside another zone's volume.
#include "platform/core/component.h"

class SetZoneIndex : public pl::Component {
public:
    PL_COMPONENT(SetZoneIndex)

    int zoneIdex = 0;

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<SetZoneIndex>& t) { t.Field("zoneIdex", &SetZoneIndex::zoneIdex); }
};

#pragma once
// A treasure in a boss arena's chest: its number and worth, which the scene sets and no code reads yet.
#include "platform/core/component.h"

class TreasureScript : public pl::Component {
public:
    PL_COMPONENT(TreasureScript)

    int myIndex = 0;
    int myTreasureAmount = 100;

    static void Register(pl::TypeBuilder<TreasureScript>& t) {
        t.Field("myIndex", &TreasureScript::myIndex);
        t.Field("myTreasureAmount", &TreasureScript::myTreasureAmount);
    }
};

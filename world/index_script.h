#pragma once
// A number on a trigger or prop: the den number of a den trigger, the shelter number of a
// "WeatherBlocker" trigger, the index of a carcass. Whoever reads it checks its range.
#include "platform/core/component.h"

class IndexScript : public pl::Component {
public:
    PL_COMPONENT(IndexScript)

    int myIndex = 0;

    static void Register(pl::TypeBuilder<IndexScript>& t) { t.Field("myIndex", &IndexScript::myIndex); }
};

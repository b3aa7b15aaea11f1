#pragma once
// Components that scenes still carry from earlier versions of the world and that do nothing now:
// registered so those scenes load.
#include "platform/core/component.h"

class RecordingManager : public pl::Component {
public:
    PL_COMPONENT(RecordingManager)
};

class BeehiveScript : public pl::Component {
public:
    PL_COMPONENT(BeehiveScript)
};

class MormonScript : public pl::Component {
public:
    PL_COMPONENT(MormonScript)
};

#include "pack/sim_pack_life.h"

#include "core/sim_manager.h"

void SimPackLife::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("isChallengingMate", &SimPackLife::isChallengingMate);
    t.Field("isRoaringWithMate", &SimPackLife::isRoaringWithMate);
    t.Field("isSingingWithMate", &SimPackLife::isSingingWithMate);
    t.Field("challengeMateCompletion", &SimPackLife::challengeMateCompletion);
    t.Field("allNotes", &SimPackLife::allNotes);
    t.Field("myCurrentNotes", &SimPackLife::myCurrentNotes);
    t.Field("possibleBondActions", &SimPackLife::possibleBondActions);
    t.Field("flightFormations", &SimPackLife::flightFormations);
    t.Field("allQuestIcons", &SimPackLife::allQuestIcons);
    t.Field("mini_allQuestIcons", &SimPackLife::mini_allQuestIcons);
}

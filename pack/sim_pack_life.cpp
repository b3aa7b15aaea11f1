#include "pack/sim_pack_life.h"

#include "core/sim_manager.h"

void SimPackLife::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("canDoMateAction", &SimPackLife::canDoMateAction);
    t.Field("isCleaningMate", &SimPackLife::isCleaningMate);
    t.Field("isRacingMate", &SimPackLife::isRacingMate);
    t.Field("isFeedingMate", &SimPackLife::isFeedingMate);
    t.Field("isChallengingMate", &SimPackLife::isChallengingMate);
    t.Field("isRoaringWithMate", &SimPackLife::isRoaringWithMate);
    t.Field("isSingingWithMate", &SimPackLife::isSingingWithMate);
    t.Field("challengeMateCompletion", &SimPackLife::challengeMateCompletion);
    t.Field("timerTweenFloat", &SimPackLife::timerTweenFloat);
    t.Field("allNotes", &SimPackLife::allNotes);
    t.Field("myCurrentNotes", &SimPackLife::myCurrentNotes);
    t.Field("possibleBondActions", &SimPackLife::possibleBondActions);
    t.Field("flightFormations", &SimPackLife::flightFormations);
    t.Field("allQuestIcons", &SimPackLife::allQuestIcons);
    t.Field("mini_allQuestIcons", &SimPackLife::mini_allQuestIcons);
}

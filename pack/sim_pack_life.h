#pragma once
// The manager's part of pack life: the flags of contests, the song notes, bond actions, formations and
// quest icon sets (the care gate and its flags are in sim_care.h).
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/sprite.h"

class SimPackLife : public SimFacet<SimPackLife> {
public:
    struct SongNote {
        float noteHeight = 0;
        float audioPitch = 0;
        static void Describe(pl::RecordBuilder<SongNote>& r) {
            r.Field("noteHeight", &SongNote::noteHeight);
            r.Field("audioPitch", &SongNote::audioPitch);
        }
    };

    struct BondActions {
        std::string actionName;
        std::string actionSpriteName;
        static void Describe(pl::RecordBuilder<BondActions>& r) {
            r.Field("actionName", &BondActions::actionName);
            r.Field("actionSpriteName", &BondActions::actionSpriteName);
        }
    };

    struct CustomFormation {
        std::vector<pl::Ref<pl::Transform>> formationPoints;  // one per mate spot
        static void Describe(pl::RecordBuilder<CustomFormation>& r) {
            r.Field("formationPoints", &CustomFormation::formationPoints);
        }
    };

    struct QuestIcons {
        std::vector<pl::Ref<pl::Sprite>> questSprites;
        static void Describe(pl::RecordBuilder<QuestIcons>& r) {
            r.Field("questSprites", &QuestIcons::questSprites);
        }
    };

    bool isChallengingMate = true;
    bool isRoaringWithMate = true;
    bool isSingingWithMate = true;
    float challengeMateCompletion = 0.5f;
    std::vector<SongNote> allNotes;
    std::vector<SongNote> myCurrentNotes;
    std::vector<BondActions> possibleBondActions;
    std::vector<CustomFormation> flightFormations;
    std::vector<QuestIcons> allQuestIcons;       // by pack ID
    std::vector<QuestIcons> mini_allQuestIcons;  // by pack ID

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};

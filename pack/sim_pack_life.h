#pragma once
// The manager's part of pack life: the race flag, bond actions, formations and quest icon sets (the
// care gate and its flags are in sim_care.h, the contests' in sim_contests.h).
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/sprite.h"

class SimPackLife : public SimFacet<SimPackLife> {
public:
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

    std::vector<BondActions> possibleBondActions;
    std::vector<CustomFormation> flightFormations;
    std::vector<QuestIcons> allQuestIcons;       // by pack ID
    std::vector<QuestIcons> mini_allQuestIcons;  // by pack ID

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};

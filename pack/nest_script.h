#pragma once
// A nest site of the flying species: twigs carried into its den trigger build it up, nine make the
// nest, which then counts as a den. While the player is near an unbuilt nest the shared progress
// panel hangs over it. Progress is saved per nest and save slot.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/label.h"

class NestScript : public pl::Component {
public:
    PL_COMPONENT(NestScript)

    pl::Ref<pl::Transform> nestTransform;
    int myIndex = 0;  // one digit of the save keys: 0..9
    bool isBuilt = false;
    int curCompletionCount = 0;
    int totalCompletionCount = 9;
    pl::Ref<pl::GameObject> nestObject;
    pl::Ref<pl::GameObject> markerObject;
    pl::Ref<pl::Transform> infoDisplayObject;
    pl::Ref<pl::AudioSource> nestAudio;
    float curNestSize = 1;
    int curSavedGameIndex = 0;
    pl::Ref<pl::FollowTarget> myPanel;
    pl::Ref<pl::Label> myLabel;

    void Start() override;

    // The player came near or went away (the nest's proximity trigger).
    void PlayerNearby();
    void PlayerLeft();
    void RecieveNestDisplayInfo(pl::FollowTarget* panel, pl::Label* label);
    // One twig more; the one that completes the nest builds it.
    void AddPart(pl::GameObject* twig);
    void FullyBuilt();
    bool GetIsFullyBuilt() const { return isBuilt; }
    // Kept for the calls by name that reach it; nests keep their size.
    void SetSize() {}

    static void Register(pl::TypeBuilder<NestScript>& t);

private:
    std::string CountText() const;
    std::string Key(std::string_view stem) const;
};

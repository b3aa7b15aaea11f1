#pragma once
// The relationship model's database (its editor data): the trait definitions, the factions with
// their personality and relationships, the effect of each deed tag and the named emotions.
#include <string>
#include <string_view>
#include <vector>

#include "platform/faction/emotional_state.h"
#include "platform/faction/faction.h"

namespace pl {

class FactionDatabase {
public:
    // What reporting a deed of this tag does to the member it is done to.
    struct DeedEffect {
        std::string tag;
        float impact = 1.0f;
        std::vector<float> traitValues;  // per personality trait, -1..1; missing ones count as 0
        float confidence = 1.0f;
        float pleasure = 0.0f;
        float arousal = 0.0f;
        float dominance = 0.0f;
        float shortTermSeconds = 60.0f;  // 0: never in short-term memory
        float longTermSeconds = 600.0f;  // 0: never in long-term memory (and never saved)
    };

    // A named point of the pleasure-arousal-dominance space; a member feels the nearest one.
    struct Emotion {
        std::string name;
        float pleasure = 0.0f;
        float arousal = 0.0f;
        float dominance = 0.0f;
    };

    // The five personality and three relationship traits, a neutral emotion and the eight
    // temperament octants; no factions and no deeds.
    FactionDatabase();

    const std::vector<std::string>& personalityTraits() const { return personalityTraits_; }
    const std::vector<std::string>& relationshipTraits() const { return relationshipTraits_; }
    size_t personalityTraitCount() const { return personalityTraits_.size(); }
    size_t relationshipTraitCount() const { return relationshipTraits_.size(); }
    // Every faction's and relationship's value list follows the new definitions (new values 0).
    void SetTraitDefinitions(std::vector<std::string> personality, std::vector<std::string> relationship);

    // Appended in database order, every trait 0.
    Faction& AddFaction(int id, std::string name, std::vector<int> parents = {});
    const std::vector<Faction>& factions() const { return factions_; }
    Faction* FindFaction(int id);
    const Faction* FindFaction(int id) const;

    // Unknown faction or trait: reads 0, sets nothing (false). Set values are kept within 0..100.
    float GetPersonalityTrait(int factionId, int traitId) const;
    bool SetPersonalityTrait(int factionId, int traitId, float value);
    // The judge's own relationship with the subject, else the nearest ancestor's inheritable one.
    float GetRelationshipTrait(int judgeId, int subjectId, int traitId) const;
    // Always on the judge's own relationship, which is created when it has none.
    bool SetRelationshipTrait(int judgeId, int subjectId, int traitId, float value);

    void SetDeedEffect(DeedEffect effect);  // replaces the effect of the same tag
    const DeedEffect* FindDeedEffect(std::string_view tag) const;

    std::vector<Emotion>& emotions() { return emotions_; }
    const std::vector<Emotion>& emotions() const { return emotions_; }
    // Empty when no emotion is defined.
    std::string NearestEmotion(const EmotionalState& state) const;

    // How often each member's memory is cleaned, and how fast pleasure, arousal and dominance settle
    // back toward 0 (per second of the model's clock).
    float memoryCleanupInterval = 1.0f;
    float emotionSettlePerSecond = 0.01f;

    // The whole-model text ("FactionData"). Reading overwrites factions by position and changes
    // nothing unless the whole text is sound.
    std::string ToText() const;
    bool FromText(std::string_view text);

private:
    std::vector<std::string> personalityTraits_;
    std::vector<std::string> relationshipTraits_;
    std::vector<Faction> factions_;
    std::vector<DeedEffect> deeds_;
    std::vector<Emotion> emotions_;
};

}  // namespace pl

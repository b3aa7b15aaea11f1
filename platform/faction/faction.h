#pragma once
// One faction of the relationship model's database: its personality and what it thinks of others.
#include <string>
#include <vector>

namespace pl {

struct Faction {
    // What this faction (the judge) thinks of one subject faction.
    struct Relationship {
        int subjectId = 0;
        bool inheritable = false;   // child factions take it over when they have none of their own
        std::vector<float> traits;  // one value per relationship trait of the database
    };

    int id = 0;
    std::string name;
    std::vector<float> personality;  // one value per personality trait of the database
    std::vector<int> parents;
    std::vector<Relationship> relationships;

    Relationship* FindRelationship(int subjectId);
    const Relationship* FindRelationship(int subjectId) const;
};

}  // namespace pl

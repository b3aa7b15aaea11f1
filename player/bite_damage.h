#pragma once
// The damage of one bite from the player's stats, in whole points: each bonus factor truncates
// toward zero at once.

struct BiteStats {
    int attackDamage = 0;
    float critChanceModifier = 1;
    bool forceCrit = false;
    int tree1Level = 0;  // skill tree 1 (ability1Level)
    int tree2Level = 0;
    bool sharpFangsActive = false;
    float healthPercentage = 1;  // the player's health, 0..1
    bool isTracking = false;     // counted only where tracking applies (not against a boss)
    bool bossPower0 = false;     // the first boss power poisons every bite (not against a boss)
};

struct BiteOutcome {
    int damage = 0;
    bool isCrit = false;
    bool poisons = false;
    bool endsTracking = false;  // the tracking ability ends with this bite
};

// `critDraw` is the uniform draw in 0..1 that decides a critical hit.
BiteOutcome BiteDamage(const BiteStats& s, float critDraw);

// Whole points of `amount` x `factor`, truncated toward zero; saturates at the int limits.
int ScaleDamage(int amount, double factor);

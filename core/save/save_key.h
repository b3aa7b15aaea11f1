#pragma once
// The one place where save keys are composed: decimal numbers and a stem, concatenated with no
// separator. Slot, species, pack ID, natural order index and follow slot are single digits, which
// keeps the keys of different scopes apart; callers pass indexes already brought into range.
#include <string>
#include <string_view>

class SaveKey {
public:
    // "SavedGameIndex"; "Mission" 1 "Kills" -> "Mission1Kills"; "Animal" 3 "Level" -> "Animal3Level".
    static std::string Global(std::string_view stem);
    static std::string Global(std::string_view stem, int index, std::string_view tail = {});
    // Slot 2: "2QualitySettings", "2Material3".
    static std::string Slot(int slot, std::string_view stem);
    static std::string Slot(int slot, std::string_view stem, int index);
    // Slot 2, species 3: "23CurrentDen", "23HasMate4", "23BuildObject12" (den 1, build object 2).
    static std::string Species(int slot, int species, std::string_view stem);
    static std::string Species(int slot, int species, std::string_view stem, int index);
    static std::string Species(int slot, int species, std::string_view stem, int index, int subIndex);
    // Slot 2, species 3, pack ID 4: "234WolfLevel".
    static std::string Member(int slot, int species, int packId, std::string_view stem);
    // Slot 2, species 3, natural order index 0 or follow slot 1: "230WolfPackIndex", "231WolfFollowIndex".
    static std::string Roster(int slot, int species, int orderOrFollowIndex, std::string_view stem);
    // Slot 2, giver "Bo": "2BoQuestStatus"; with quest item 1: "2Bo1QuestLevel".
    static std::string Quest(int slot, std::string_view giverName, std::string_view stem);
    static std::string QuestLevel(int slot, std::string_view giverName, int questItem);
    // Nest 1, slot 2: "NestBuilt12".
    static std::string Nest(std::string_view stem, int nest, int slot);
};

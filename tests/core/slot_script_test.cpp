// The runner's way through the default world: a script chooses slot 3 on a fresh save, and a
// second session on the same save file resumes that slot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/core/saved_session.h"

namespace {

// One `packlife run` of the default world on the save file at `storePath`; returns the dumps.
pl::Json RunSession(const std::string& storePath, const std::string& scriptName) {
    return pl::Json::parse(simtest::PlaySavedSession(storePath, scriptName, 77));
}

TEST(SlotScriptTest, ChosenSlotIsFoundedAndResumedNextRun) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("packlife-slot-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string storePath = (dir / "save.db").string();

    const pl::Json first = RunSession(storePath, "choose_slot.txt");
    EXPECT_EQ(first.at("SavedGameIndex"), 3);
    // Slot 3, species 0: a new pack with its roster, the founder at level 1 with its looks and name.
    for (int o = 0; o < 10; ++o) EXPECT_EQ(first.at("30" + std::to_string(o) + "WolfPackIndex"), o);
    EXPECT_EQ(first.at("300WolfLevel"), 1);
    EXPECT_TRUE(first.contains("300WolfPitch"));
    EXPECT_TRUE(first.contains("300HeightSize"));
    EXPECT_TRUE(first.at("300JoinDate").is_string());
    EXPECT_EQ(first.at("3SeenInstructions"), 1);
    EXPECT_EQ(first.at("300AnimalName"), first.at("3SavedGameName"));
    // Slot 0, where the fresh device started, has its own pack.
    EXPECT_EQ(first.at("000WolfLevel"), 1);

    const pl::Json second = RunSession(storePath, "resume_slot.txt");
    // The same slot resumes with its pack; only the name is drawn again while it was never customised.
    for (const auto& [key, value] : second.items()) {
        const bool redrawn = key == "300AnimalName" || key == "3SavedGameName";
        if (!redrawn) {
            EXPECT_EQ(value, first.at(key)) << key;
        }
    }
    EXPECT_EQ(second.at("300AnimalName"), second.at("3SavedGameName"));
    size_t slotKeys = 0;
    for (const auto& [key, value] : first.items()) slotKeys += key[0] == '3';
    EXPECT_EQ(second.size(), slotKeys);  // no key of the slot was added
    std::filesystem::remove_all(dir);
}

}  // namespace

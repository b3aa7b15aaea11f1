// What `packlife run` tells a newcomer: the save it uses, what appears on screen as it appears
// (once each, with the game time), and the end of the run in words.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/packlife_process.h"

namespace {

using packlife_test::Has;
using packlife_test::PacklifeCommandTest;
using packlife_test::Result;

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(PacklifeCommandTest, TheFirstHalfMinuteTellsTheTutorialAndEndsInWords) {
    Result r = Packlife({"run", "--seconds", "30", "--seed", "3", "--store", Save()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("packlife: save file " + Save() + " (a new save)\n", 0), 0u) << r.out;
    // The first instruction page is on screen from the start, and told once though it stays.
    EXPECT_EQ(Count(r.out, "] instructions: Drag the stick to move. Tap animals to see what you can do.\n"),
              1u)
        << r.out;
    // The date at the start, once, though the clock goes on.
    EXPECT_EQ(Count(r.out, "] date: "), 1u) << r.out;
    for (const std::string& words :
         {std::string("Your Wolf Spider is level 1 (0/1,000 experience), health 100/100; hunger "),
          std::string(", thirst "), std::string(", energy "), std::string(", warmth "), std::string(", air "),
          std::string("It stands at x "), std::string(" in zone "), std::string(", facing "),
          std::string("The game's clock reads "), "The game is saved in slot 1 of " + Save() + ".\n",
          std::string("played 30.0 s")})
        EXPECT_TRUE(Has(r.out, words)) << words << "\n" << r.out;

    // Played on: the tutorial has been seen, the save is no longer new and the summary stays with --quiet.
    Result again = Packlife({"run", "--seconds", "1", "--quiet", "--store", Save()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(Has(again.out, "save file")) << again.out;
    EXPECT_FALSE(Has(again.out, "instructions:")) << again.out;
    EXPECT_TRUE(Has(again.out, "The game is saved in slot 1 of " + Save())) << again.out;
}

TEST_F(PacklifeCommandTest, TextsThatComeOnScreenAreToldWithTheirTime) {
    // A tooltip (title and text together), an announcement, an experience gain and a number over the
    // animal, each when it appears.
    const std::string script =
        Write("show.txt",
              "wait 1\n"
              "call GUIManager GUIManager ShowTooltipPanel \"Hello there\" \"A tip for you\"\n"
              "wait 0.5\n"
              "call GameManager SimManager MakeAnnouncement \"LEVEL UP!\"\n"
              "call GameManager SimManager EatGrass\n"
              "call Player/DamageText FloatingText Add \"-12\" [1,0,0,1] 0.5\n"
              "wait 0.5\n");
    Result r = Packlife({"run", "--seed", "3", "--store", Save(), "--script", script});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.out, "[1.0s] tooltip: Hello there: A tip for you\n"), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "[1.5s] announcement: LEVEL UP!\n"), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "[1.5s] experience: +100 EXP\n"), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "[1.5s] damage: -12\n"), 1u) << r.out;
}

}  // namespace

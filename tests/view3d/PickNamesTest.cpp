/*
 * Checks how a pick name maps to an object and back, how the hit records of a selection buffer are
 * walked, and how the selection is worded for the status line. Names run through piles, nodes,
 * plates and beams in that order with one separator after each kind, so encoding and decoding
 * agree only when both get the same counts. The buffer test collects the names through a callback,
 * and the status tests compare whole strings, spaces and commas included.
 */
#include "view3d/PickNames.h"
#include "view3d/SelectionStatus.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PickNamesTest, EveryNameOfTheSchemeDecodes) {
    // 3 piles, 2 nodes, 2 plates, 1 beam.
    const TPickCounts c{3, 2, 2, 1};
    struct TCase {
        unsigned Name;
        TPickKind Kind;
        int Position;
    };
    // Piles take 1 to 3 and 4 is their separator, so nodes start at 5, plates at 8 and the beam at
    // 11. Name 0, the separators and names past the last one decode to None with position 0.
    const TCase cases[] = {
        {0, TPickKind::None, 0},  {1, TPickKind::Pile, 1},  {3, TPickKind::Pile, 3},
        {4, TPickKind::None, 0},  {5, TPickKind::Node, 1},  {6, TPickKind::Node, 2},
        {7, TPickKind::None, 0},  {8, TPickKind::Plate, 1}, {9, TPickKind::Plate, 2},
        {10, TPickKind::None, 0}, {11, TPickKind::Beam, 1}, {12, TPickKind::None, 0},
        {4000000000u, TPickKind::None, 0},
    };
    for (const TCase& t : cases) {
        const TPickedObject picked = DecodePickName(t.Name, c);
        EXPECT_EQ(picked.Kind, t.Kind) << t.Name;
        EXPECT_EQ(picked.Position, t.Position) << t.Name;
    }
    EXPECT_EQ(PileName(2), 2u);
    EXPECT_EQ(NodeName(c, 2), 6u);
    EXPECT_EQ(PlateName(c, 1), 8u);
    EXPECT_EQ(BeamName(c, 1), 11u);
    EXPECT_EQ(SeparatorName(c, TPickKind::Pile), 4u);
    EXPECT_EQ(SeparatorName(c, TPickKind::Node), 7u);
    EXPECT_EQ(SeparatorName(c, TPickKind::Plate), 10u);
    EXPECT_EQ(SeparatorName(c, TPickKind::Beam), 12u);
}

TEST(PickNamesTest, NoKindWithoutObjects) {
    // An empty kind still uses up its separator name, which is why the first plate is 3 and not 1.
    const TPickCounts c{0, 0, 2, 0};
    EXPECT_EQ(DecodePickName(1, c).Kind, TPickKind::None); // pile separator
    EXPECT_EQ(DecodePickName(2, c).Kind, TPickKind::None); // node separator
    EXPECT_EQ(DecodePickName(3, c).Kind, TPickKind::Plate);
}

TEST(PickNamesTest, HitRecordsAreWalkedInBufferOrder) {
    // A record of one name, one of none, one of two names (the top is
    // taken), and one cut off by the end of the buffer.
    const std::vector<unsigned> buffer = {1, 0, 0, 7, 0, 0, 0, 2, 0, 0, 3, 9, 1, 0, 0};
    // A record is a name count, two depth values and the names. The first three take 4 + 3 + 5 =
    // 12 entries; the fourth starts at index 12 and announces a name at index 15, one past the
    // end.
    std::vector<unsigned> names;
    ForEachHitName(buffer, 4, [&](unsigned name) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<unsigned>{7, 9}));
    names.clear();
    ForEachHitName(buffer, 1, [&](unsigned name) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<unsigned>{7}));
}

TEST(PickNamesTest, BufferCountsBeamsAndSeparators) {
    const TPickCounts c{2500, 10000, 10000, 10000};
    // (2500 + 3 * 10000 + 5) * 20 gives 650100.
    EXPECT_EQ(SelectionBufferSize(c), (2500u + 30000u + 5u) * 20u);
    EXPECT_GT(GrownSelectionBufferSize(SelectionBufferSize(c)), SelectionBufferSize(c));
    // Growth from 0 must add something, as doubling alone would stay at 0.
    EXPECT_GT(GrownSelectionBufferSize(0), 0u);
}

TEST(SelectionStatusTest, Texts) {
    EXPECT_EQ(PickStatusText(0, 0, 0, 0), " no objects selected");
    EXPECT_EQ(PickStatusText(3, 0, 12, 0), "3 piles, 12 nodes selected");
    EXPECT_EQ(PickStatusText(0, 0, 0, 2), "2 beams selected");
    EXPECT_EQ(PickStatusText(1, 2, 3, 4), "1 piles, 2 plates, 3 nodes, 4 beams selected");

    const std::vector<int> three = {2, 5, 9};
    EXPECT_EQ(RuleStatusText("piles", three), "3 piles selected ( 2, 5, 9 ) ");
    EXPECT_EQ(RuleStatusText("plates", {}), "0 plates selected");
    // Eight numbers are the longest list written in full; from the ninth on, dots stand for the
    // rest.
    const std::vector<int> eight = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(RuleStatusText("nodes", eight), "8 nodes selected ( 1, 2, 3, 4, 5, 6, 7, 8 ) ");
    const std::vector<int> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(RuleStatusText("beams", nine),
              "9 beams selected ( 1, 2, 3, 4, 5, 6, 7, 8,..... ) ");

    EXPECT_EQ(ModeOffStatusText(3, 2, 5),
              " 3 piles selected, 2 plates selected, 5 nodes selected");
    EXPECT_EQ(ModeOffStatusText(0, 2, 0), " , 2 plates selected");
    EXPECT_EQ(ModeOffStatusText(0, 0, 0), " ");
}

} // namespace

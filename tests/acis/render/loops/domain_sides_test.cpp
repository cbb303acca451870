/*
 * Exercises the lists of crossings on the four sides of a parameter domain: their numbering,
 * order, pairing and reversal. A DomainSideList gives its first crossing the number it was built
 * with as id, and later calls find crossings by id, not by position. partnerOf also marks the
 * crossing it is asked about as visited, and firstUnvisited goes by that mark, so the order of
 * calls matters.
 */
#include "acis/render/loops/domain_sides.h"

#include <gtest/gtest.h>

#include <set>

namespace zkx::mesh {
namespace {

std::vector<int> directions(const DomainSideList& list)
{
    std::vector<int> dirs;
    for (const SideCrossing& crossing : list.crossings())
        dirs.push_back(crossing.dir);
    return dirs;
}

// If ids simply counted up by one, a list starting at 1000 would give its 1001st crossing the id
// 2000, which is the first id of Right, and the side could no longer be told from the id.
TEST(DomainSides, IdentifiersTellTheirSidePastAThousandCrossings)
{
    DomainSides sides;
    for (int s = 0; s < 4; ++s) {
        std::set<int> ids;
        for (int i = 0; i < 1001; ++i) {
            const int id = sides.side(s).addCrossing(i, i % 2 ? 1 : -1, 0, i);
            EXPECT_EQ(sideOfCrossingId(id), s) << id;
            ids.insert(id);
        }
        EXPECT_EQ(ids.size(), 1001u);
    }
    EXPECT_EQ(sides[DomainSide::Right].crossings().front().id, 2000);
    const SideCrossing& last = sides[DomainSide::Top].crossings().back();
    ASSERT_NE(sides.sideOf(last.id).partnerOf(last.id), nullptr);
    EXPECT_EQ(sides.sideOf(last.id).partnerOf(last.id)->t, 999);
}

TEST(DomainSides, ACopiedCrossingStartsUnvisitedAndAShiftedOneStaysVisited)
{
    DomainSideList list(1000);
    const int first = list.addCrossing(0.1, 1, 0, 1);
    list.addCrossing(0.4, -1, 0, -2);
    list.partnerOf(list.crossings()[1].id);
    ASSERT_TRUE(list.crossings()[1].visited);
    const SideCrossing copy = list.crossings()[1];
    EXPECT_FALSE(copy.visited);
    EXPECT_EQ(copy.id, list.crossings()[1].id);

    list.eraseCrossing(first);
    EXPECT_TRUE(list.crossings()[0].visited) << "erasing shifts the later crossings as they are";
    // Without spare room the next addCrossing needs new storage, and the crossings get there by
    // copy, which clears their marks. Adding crossings in the middle of a walk can lose marks in
    // the same way.
    list.crossings().shrink_to_fit();
    list.addCrossing(0.9, 1, 1, 3);
    EXPECT_FALSE(list.crossings()[0].visited) << "growing copies them";
}

TEST(DomainSides, AnOpeningComesFirstAtOnePlace)
{
    DomainSideList list(1000);
    list.addCrossing(0.5, -1, 0, 1);
    list.addCrossing(0.5 + 5e-11, 1, 1, 2);
    list.sortAndAlternate();
    // A gap of 5e-11 counts as the same place, so the direction decides and the opening goes first
    // despite its larger t.
    EXPECT_EQ(directions(list), (std::vector{1, -1}));
    EXPECT_EQ(list.crossings()[0].loop, 1);
}

TEST(DomainSides, CrossingsAtOnePlaceWithOneDirectionAreMadeToAlternate)
{
    DomainSideList list(1000);
    list.addCrossing(0.1, 1, 0, 1);
    list.addCrossing(0.5, 1, 0, 2);
    list.addCrossing(0.5, 1, 1, 3);
    list.addCrossing(0.9, -1, 1, 4);
    list.sortAndAlternate();
    // The first crossing at 0.5 is turned to -1 and closes the stretch from 0.1; the second opens
    // the one that ends at 0.9.
    EXPECT_EQ(directions(list), (std::vector{1, -1, 1, -1}));
}

TEST(DomainSides, APartnerIsTheOtherEndOfAStretch)
{
    DomainSideList list(3000);
    const int open = list.addCrossing(0.1, 1, 0, 1);
    const int close = list.addCrossing(0.4, -1, 0, -2);
    const int lone = list.addCrossing(0.9, 1, 1, 3);
    EXPECT_EQ(list.partnerOf(open)->id, close);
    EXPECT_EQ(list.partnerOf(close)->id, open);
    EXPECT_EQ(list.partnerOf(lone), nullptr);
    EXPECT_TRUE(list.crossings()[2].visited) << "marked even without a partner";
    EXPECT_EQ(list.partnerOf(4000), nullptr);
}

TEST(DomainSides, AWalkStartsOnlyAtALoopsCrossing)
{
    DomainSideList list(1000);
    list.addCrossing(0, 1, -1, -1);
    const int loopCrossing = list.addCrossing(1, -1, 3, 5);
    // The crossing at 0 has loop -1, so it is passed over although nothing has visited it.
    EXPECT_EQ(list.firstUnvisited()->id, loopCrossing);
    list.partnerOf(loopCrossing);
    EXPECT_EQ(list.firstUnvisited(), nullptr);
}

TEST(DomainSides, EndsAreAskedOfTheSortedList)
{
    DomainSideList list(2000);
    EXPECT_FALSE(list.startsWithPlus());
    EXPECT_FALSE(list.endsWithMinus());
    EXPECT_EQ(list.first(), nullptr);
    list.addCrossing(0.7, 1, 0, 1);
    list.addCrossing(0.3, -1, 0, -2);
    // By t the list reads -1 at 0.3 and then 1 at 0.7, so neither holds; in the order of adding,
    // both would.
    EXPECT_FALSE(list.startsWithPlus());
    EXPECT_FALSE(list.endsWithMinus());
    list.reverseFrom(0);
    EXPECT_TRUE(list.startsWithPlus());
    EXPECT_TRUE(list.endsWithMinus());
    EXPECT_TRUE(list.eraseCrossing(2000));
    EXPECT_FALSE(list.eraseCrossing(2000));
}

TEST(DomainSides, OnlySidesWithABoundAreTurned)
{
    DomainSides sides;
    sides[DomainSide::Top].setBound(2);
    sides[DomainSide::Top].addCrossing(0.5, 1, 0, 1);
    sides[DomainSide::Left].addCrossing(0.5, 1, 0, 2);
    sides.reverseAllSides();
    EXPECT_EQ(sides[DomainSide::Top].crossings()[0].dir, -1);
    EXPECT_EQ(sides[DomainSide::Left].crossings()[0].dir, 1);
    // Top takes t as u and its bound as v; Left takes t as v, with u at 0 since no bound was set.
    EXPECT_EQ(sides.sidePoint(sides[DomainSide::Top].crossings()[0], 0), (OdGePoint2d{0.5, 2}));
    EXPECT_EQ(sides.sidePoint(sides[DomainSide::Left].crossings()[0], 3), (OdGePoint2d{0, 0.5}));
}

} // namespace
} // namespace zkx::mesh

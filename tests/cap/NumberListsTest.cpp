/*
 * Checks the parser that turns a typed list such as "1:10:3,20" into flags indexed by number,
 * together with its splitter and its quick check of the input. A comma separates items, and a
 * colon separates the start, end and step of a range. Items that cannot be read add nothing and do
 * not stop the ones after them.
 */
#include "cap/NumberLists.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Numbers = std::vector<int>;

// The numbers that GetNumbersFromString marks, ascending.
Numbers Marked(const std::string& list, int nmax, int* total = nullptr, int* largest = nullptr) {
    std::vector<int> flags;
    // Both counts start at -1, a value no correct result has, so a count left unset shows up in
    // the tests.
    int nmaxsel = -1;
    int ntotsel = -1;
    GetNumbersFromString(list, flags, nmaxsel, ntotsel, nmax);
    Numbers marked;
    for (int k = 0; k < static_cast<int>(flags.size()); ++k)
        if (flags[static_cast<std::size_t>(k)] != 0)
            marked.push_back(k);
    if (total)
        *total = ntotsel;
    if (largest)
        *largest = nmaxsel;
    return marked;
}

TEST(NumberLists, SplitKeepsEveryItemAlsoTheEmptyOnes) {
    std::vector<std::string> items{"stale"};
    // The trailing comma ends a third item and starts an empty fourth. The old content of the
    // vector is replaced.
    SplitString(items, "1,,2,", ',');
    EXPECT_EQ(items, (std::vector<std::string>{"1", "", "2", ""}));
    SplitString(items, "", ',');
    EXPECT_EQ(items, (std::vector<std::string>{""}));
}

TEST(NumberLists, OnlyTheFirstItemIsChecked) {
    EXPECT_TRUE(CheckNumbers("7,abc"));
    EXPECT_TRUE(CheckNumbers("1:x"));
    EXPECT_FALSE(CheckNumbers("abc,7"));
    EXPECT_FALSE(CheckNumbers(""));
    EXPECT_FALSE(CheckNumbers("x,5"));
    EXPECT_TRUE(CheckNumbers("5,x"));
    EXPECT_TRUE(CheckNumbers(" -3 :4"));
    // One above the largest 32-bit int, so it is no valid number.
    EXPECT_FALSE(CheckNumbers("2147483648"));
    EXPECT_FALSE(CheckNumbers("1.5"));
}

TEST(NumberLists, ItemsRangesAndSteps) {
    struct Case {
        const char* List;
        Numbers Expected;
    };
    // In "1:10:3" the walk goes 1, 4, 7, 10 and includes the end. The limit 100000 is itself
    // excluded, so 99999 is the largest number marked.
    for (const Case& c : {
             Case{"1:10:3,20", {1, 4, 7, 10, 20}},
             Case{"5:3", {}},
             Case{"2:8:3", {2, 5, 8}},
             Case{"x,4", {4}},
             Case{"4:x", {}},
             Case{"5,x", {5}},
             Case{"1:2:3:4,6", {6}},     // four parts: nothing
             Case{"0,100000", {}},       // outside 1 to 99999
             Case{"99998:100005", {99998, 99999}},
             Case{"-5:3:2", {1, 3}},     // the steps start at -5
             Case{"3:9:0,2", {2}},       // a step below 1 adds nothing
             Case{"3:9:-2", {}},
             Case{"1,,2", {1, 2}},
             Case{" 3 , 4:6 ", {3, 4, 5, 6}},
             Case{"1.5,2", {2}},
         })
        EXPECT_EQ(Marked(c.List, 100000), c.Expected) << c.List;
}

TEST(NumberLists, RepeatsCountOnceAndTheLargestIsKept) {
    int total = 0;
    int largest = 0;
    EXPECT_EQ(Marked("3,3,7", 100000, &total, &largest), (Numbers{3, 7}));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(largest, 7);
    EXPECT_EQ(Marked("abc", 10, &total, &largest), Numbers{});
    EXPECT_EQ(total, 0);
    EXPECT_EQ(largest, 0);
}

TEST(NumberLists, TheFlagsAreClearedFirst) {
    // The flags arrive longer than the limit and all set; the first ten must end up clear except
    // for index 2.
    std::vector<int> flags(20, 1);
    int nmaxsel = 0;
    int ntotsel = 0;
    GetNumbersFromString("2", flags, nmaxsel, ntotsel, 10);
    EXPECT_EQ(ntotsel, 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(flags[static_cast<std::size_t>(k)], k == 2 ? 1 : 0) << k;
}

// A range reaching to the 32-bit limits ends at once: it walks only the
// numbers it has within the flags.
TEST(NumberLists, RangesToTheLimitsEnd) {
    int total = 0;
    // The steps hit -2147483648, -1147483648, -147483648 and 852516352, none of them within 1 to
    // 9.
    EXPECT_EQ(Marked("-2147483648:2147483647:1000000000", 10, &total), Numbers{});
    EXPECT_EQ(Marked("-2147483647:2147483647", 5, &total), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(Marked("2147483647:2147483647", 5), Numbers{});
    // After 1 the next step would be 2147483648, which overflows an int, so the walk must end
    // without computing it as one.
    EXPECT_EQ(Marked("1:2147483647:2147483647", 5), Numbers{1});
}

} // namespace

#include "LoadCombFixture.h"
#include "loading/LoadFactorFiles.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

using K = TLoadFactorFileKind;

class LoadFactorFiles : public ::testing::Test, protected TLoadCombModel {
protected:
    // Names of the combinations that the last call of Lines could not write without loss.
    std::vector<std::string> Approximated;

    // Three cases of types DL, LL and WN.
    void MakeDeadLiveWind() {
        MakeCases(3);
        // Case 3 sits in table row 2 and would otherwise have type 2, EQ. Type 4 is the fifth load
        // column, WN.
        Cases.SetIntValue(CaseCol::LoadType, 2, 4);
    }
    std::vector<std::string> Lines(K kind) {
        // Emptied on each call so that the names of an earlier call cannot satisfy a later check.
        Approximated.clear();
        return LoadFactorFileLines(kind, Cases, Combs, *Model, "Load Combinations", &Approximated);
    }
    static std::string Text(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    }
    std::vector<TFileCombination> Parse(K kind, const std::string& text) {
        return ParseLoadFactorFile(kind, text, Cases, Combs, *Model);
    }
    // Writes, reads back and replaces the combinations.
    void RoundTrip(K kind) {
        // The arguments are evaluated before the call, so the old combinations are fully written
        // and parsed before they are replaced.
        ReplaceLoadCombinations(Combs, *Model, Parse(kind, Text(Lines(kind))));
    }
    static std::string Message(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& e) {
            return e.what();
        }
        // A fixed text rather than an empty one makes a missing exception readable in the failed
        // comparison.
        return "no error";
    }
};

TEST_F(LoadFactorFiles, WritesTheLayoutOfBothKinds) {
    MakeDeadLiveWind();
    MakeCombinations({{"Service", 0, {{1, 1.0}, {2, 1.0}}}, {"Wind", 0, {{1, 0.9}, {3, -1.6}}}});
    // Row 1 is the second combination, Wind. The moment factor is written under Rfs and the shear
    // factor under Rff, giving 0.9000 and 0.7500 at the end of its line.
    Combs.SetFloatValue(CombCol::MomentFactor, 1, 0.9);
    Combs.SetFloatValue(CombCol::ShearFactor, 1, 0.75);

    EXPECT_EQ(Lines(K::LRFD),
              (std::vector<std::string>{
                  "Load Combinations",
                  " DL  LL  EQ  IM  WN  WT  IC Hsl  Lr  Rn  Sn  Tm  Sp  Rfs  Rff Load Comb Name",
                  "2",
                  "1.0000 1.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 "
                  "0.0000 0.0000 1.0000 1.0000 Service",
                  "0.9000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 "
                  "0.0000 0.0000 0.9000 0.7500 Wind"}));
    EXPECT_EQ(Approximated, (std::vector<std::string>{"Wind"})) << "a negative factor is lost";

    // The third line of this kind holds two counts, combinations and load cases, because the
    // number of factor columns depends on the model.
    EXPECT_EQ(Lines(K::Comb),
              (std::vector<std::string>{"Load Combinations",
                                        " LC1  LC2  LC3  Rfs  Rff  Load Comb Name", "2  3",
                                        "1.0000 1.0000 0.0000 1.0000 1.0000 Service",
                                        "0.9000 0.0000 -1.6000 0.9000 0.7500 Wind"}));
    EXPECT_TRUE(Approximated.empty()) << "the load combination file keeps every factor";
}

TEST_F(LoadFactorFiles, LRFDFileGivesEachTypeItsLargestFactor) {
    MakeDeadLiveWind();
    Cases.SetIntValue(CaseCol::LoadType, 1, 0); // two dead-load cases
    MakeCombinations({{"Dead", 0, {{1, 1.25}, {2, 1.5}}}});
    const std::vector<std::string> lines = Lines(K::LRFD);
    // Cases 1 and 2 share the DL column, which has room for one factor, so the larger of 1.25 and
    // 1.5 is written and the combination is reported as approximated.
    EXPECT_EQ(lines[3].substr(0, 7), "1.5000 ");
    EXPECT_EQ(Approximated, (std::vector<std::string>{"Dead"}));
    RoundTrip(K::LRFD);
    // Reading gives the DL factor to both dead-load cases, so case 1 comes back with 1.5 instead
    // of 1.25. Case 3 has a zero in its column and gets no entry.
    EXPECT_EQ(Entries(1), (TCombEntries{{1, 1.5}, {2, 1.5}}));
}

TEST_F(LoadFactorFiles, LoadCombinationFileSumsTheFactorsOfACase) {
    MakeDeadLiveWind();
    MakeCombinations({{"Twice", 0, {{2, 1.0}, {0, 7.0}, {2, 0.5}}}});
    // Case 2 occurs twice and has one column: 1.0 + 0.5 = 1.5. The 7.0 belongs to case 0 and
    // reaches no column.
    EXPECT_EQ(Lines(K::Comb)[3], "0.0000 1.5000 0.0000 1.0000 1.0000 Twice")
        << "an entry without a case is skipped";
}

TEST_F(LoadFactorFiles, WrittenFilesReadBackWithNamesAndFactors) {
    MakeDeadLiveWind();
    // The names test the separator: blanks at either end belong to the name, and an empty name
    // must not disturb the reading of the next line. The three cases have different load types, so
    // the LRFD file loses nothing here either.
    const std::vector<TComb> combs{{" Leading blank", 0, {{1, 1.2}, {2, 1.6}}},
                                   {"Wind, gusts  ", 0, {{1, 0.9}, {3, 1.0}}},
                                   {"", 0, {{3, 2.5}}}};
    for (K kind : {K::LRFD, K::Comb}) {
        // Built anew for each kind, since the round trip replaces the combinations and the second
        // pass would otherwise start from the result of the first.
        MakeCombinations(combs);
        Combs.SetFloatValue(CombCol::ShearFactor, 0, 0.75);
        RoundTrip(kind);
        ASSERT_EQ(Model->NLCOMBS, 3);
        for (int m = 1; m <= 3; ++m) {
            EXPECT_EQ(Name(m), combs[m - 1].Name) << m;
            EXPECT_EQ(Entries(m), combs[m - 1].Entries) << m;
        }
        EXPECT_EQ(Combs.GetFloatValue(CombCol::ShearFactor, 0), 0.75);
    }
}

// A factor that four decimals cannot hold is written so that it reads back:
// a large one once became a number too long for the reader, a small one 0,
// which dropped its case from the combination.
TEST_F(LoadFactorFiles, FactorsFourDecimalsCannotHoldReadBackTheSame) {
    MakeDeadLiveWind();
    // Four decimals would turn 0.00001 into 0.0000 and 1.23456 into 1.2346. The value 2.5 fits and
    // shows that the usual fixed form is kept where it is exact.
    const struct {
        double Factor;
        const char* Written;
    } cases[] = {{8e100, "8E100"}, {0.00001, "1E-5"}, {1.23456, "1.23456"}, {2.5, "2.5000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        for (K kind : {K::LRFD, K::Comb}) {
            const TCombEntries entries{{1, c.Factor}, {2, 1.0}};
            MakeCombinations({{"Odd", 0, entries}});
            // The moment factor is written by the same rule as the case factors, so it gets the
            // odd value too.
            Combs.SetFloatValue(CombCol::MomentFactor, 0, c.Factor);
            const std::string line = Lines(kind)[3];
            EXPECT_EQ(line.substr(0, line.find(' ')), c.Written);
            RoundTrip(kind);
            ASSERT_EQ(Model->NLCOMBS, 1);
            EXPECT_EQ(Entries(1), entries);
            EXPECT_EQ(Combs.GetFloatValue(CombCol::MomentFactor, 0), c.Factor);
        }
    }
}

TEST_F(LoadFactorFiles, CombinationsWithoutAPositiveFactorForTheModelAreNotCreated) {
    MakeDeadLiveWind();
    // The model has DL, LL and WN cases. The first line has no factor at all. The second has -1
    // for LL, which is not positive, and 2.0 for EQ, which no case has. Only the third gives a
    // case a positive factor, 1.6 for case 2.
    const std::string lrfd = "c\r\nh\r\n3\r\n"
                             "0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 Zero\r\n"
                             "0 -1 2.0 0 0 0 0 0 0 0 0 0 0 1 1 Seismic only\r\n"
                             "0 1.6 0 0 0 0 0 0 0 0 0 0 0 1 1 Live\r\n";
    const std::vector<TFileCombination> read = Parse(K::LRFD, lrfd);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, "Live");
    EXPECT_EQ(read[0].Entries, (std::vector<TCombFactorRow>{{2, 1.6}}));
}

TEST_F(LoadFactorFiles, LoadCombinationFileColumnsBeyondTheModelsCasesAreIgnored) {
    // The count line announces four factor columns, whatever the model holds. With six cases,
    // cases 5 and 6 get no entry.
    const std::string file = "c\r\nh\r\n1  4\r\n1 2 3 4 0.8 0.7 Four\r\n";
    MakeCases(6);
    std::vector<TFileCombination> read = Parse(K::Comb, file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Entries, (std::vector<TCombFactorRow>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(read[0].MomentFactor, 0.8);
    EXPECT_EQ(read[0].ShearFactor, 0.7);
    MakeCases(3);
    // With three cases the fourth column is still read and then discarded. If it were left in
    // place, its 4 would be taken for the moment factor instead of 0.8.
    read = Parse(K::Comb, file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Entries, (std::vector<TCombFactorRow>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(read[0].MomentFactor, 0.8);
}

TEST_F(LoadFactorFiles, NumbersMayRunOverLinesAndMissingOnesReadAsZero) {
    MakeCases(2);
    // The first combination spreads its factors over two lines; the second
    // ends with the file; the count promises a third that is not there.
    const std::vector<TFileCombination> read =
        Parse(K::Comb, "c\r\nh\r\n3\t2\r\n1.5\r\n  0\t0.9 1 Split\r\n0 2.25");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name, "Split");
    EXPECT_EQ(read[0].Entries, (std::vector<TCombFactorRow>{{1, 1.5}}));
    EXPECT_EQ(read[0].MomentFactor, 0.9);
    EXPECT_EQ(read[1].Name, "");
    EXPECT_EQ(read[1].Entries, (std::vector<TCombFactorRow>{{2, 2.25}}));
    // The file ends after 2.25, so this factor reads as 0, not as the default of 1 that a new
    // combination gets.
    EXPECT_EQ(read[1].MomentFactor, 0.0);
}

TEST_F(LoadFactorFiles, BadFilesAreRefusedNamingTheLine) {
    MakeCases(1);
    struct TCase {
        const char* What;
        std::string Text;
        std::string Message;
    };
    const TCase cases[] = {
        {"comma decimal", "c\r\nh\r\n1  1\r\n1,5 1 1 A\r\n",
         "Line 4 of the file: '1,5' is not a valid floating point value"},
        {"bad count", "c\r\nh\r\nx  1\r\n", "Line 3 of the file: 'x' is not a valid integer value"},
        {"bad Rff", "c\r\nh\r\n2  1\r\n1 1 1 A\r\n1 1 one B\r\n",
         "Line 5 of the file: 'one' is not a valid floating point value"},
        {"too long", "c\r\nh\r\n1  1\r\n" + std::string(70, '1') + " 1 1 A\r\n",
         "Line 4 of the file: '" + std::string(64, '1') + "...' is too long for a number"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Message([&] { Parse(K::Comb, c.Text); }), c.Message) << c.What;
}

TEST_F(LoadFactorFiles, MoreCombinationsThanTheTableHoldsAreRefused) {
    MakeCases(1);
    std::string file = "c\r\nh\r\n250  1\r\n";
    for (int k = 1; k <= 250; ++k)
        file += "1.0000 1.0000 1.0000 C" + std::to_string(k) + "\r\n";
    EXPECT_EQ(Message([&] { Parse(K::Comb, file); }),
              "Line 204 of the file: more than 200 load combinations cannot be defined");
    // A huge count of a short file reads what is there.
    EXPECT_EQ(Parse(K::Comb, "c\r\nh\r\n2000000000  1\r\n1 1 1 A\r\n").size(), 1u);
}

TEST_F(LoadFactorFiles, AModelWithoutLoadCasesGetsNoCombinations) {
    // Without cases no factor can become an entry, so even well-formed lines with positive factors
    // produce nothing, and no error is raised.
    MakeCases(0);
    EXPECT_TRUE(Parse(K::LRFD, "c\r\nh\r\n1\r\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 A\r\n").empty());
    EXPECT_TRUE(Parse(K::Comb, "c\r\nh\r\n1  1\r\n1 1 1 A\r\n").empty());
}

TEST_F(LoadFactorFiles, ReplacingGivesNewRowsTheTableDefaults) {
    MakeCases(2);
    MakeCombinations({{"Old", 1, {{1, 1.0}}}, {"Old 2", 1, {{2, 1.0}}}});
    // The old row holds 111 here and run flag 1. Both must be gone afterwards, which shows that
    // the new row does not inherit from the one at the same position.
    Combs.SetIntValue(CombCol::PrintingCode, 0, 111);
    ReplaceLoadCombinations(Combs, *Model, {{"New", 0.9, 0.8, {{2, 1.4}}}});
    EXPECT_EQ(Model->NLCOMBS, 1);
    EXPECT_EQ(Combs.RowCount(), 1);
    EXPECT_EQ(Name(1), "New");
    EXPECT_EQ(RunFlag(1), 0);
    EXPECT_EQ(Combs.GetIntValue(CombCol::PrintingCode, 0), 1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::Status, 0), 0);
    EXPECT_EQ(Entries(1), (TCombEntries{{2, 1.4}}));
    // The nested table is sized to the entries of the new combination, one row here.
    EXPECT_EQ(Combs.GetDataValue(CombCol::Cases, 0)->RowCount(), 1);
}

} // namespace

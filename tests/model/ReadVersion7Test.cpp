#include "OlderFileSupport.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

const char* const kFixture = "model/fixtures/Version7Bent.tvd";

// A 3-D file of version 7 with p- and y-multipliers and distributed loads:
// two piles naming the second of two sets, of which the first is empty. Its
// options (K2DFLEX), the multipliers of each pile and the points of the second
// set are given.
TLines Piles3D(const std::string& Tag, int K2DFLEX, const TLines& Multipliers,
               const TLines& Points) {
    TLines lines = {"Two piles, version 7",
                    Tag + " 1 0 0 1 2 0 0 0 0 3 " + std::to_string(K2DFLEX) + " 0",
                    "1 1 1",
                    "100 100 0.0001 0.0001 1 1",
                    "0 0 0 0 0 0",
                    "2",
                    "1 0 1 0 0 0 2 0 -24 0 0 90 0 0",
                    "1 0 1 0 0 0 2 0 24 0 0 90 0 0",
                    "1",
                    "1 1 100 600 29000000 1",
                    "0 600 24 36.91 2549.7 2000 3 4 0",
                    "1 0 0",
                    "0",
                    "0 1 0 600 0"};
    lines.insert(lines.end(), Multipliers.begin(), Multipliers.end());
    lines.push_back("1");
    lines.push_back("2");
    lines.push_back("0 0");
    lines.push_back("1 " + std::to_string(Points.size()));
    lines.insert(lines.end(), Points.begin(), Points.end());
    return lines;
}

TLines Points(int count) {
    TLines points;
    for (int i = 0; i < count; ++i)
        points.push_back(std::to_string(i * 10) + " " + std::to_string(i) + " " +
                         std::to_string(-i));
    return points;
}

class ReadVersion7 : public ::testing::Test, public TOlderFileTest {
protected:
    std::unique_ptr<TGroupData> Read(const TLines& Lines) {
        return TOlderFileTest::Read(Lines, ReadVersion7Body);
    }
    TMainTables& T = MainTables();
};

TEST_F(ReadVersion7, BodyIsReadIntoTheOlderTables) {
    auto m = Read(FileLines(FixturePath(kFixture)));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(m->FileReadCompletely);
    // p-y curves mixed with the generated ones.
    EXPECT_EQ(m->MIXPY, 1);
    EXPECT_EQ(m->KLP, 0);
    EXPECT_EQ(T.LSRData1->RowCount(), 1);
    EXPECT_EQ(m->K2DFLEX, 0);
    EXPECT_EQ(m->CapFactor, 1.0);
    EXPECT_EQ(m->CapD, 36);
    EXPECT_EQ(m->FV1, 100000);
    ASSERT_EQ(T.PileGroups->RowCount(), 2);
    EXPECT_EQ(T.PileGroups->GetDataValue(0, 1)->GetFloatValue(0, 1), 600);
    EXPECT_EQ(T.PileGroups->GetIntValue(1, 1), 2);
    EXPECT_EQ(T.PileGroups->GetFloatValue(8, 1), 0.7);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(1, 1), 36);
    EXPECT_EQ(T.PileTypes->GetDataValue(0, 0)->GetFloatValue(4, 0), 2549.7);
    EXPECT_EQ(T.SoilStrength->GetFloatValue(1, 1), 10);
    EXPECT_EQ(m->IGP, 1);
    EXPECT_EQ(T.PYDepths->GetFloatValue(0, 0), 120);
    EXPECT_EQ(m->ALRF, 1.0);
    // The options show the columns they use.
    EXPECT_FALSE(T.PileGroups->Columns(7).Visible());
    EXPECT_TRUE(T.PileGroups->Columns(8).Visible());
    EXPECT_FALSE(T.PileSection->Columns(8).Visible());
}

// Line breaks carry no meaning in a file of version 7.
TEST_F(ReadVersion7, OneValuePerLineReadsTheSame) {
    const TLines lines = FileLines(FixturePath(kFixture));
    TLines spread = {lines[0]};
    for (size_t i = 1; i < lines.size(); ++i)
        for (const std::string& word : Words(lines[i]))
            spread.push_back(word);
    const std::string path = Path("spread.tvd");
    WriteFileLines(path, spread);
    auto m = TGroupData::CreateFromFile(path, 6);
    EXPECT_TRUE(Messages.Texts().empty());
    m->FileName = Path("saved.tv12d");
    m->Save();
    EXPECT_EQ(ReadFileBytes(m->FileName),
              ReadFileBytes(FixturePath("model/fixtures/Version7Bent.tv12d")));
}

TEST_F(ReadVersion7, WithoutDistributedLoadsASubGroupCarriesNone) {
    TLines lines = FileLines(FixturePath(kFixture));
    lines[2] = "1 1 0";
    lines.erase(lines.begin() + 7, lines.begin() + 9);
    auto m = Read(lines);
    EXPECT_TRUE(m->FileReadCompletely);
    EXPECT_EQ(m->IW, 0);
    EXPECT_EQ(T.PileGroups->GetIntValue(2, 1), 2);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(1, 1), 36);
    EXPECT_EQ(m->ALRF, 1.0);
}

// The first releases of version 7 stored the multipliers of a 3-D pile in Y
// only; those in Z repeat them.
TEST_F(ReadVersion7, MultipliersInZCameWithRelease3) {
    struct TCase {
        const char* Tag;
        TLines Multipliers;
        double ZMultipliers[2];
    };
    const TCase cases[] = {
        {"TORVI7.0.2", {"0.8 0.9", "0.7 0.6"}, {0.7, 0.6}},
        {"TORVI7.0.3", {"0.8 0.9 0.5 0.4", "0.7 0.6 0.3 0.2"}, {0.3, 0.2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        auto m = Read(Piles3D(c.Tag, 1, c.Multipliers, Points(2)));
        EXPECT_TRUE(m->FileReadCompletely);
        EXPECT_EQ(T.PileGroups3D->GetFloatValue(8, 1), 0.7);
        EXPECT_EQ(T.PileGroups3D->GetFloatValue(10, 1), c.ZMultipliers[0]);
        EXPECT_EQ(T.PileGroups3D->GetFloatValue(11, 1), c.ZMultipliers[1]);
        EXPECT_EQ(m->ALRF, 1.0);
    }
}

// A 3-D section's second axis follows the first unless K2DFLEX is 1.
TEST_F(ReadVersion7, SectionsOf3DFilesWithoutBiaxialBending) {
    const TLines multipliers = {"1 1 1 1", "1 1 1 1"};
    for (int k2dflex : {0, 1}) {
        SCOPED_TRACE(k2dflex);
        auto m = Read(Piles3D("TORVI7.0.24", k2dflex, multipliers, Points(2)));
        EXPECT_TRUE(m->FileReadCompletely);
        const TGridTable& section = *T.PileTypes->GetDataValue(0, 0);
        EXPECT_EQ(section.GetFloatValue(5, 0), k2dflex == 0 ? 2549.7 : 2000);
        EXPECT_EQ(section.GetIntValue(6, 0), 3);
        EXPECT_EQ(section.GetIntValue(7, 0), k2dflex == 0 ? 3 : 4);
    }
}

TEST_F(ReadVersion7, DistributedLoadSetKeepsItsFirstTenPoints) {
    auto m = Read(Piles3D("TORVI7.0.24", 1, {"1 1 1 1", "1 1 1 1"}, Points(12)));
    EXPECT_TRUE(m->FileReadCompletely);
    ASSERT_EQ(T.DLSetData->RowCount(), 2);
    EXPECT_EQ(T.DLSetData->GetDataValue(0, 0)->RowCount(), 0);
    const TGridTable& loads = *T.DLSetData->GetDataValue(0, 1);
    ASSERT_EQ(loads.RowCount(), 10);
    EXPECT_EQ(loads.GetFloatValue(0, 9), 90);
    EXPECT_EQ(loads.GetFloatValue(2, 9), -9);
}

// The piles name the second of two sets whose first is empty: the sets made
// of it are the first two of the current model, and the piles name those.
TEST_F(ReadVersion7, SetNumbersAgreeWhereAnEmptySetComesFirst) {
    const std::string path = Path("piles.tvd");
    WriteFileLines(path, Piles3D("TORVI7.0.24", 1, {"1 1 1 1", "1 1 1 1"}, Points(3)));
    auto m = TGroupData::CreateFromFile(path, 6);
    EXPECT_TRUE(Messages.Texts().empty());
    ASSERT_EQ(m->NDLSETS, 2);
    EXPECT_EQ(T.DistLoadDataSet->GetDataValue(0, 0)->GetFloatValue(1, 2), 2);
    EXPECT_EQ(T.DistLoadDataSet->GetDataValue(0, 1)->GetFloatValue(1, 2), -2);
    const TGridTable& rows = *T.LoadCases->GetDataValue(20, 0);
    ASSERT_EQ(rows.RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(rows.GetStringValue(2, row), std::to_string(row + 1));
        EXPECT_EQ(rows.GetIntValue(5, row), 1);
        EXPECT_EQ(rows.GetIntValue(7, row), 2);
    }
}

TEST_F(ReadVersion7, ATagOfAnotherReleaseIsRefused) {
    TLines lines = FileLines(FixturePath(kFixture));
    lines[1].replace(0, 11, "TORVI7.0.25");
    auto m = Read(lines);
    EXPECT_EQ(Messages.Texts(), TLines{"Version (TORVI7.0.25) in input file is not recognized"});
    EXPECT_FALSE(m->FileReadCompletely);
    EXPECT_EQ(T.PileGroups->RowCount(), 0);
}

TEST_F(ReadVersion7, AFileThatEndsEarlyKeepsWhatWasRead) {
    TLines lines = FileLines(FixturePath(kFixture));
    lines.resize(10);
    auto m = Read(lines);
    EXPECT_EQ(Messages.Texts(), TLines{"This file either invalid or incomplete."});
    EXPECT_FALSE(m->FileReadCompletely);
    EXPECT_EQ(T.PileGroups->RowCount(), 2);
    EXPECT_EQ(m->CapL, 120);

    lines = FileLines(FixturePath(kFixture));
    lines[6] = "x";
    m = Read(lines);
    EXPECT_EQ(Messages.Texts(),
              TLines{"Error on Line 7 Item 1\rAn integer was expected but not found."});
    EXPECT_EQ(m->CapW, 96);
}

// The acceptance: the file's solution controls and loads become one load
// case, with the generated foundation-stiffness factors of KEAP 1.
TEST_F(ReadVersion7, Version7FileOpensAsTheCurrentFile) {
    const std::string saved = SavedAsCurrent(kFixture, 6);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(saved, ReadFileBytes(FixturePath("model/fixtures/Version7Bent.tv12d")));
    ASSERT_EQ(T.LoadCases->RowCount(), 1);
    EXPECT_EQ(T.LoadCases->GetStringValue(11, 0), "Load Case 1");
    const TGridTable& factors = *T.LoadCases->GetDataValue(21, 0);
    const double expected[] = {0.1,        0.30102999, 0.47712125, 0.60205999, 0.69897,
                               0.77815125, 0.84509804, 0.90308998, 0.9542425,  1.0};
    ASSERT_EQ(factors.RowCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(factors.GetFloatValue(0, i), expected[i]) << i;
}

} // namespace

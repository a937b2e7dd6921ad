#include "ModelFileSupport.h"
#include "SectionFileSupport.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TLines = TFileTest::TLines;

// Complete version-12 files: a 3-D model with a flexible cap (every section
// the format has, the set tables, the mesh, springs and rigid sets), and a
// 2-D model in SI units with two-sided moment-curvature curves.
const char* const kFixtures[] = {"model/fixtures/FlexibleCap3D.tv12d",
                                 "model/fixtures/Bent2DSI.tv12d"};

class InputFileRoundTrip : public ::testing::Test, public TFileTest {};

TEST_F(InputFileRoundTrip, CompleteFilesSaveBackByteForByte) {
    for (const char* fixture : kFixtures) {
        SCOPED_TRACE(fixture);
        auto model = TGroupData::CreateFromFile(FixturePath(fixture), 1);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_FALSE(Services.DataChanged());
        EXPECT_TRUE(model->Version12);
        EXPECT_TRUE(model->KodeNpile && model->KodeNprop && model->KodeNsoil);
        model->FileName = Path("saved.tv12d");
        model->Save();
        EXPECT_EQ(ReadFileBytes(model->FileName), ReadFileBytes(FixturePath(fixture)));
    }
}

TEST_F(InputFileRoundTrip, FlexibleCapModelIsReadWhole) {
    auto model = TGroupData::CreateFromFile(FixturePath(kFixtures[0]), 1);
    TMainTables& t = MainTables();
    EXPECT_EQ(model->FLEXCAP, 1);
    EXPECT_EQ(model->NNODESC, 4);
    EXPECT_EQ(model->NRIGID, 1);
    EXPECT_TRUE(model->KodeNnodes && model->KodeNplate && model->KodeNbeams && model->KodeNpltpr &&
                model->KodeNSPRNODE && model->KodeNSPRPLATE && model->KodeNSPRBEAM &&
                model->KodeNRIGID);
    EXPECT_EQ(Services.ntlinks(), 1);
    EXPECT_EQ(t.RigidSet->GetDataValue(1, 0)->GetStringValue(0, 1), "CORNERS");
    EXPECT_EQ(t.NewerSoilLayer->GetIntValue(0, 2), 11);
    // The two-sided form of the user's one-sided moment-curvature set.
    EXPECT_EQ(t.NonLinearEI4->GetDataValue(0, 0)->GetDataValue(1, 0)->RowCount(), 5);
    const auto& calls = Services.Calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "InitFEM"), calls.end());

    auto bent = TGroupData::CreateFromFile(FixturePath(kFixtures[1]), 1);
    EXPECT_TRUE(bent->SIUnits());
    EXPECT_EQ(t.PileGroup3D->RowCount(), t.PileGroup3D->MinRows());
    EXPECT_EQ(t.NodeCoordinates->RowCount(), t.NodeCoordinates->MinRows());
}

TEST_F(InputFileRoundTrip, FlexibleCapFileMayEndWithoutItsClosingLine) {
    TLines lines = FileLines(FixturePath(kFixtures[0]));
    lines.erase(std::find(lines.begin(), lines.end(), "* Rigid Sets Data"), lines.end());
    auto model = Open(lines);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_EQ(model->NSPRBEAM, 1);
    EXPECT_EQ(model->NRIGID, 0);
    EXPECT_EQ(Services.ntlinks(), 0);
}

// A file cut off opens with what was read, tells why once, and is marked
// changed so that closing asks before the rest is lost.
TEST_F(InputFileRoundTrip, AFileCutOffOpensWithWhatWasReadMarkedChanged) {
    TLines lines = FileLines(FixturePath(kFixtures[0]));
    lines.erase(std::find(lines.begin(), lines.end(), "* Soil Layers") + 3, lines.end());
    auto model = Open(lines);
    EXPECT_EQ(Messages.Texts(), TLines{"This file either invalid or incomplete."});
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(model->NSECTPR, 2);
    EXPECT_EQ(MainTables().Sections->GetStringValue(2, 1), "Drilled shaft 36 in");
    EXPECT_EQ(MainTables().NodeCoordinates->RowCount(), 1);
    EXPECT_EQ(MainTables().PIleSets2->GetStringValue(0, 0), "ALL");
}

TEST_F(InputFileRoundTrip, ARowNumberThatNamesNoRowIsReportedAfterReading) {
    TLines lines = FileLines(FixturePath(kFixtures[0]));
    auto segment = std::find(lines.begin(), lines.end(), "20 60 2  ");
    ASSERT_NE(segment, lines.end());
    *segment = "20 60 3  ";
    auto model = Open(lines);
    EXPECT_EQ(Messages.Texts(),
              TLines{"The input file holds invalid data: pile property type 1, pile section 2 "
                     "names the cross section 3, which does not exist (1 to 2)."});
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(model->NNODESC, 4); // nothing after the number was lost
    EXPECT_EQ(model->NRIGID, 1);
}

} // namespace

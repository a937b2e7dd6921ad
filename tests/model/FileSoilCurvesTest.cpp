/*
 * Checks the soil and curve sections of the input file one at a time. A test fills the tables,
 * compares the lines of one Write function with the expected text, then calls ResetTables and
 * passes lines to the matching Read function, so that the values found afterwards come from the
 * file. Curves lie in nested tables (set or section, then load or depth, then points), and the
 * file gives a count before the rows of each level.
 */
#include "SectionFileSupport.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

class FileSoilCurves : public ::testing::Test {
protected:
    TSectionFixture f;
    TMainTables& t = f.Tables();
};

TEST_F(FileSoilCurves, SoilLayersStoreTheOlderSoilCodes) {
    TGroupData& m = f.Model();
    m.KodeNsoil = true;
    TGridTable& layers = *t.NewerSoilLayer;
    layers.SetRowCount(2);
    layers.SetIntValue(0, 0, 7); // Sand (Reese), code 4 in the file
    layers.SetIntValue(0, 1, 18);
    layers.SetFloatValue(2, 0, 10);
    layers.SetFloatValue(2, 1, 25.5);
    TGridTable& sand = *layers.GetDataValue(3, 0);
    ASSERT_EQ(sand.RowCount(), 2);
    ASSERT_EQ(sand.ColCount(), 18);
    sand.SetFloatValue(0, 0, 0.0347);
    sand.SetIntValue(7, 1, 3);
    sand.SetFloatValue(17, 1, 1.5);
    const TLines lines = f.Written(WriteSoilLayers);
    // One line for the number of layers, then five per layer: row number from 0 with the soil
    // code, the two depths, the size of the property table, and its two rows. Code 7 is stored as
    // 4 and code 18 as 5.
    ASSERT_EQ(lines.size(), 1u + 2 * 5);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "0 4  ");
    EXPECT_EQ(lines[2], "0 10  ");
    EXPECT_EQ(lines[3], "2 18 ");
    EXPECT_EQ(lines[4], "0.0347 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0  ");
    EXPECT_EQ(lines[5], "0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 0 0 1.5  ");
    EXPECT_EQ(lines[6], "1 5  ");
    // Both fields are left at the values of the last layer written: stored code 5 and 18 property
    // columns.
    EXPECT_EQ(m.OLDSOILTYPE, 5);
    EXPECT_EQ(m.NVARSOIL, 18);

    // The reference layers is used again after the reset, so ResetTables has to keep the outer
    // tables in place. Nested tables are fetched anew from their row.
    f.ResetTables();
    TLines file = lines;
    file.push_back("* Generated LD curves");
    EXPECT_EQ(f.Read(ReadSoilLayers, file), TLines{"* Generated LD curves"});
    EXPECT_EQ(m.NSOILLY, 2);
    EXPECT_EQ(layers.GetIntValue(0, 0), 7);
    EXPECT_EQ(layers.GetIntValue(0, 1), 18);
    EXPECT_EQ(m.SOILTYPE, 5);
    EXPECT_EQ(m.NEWSOILTYPE, 18);
    // Column 1 of the second layer was never set; it comes back as 10, which is column 2 of the
    // layer above, so the layers join without a gap.
    EXPECT_EQ(layers.GetFloatValue(1, 1), 10.0);
    EXPECT_EQ(layers.GetDataValue(3, 0)->GetFloatValue(0, 0), 0.0347);
    EXPECT_EQ(layers.GetDataValue(3, 0)->GetIntValue(7, 1), 3);
    EXPECT_EQ(f.Written(WriteSoilLayers), lines);
}

TEST_F(FileSoilCurves, SoilLayersAreNotWrittenBeforeAnyIsEntered) {
    f.Model().KodeNsoil = false;
    EXPECT_EQ(f.Written(WriteSoilLayers), TLines{"0"});
}

TEST_F(FileSoilCurves, InvalidSoilLayerDataIsReported) {
    // In turn: a soil code of 19, a property table of 19 columns where the layer has 18, and one
    // of 3 rows where it has 2.
    const TLines cases[] = {
        {"1", "0 19  ", "0 10  ", "2 18 "},
        {"1", "0 4  ", "0 10  ", "2 19 ", "0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0  "},
        {"1", "0 4  ", "0 10  ", "3 18 "},
    };
    for (const TLines& file : cases) {
        // The cases differ in the code line and the size line, so these two together identify the
        // failing one.
        SCOPED_TRACE(file[1] + file[3]);
        EXPECT_THROW(f.Read(ReadSoilLayers, file), EInOutError);
    }
}

TEST_F(FileSoilCurves, PrintingDepthsOfPyCurves) {
    TGridTable& depths = *t.PYDepth2;
    depths.SetRowCount(2);
    depths.SetIntValue(0, 0, 3);
    depths.SetFloatValue(1, 0, 12.5);
    TGridTable& displacements = *depths.GetDataValue(2, 0);
    displacements.SetRowCount(3);
    displacements.SetFloatValue(0, 1, 0.5);
    depths.GetDataValue(2, 1)->SetRowCount(2); // all 0: not stored
    const TLines lines = f.Written(WritePrintPyCurves);
    // The displacements of a depth share one line after their count. The second depth has only
    // zeros, so its count is written as 0 with no line after it, and it reads back with no rows
    // instead of two.
    const TLines expected = {"2", "3 12.5  ", "3", "0 0.5 0  ", "1 0  ", "0"};
    EXPECT_EQ(lines, expected);

    f.ResetTables();
    TLines file = lines;
    file.push_back("* Generated LD curves");
    EXPECT_EQ(f.Read(ReadPrintPyCurves, file), TLines{"* Generated LD curves"});
    EXPECT_EQ(depths.GetDataValue(2, 0)->GetFloatValue(0, 1), 0.5);
    EXPECT_EQ(depths.GetDataValue(2, 1)->RowCount(), 0);
}

TEST_F(FileSoilCurves, UserCurveSetsWriteTheSecondColumnFirst) {
    TGridTable& py = *t.LSRData1;
    py.SetRowCount(1);
    TGridTable& pyDepths = *py.GetDataValue(0, 0);
    pyDepths.SetRowCount(1);
    pyDepths.SetFloatValue(0, 0, 4);
    TGridTable& pyCurve = *pyDepths.GetDataValue(1, 0);
    pyCurve.SetRowCount(2);
    pyCurve.SetFloatValue(0, 1, 0.1); // y
    pyCurve.SetFloatValue(1, 1, 250); // p
    // Columns 0 and 1 swap places in the file: y = 0.1 and p = 250 give "250 0.1". The set number
    // before the depth count starts at 0, hence "0 1".
    const TLines pyLines = {"1", "0 1", "4", "2", "0 0  ", "250 0.1  "};
    EXPECT_EQ(f.Written(WriteUserPyCurves), pyLines);

    TGridTable& ld = *t.LDSetData1;
    ld.SetRowCount(2);
    TGridTable& ldCurve = *ld.GetDataValue(0, 1);
    ldCurve.SetRowCount(3);
    ldCurve.SetFloatValue(0, 2, 0.02);
    ldCurve.SetFloatValue(1, 2, -5000);
    const TLines ldLines = f.Written(WriteUserLDCurves);
    ASSERT_EQ(ldLines.size(), 1u + 4 + 4);
    EXPECT_EQ(ldLines[5], "1 3");
    EXPECT_EQ(ldLines[8], "-5000 0.02  ");

    f.ResetTables();
    f.Read(ReadUserPyCurves, pyLines);
    EXPECT_EQ(py.GetDataValue(0, 0)->GetDataValue(1, 0)->GetFloatValue(1, 1), 250.0);
    EXPECT_EQ(py.GetDataValue(0, 0)->GetDataValue(1, 0)->GetFloatValue(0, 1), 0.1);
    f.Read(ReadUserLDCurves, ldLines);
    EXPECT_EQ(ld.GetDataValue(0, 1)->GetFloatValue(1, 2), -5000.0);
}

TEST_F(FileSoilCurves, GeneratedCurvesHoldOneDirectionPerSectionIn2D) {
    TGroupData& m = f.Model();
    m.NSECTPR = 1;
    m.KSYMEI = 0;
    for (int dims : {2, 3}) {
        SCOPED_TRACE(dims);
        m.K2D3D = dims;
        TGridTable& curves = *t.NonLinearEI2;
        curves.SetRowCount(1);
        TGridTable& loads = *curves.GetDataValue(0, 0);
        loads.SetRowCount(1);
        loads.SetFloatValue(0, 0, -100);
        loads.SetFloatValue(1, 0, 5e6);
        loads.GetDataValue(2, 0)->SetRowCount(2);
        loads.GetDataValue(2, 0)->SetFloatValue(1, 1, 0.00025);
        const TLines lines = f.Written(WriteGeneratedMCCurves);
        // Section 1 with one load, the load's columns 0 and 1 on separate lines, then load 1 with
        // two points. Unlike the p-y curves, the points keep the column order of the table. In 3D
        // a second direction follows, here with zeros because nothing was entered for it.
        const TLines one = {"1 1", "-100", "5000000", "1 2", "0 0  ", "0 0.00025  "};
        TLines expected = {"1"};
        expected.insert(expected.end(), one.begin(), one.end());
        if (dims == 3)
            expected.insert(expected.end(), {"1 1", "0", "0", "1 1", "0 0  "});
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(t.NonLinearEI3_EP->RowCount(), 1);

        f.ResetTables();
        f.Read(ReadGeneratedMCCurves, lines);
        EXPECT_EQ(t.NonLinearEI2->GetDataValue(0, 0)->GetFloatValue(1, 0), 5e6);
        EXPECT_EQ(t.NonLinearEI2_EP->RowCount(), 1);
        EXPECT_EQ(f.Written(WriteGeneratedMCCurves), lines);
    }
}

TEST_F(FileSoilCurves, ElastoPlasticCurvesCarryTheYieldIndexes) {
    TGroupData& m = f.Model();
    m.NSECTPR = 1;
    m.K2D3D = 2;
    struct TCase {
        int Symmetric;
        TLines Values;
    };
    const TCase cases[] = {{0, {"-100", "5000000", "7"}}, {1, {"-100", "5000000", "0", "7", "4"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Symmetric);
        m.KSYMEI = c.Symmetric;
        // KSYMEI selects the table as well as its layout. At 0 the index 7 is in column 2; at 1
        // another value comes first, so the 7 moves to column 3 and a second index, 4, follows in
        // column 4. The columns are written in order, one to a line.
        TGridTable& curves = c.Symmetric ? *t.NonLinearEI3_EP : *t.NonLinearEI2_EP;
        curves.SetRowCount(1);
        TGridTable& loads = *curves.GetDataValue(0, 0);
        loads.SetRowCount(1);
        loads.SetFloatValue(0, 0, -100);
        loads.SetFloatValue(1, 0, 5e6);
        loads.SetIntValue(c.Symmetric ? 3 : 2, 0, 7);
        if (c.Symmetric) {
            loads.SetFloatValue(2, 0, 0);
            loads.SetIntValue(4, 0, 4);
        }
        TLines expected = {"1", "1 1"};
        expected.insert(expected.end(), c.Values.begin(), c.Values.end());
        expected.insert(expected.end(), {"1 1", "0 0  "});
        EXPECT_EQ(f.Written(WriteGeneratedEPCurves), expected);

        f.ResetTables();
        f.Read(ReadGeneratedEPCurves, expected);
        EXPECT_EQ(curves.GetDataValue(0, 0)->GetIntValue(c.Symmetric ? 3 : 2, 0), 7);
    }
}

TEST_F(FileSoilCurves, UserMomentCurvatureSetsNumberFromOne) {
    TGroupData& m = f.Model();
    m.KSYMEI = 1;
    m.NEISETS = 1;
    TGridTable& sets = *t.NonLinearEI4;
    sets.SetRowCount(1);
    TGridTable& loads = *sets.GetDataValue(0, 0);
    loads.SetRowCount(2);
    loads.SetFloatValue(0, 1, 300);
    const TLines lines = f.Written(WriteUserMCCurves);
    // Set 1 with two loads, then for each load its value, its number with the point count, and the
    // points: "300" is followed by "2 1" and one point.
    const TLines expected = {"1", "1 2", "0", "1 1", "0 0  ", "300", "2 1", "0 0  "};
    EXPECT_EQ(lines, expected);
    f.ResetTables();
    f.Read(ReadUserMCCurves, lines);
    EXPECT_EQ(m.NEISETS, 1);
    EXPECT_EQ(sets.GetDataValue(0, 0)->GetFloatValue(0, 1), 300.0);

    // The table still has its row; the count in the model alone makes the section empty.
    m.NEISETS = 0;
    EXPECT_EQ(f.Written(WriteUserMCCurves), TLines{"0"});
}

TEST_F(FileSoilCurves, ReductionFactorsAndTheSoilResponse) {
    TGridTable& sets = *t.RedLatDepthSet;
    sets.SetRowCount(1);
    sets.GetDataValue(0, 0)->SetFloatValue(1, 0, 0.6);
    // The last 1 was not entered: it is what column 2 of a new row holds.
    EXPECT_EQ(f.Written(WriteReductionFactorsAlongDepth), (TLines{"1", "1 1", "0 0.6 1  "}));

    TGroupData& m = f.Model();
    m.NodeSoilR = 40;
    m.KodeLatR = 1;
    m.KodeAxiR = 0;
    t.LateralResponseDisp->SetRowCount(2);
    t.LateralResponseDisp->SetFloatValue(0, 1, 0.25);
    const TLines lines = f.Written(WriteSoilResponseInformation);
    // KodeLatR is 1 and KodeAxiR 0, so the lateral displacements follow, count first, and nothing
    // comes after them.
    EXPECT_EQ(lines, (TLines{" 40 1 0", "2", "0 ", "0.25 "}));
    // Cleared by hand so that the 40 checked below must come from the file.
    m.NodeSoilR = 0;
    f.ResetTables();
    f.Read(ReadSoilResponseInformation, lines);
    EXPECT_EQ(m.NodeSoilR, 40);
    EXPECT_EQ(t.LateralResponseDisp->GetFloatValue(0, 1), 0.25);
}

} // namespace

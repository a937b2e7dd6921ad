/*
 * Checks that SetControlOptionsAllLoads copies a program default into the load case and load
 * combination tables only where its mark is set. The fixture gives both tables a few rows and
 * fills the defaults with known values. Each test reads the text of both tables through Values,
 * makes the call and compares the whole text again. The tables are reached through MainTables(),
 * outside the fixture, so their rows are set up before they are read.
 */
#include "loading/ControlOptions.h"
#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ControlOptionsCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // Cases and Combs are bound while the fixture is constructed, before this call runs, so
        // they stay usable only if Create keeps the same table objects.
        Model = TGroupData::Create();
        Cases.SetRowCount(3);
        Combs.SetRowCount(2);
        // Apart from the three options set to 1, no two defaults are equal, so a value taken from
        // the wrong default shows in the text.
        Defaults.DefNumProcs = 4;
        Defaults.DefMAXFD = 150;
        Defaults.DefMAXIT = 160;
        Defaults.DefTOLFD = 0.002;
        Defaults.DefTOLP = 0.003;
        Defaults.DefTOLPSI = 0.00004;
        Defaults.DefDELTAT = 0.5;
        Defaults.DefDELTATMIN = 0.125;
        Defaults.DefConType = 1;
        Defaults.DefTOLFD1 = 0.006;
        Defaults.DefTOLFD1SI = 0.00007;
        Defaults.DefTOLFD2 = 0.008;
        Defaults.DefAxialPiles = 1;
        Defaults.DefAdjustEI = 1;
    }

    std::unique_ptr<TGroupData> Model;
    TGridTable& Cases = *MainTables().LoadCases;
    TGridTable& Combs = *MainTables().LoadComb;
    TProgramSettings Defaults;
};

// The value cells of every row, column by column.
std::vector<std::vector<std::string>> Values(const TGridTable& table) {
    std::vector<std::vector<std::string>> columns(table.ColCount());
    // A nested table column keeps an empty list, so list n still belongs to column n and callers
    // can index by column number.
    for (int column = 0; column < table.ColCount(); ++column)
        if (!table.Columns(column).IsNestedTableColumn())
            for (int row = 0; row < table.RowCount(); ++row)
                columns[column].push_back(table.GetStringValue(column, row));
    return columns;
}

TEST_F(ControlOptionsCopy, NoMarkChangesNothing) {
    const auto cases = Values(Cases);
    const auto combs = Values(Combs);
    SetControlOptionsAllLoads(Cases, Combs, Defaults, TControlOptionMarks(), true);
    EXPECT_EQ(Values(Cases), cases);
    EXPECT_EQ(Values(Combs), combs);
}

struct TMarkCase {
    bool TControlOptionMarks::*Mark;
    int CaseColumn;
    int CombColumn;
    bool SIUnits;
    std::string Written; // the cell's text afterwards
};

// Each mark alone writes its default into its column of every case and every
// combination row, and nothing else.
TEST_F(ControlOptionsCopy, EachMarkWritesOnlyItsOwnColumn) {
    using M = TControlOptionMarks;
    // Two tolerances appear twice because the SI flag selects another default for the same column:
    // DefTOLPB writes 0.003 without it and 0.00004, shown as 4E-5, with it.
    const TMarkCase marks[] = {
        {&M::DefNumProcsB, CaseCol::NumProcs, CombCol::NumProcs, false, "4"},
        {&M::DefMAXFDB, CaseCol::MaxIterGroup, CombCol::MaxIterGroup, false, "150"},
        {&M::DefMAXITB, CaseCol::MaxIterPile, CombCol::MaxIterPile, false, "160"},
        {&M::DefTOLFDB, CaseCol::TolEquilibrium, CombCol::TolEquilibrium, false, "0.002"},
        {&M::DefTOLPB, CaseCol::TolPileDeflection, CombCol::TolPileDeflection, false, "0.003"},
        {&M::DefTOLPB, CaseCol::TolPileDeflection, CombCol::TolPileDeflection, true, "4E-5"},
        {&M::DefDeltaTB, CaseCol::InitialStep, CombCol::InitialStep, false, "0.5"},
        {&M::DefDeltaTMINB, CaseCol::MinimumStep, CombCol::MinimumStep, false, "0.125"},
        {&M::DefConTypeB, CaseCol::ConType, CombCol::ConType, false, "1"},
        {&M::DefTOLFD1B, CaseCol::TolCapDeflection, CombCol::TolCapDeflection, false, "0.006"},
        {&M::DefTOLFD1B, CaseCol::TolCapDeflection, CombCol::TolCapDeflection, true, "7E-5"},
        {&M::DefTOLFD2B, CaseCol::TolCapRotation, CombCol::TolCapRotation, false, "0.008"},
        {&M::DefAxialPilesB, CaseCol::AxialPiles, CombCol::AxialPiles, false, "1"},
        {&M::DefAdjustEIB, CaseCol::AdjustEI, CombCol::AdjustEI, false, "1"},
    };
    for (const TMarkCase& c : marks) {
        SCOPED_TRACE("case column " + std::to_string(c.CaseColumn) + (c.SIUnits ? " SI" : ""));
        // Fresh rows of column defaults.
        Cases.SetRowCount(0);
        // If rows survived from earlier passes, a mark that also rewrote an earlier mark's column
        // with the same value would go unnoticed.
        Cases.SetRowCount(3);
        Combs.SetRowCount(0);
        Combs.SetRowCount(2);
        auto cases = Values(Cases);
        auto combs = Values(Combs);
        TControlOptionMarks only;
        // The .* operator binds less tightly than the dot, so this reads as only.*(c.Mark).
        only.*c.Mark = true;

        SetControlOptionsAllLoads(Cases, Combs, Defaults, only, c.SIUnits);

        // The expected text is the text before the call with one column replaced, so a change in
        // another compared column fails as well.
        for (std::string& cell : cases[c.CaseColumn])
            cell = c.Written;
        for (std::string& cell : combs[c.CombColumn])
            cell = c.Written;
        EXPECT_EQ(Values(Cases), cases);
        EXPECT_EQ(Values(Combs), combs);
    }
}

} // namespace

/*
 * Checks how a cap menu command recaptions a grid and picks its visible columns, and how ending a
 * table's entry turns its row count into the model's counts and flags. Commands are looked up by
 * item name and applied to grids reached through MainTables(). The model is made anew around each
 * test, but the grids are not, so tests that add rows set them back to one before they end.
 */
#include "app/CapTableCommands.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/Column.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CapTables : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // Throws for an unknown item, so a misspelt name fails the test instead of passing on some
    // other command's looks.
    const TCapTableCommand& Command(const std::string& item) {
        for (const TCapTableCommand& command : ::CapTableCommands())
            if (command.Item == item)
                return command;
        throw std::out_of_range(item);
    }
    // Writes one digit per column from column 0 on: "000000111" is a grid of nine columns with
    // only columns 6 to 8 showing.
    std::string VisibleColumns(const TGridTable& table) {
        std::string shown;
        for (int c = 0; c < table.ColCount(); ++c)
            shown += table.Columns(c).Visible() ? '1' : '0';
        return shown;
    }
    TMainTables& Tables = MainTables();
};

TEST_F(CapTables, EachCommandSetsItsCaptionAndColumnsWhichStay) {
    TGridTable& plates = *Tables.PlateConnect;
    SetCapTableLooks(plates, Command("CapPlateOff"));
    EXPECT_EQ(plates.Caption(), "Plate Offsets");
    EXPECT_EQ(VisibleColumns(plates), "000000111");
    // The same grid is set up twice because a command must also hide what the one before it
    // showed: here 6 to 8 go and 0 to 5 return.
    SetCapTableLooks(plates, Command("CapPlateConn"));
    EXPECT_EQ(plates.Caption(), "Plate Connectivity");
    EXPECT_EQ(VisibleColumns(plates), "111111000");

    TGridTable& beams = *Tables.BeamConnect;
    SetCapTableLooks(beams, Command("BeamZones"));
    EXPECT_EQ(beams.Caption(), "End Zones");
    EXPECT_EQ(VisibleColumns(beams), "0000110000");
    SetCapTableLooks(beams, Command("BeamRotation"));
    EXPECT_EQ(VisibleColumns(beams), "0000000001");

    // The node table keeps what it has.
    TGridTable& nodes = *Tables.NodeCoordinates;
    const std::string caption = nodes.Caption();
    SetCapTableLooks(nodes, Command("CapNodeCoord"));
    EXPECT_EQ(nodes.Caption(), caption);
}

TEST_F(CapTables, OneBeamRowCountsOnlyWhenItsNumbersAreAllSet) {
    TGridTable& beams = *Tables.BeamConnect;
    beams.SetRowCount(1);
    for (int c = 0; c < 4; ++c)
        beams.SetIntValue(c, 0, c + 1);
    EXPECT_EQ(BeamCount(beams), 1);
    beams.SetIntValue(3, 0, 0); // node 2 missing
    EXPECT_EQ(BeamCount(beams), 0);
    EndCapTableData(TCapTable::Beams);
    EXPECT_EQ(GroupData->NBEAMS, 0);
    EXPECT_FALSE(GroupData->KodeNbeams);

    // Row 0 still has its zero in column 3, yet with two rows both are counted.
    beams.SetRowCount(2); // whatever their values
    EndCapTableData(TCapTable::Beams);
    EXPECT_EQ(GroupData->NBEAMS, 2);
    EXPECT_TRUE(GroupData->KodeNbeams);
    beams.SetRowCount(1);
}

TEST_F(CapTables, TheCountsOfPlatesSectionsAndLinksAreStored) {
    Tables.PlateConnect->SetRowCount(4);
    EndCapTableData(TCapTable::Plates);
    EXPECT_EQ(GroupData->NPLATES, 4);
    EXPECT_TRUE(GroupData->KodeNplate);

    Tables.PlateSectionProps->SetRowCount(3);
    EndPlateSections();
    EXPECT_EQ(GroupData->NPLATEPR, 3);
    // The section count goes to two places, the model and the cap mesh, and the two must agree.
    EXPECT_EQ(CapModel().Mesh().nmater, 3);
    EXPECT_TRUE(GroupData->KodeNpltpr);

    Tables.RigidSet->SetRowCount(2);
    EndRigidConstraints();
    EXPECT_EQ(GroupData->NRIGID, 2);
    EXPECT_EQ(MainServices().ntlinks(), 2);
    Tables.PlateConnect->SetRowCount(1);
    Tables.PlateSectionProps->SetRowCount(1);
    Tables.RigidSet->SetRowCount(1);
}

} // namespace

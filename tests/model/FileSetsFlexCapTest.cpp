/*
 * Checks how the set tables and the flexible cap model are written to the input file and read
 * back. The fixture fills the tables, Written turns them into lines through WriteSetsAndFlexCap,
 * and those lines, usually after ResetTables, go back through ReadSetsAndFlexCap; f.Read returns
 * the lines left unread. FLEXCAP decides the extent: at 0 the file starts with one set count, at 1
 * with four, and the mesh, spring and rigid set sections follow.
 */
#include "SectionFileSupport.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

class FileSetsFlexCap : public ::testing::Test {
protected:
    // A named set in row 1 of Sets with Members members 1, 2, ...
    void AddSet(TGridTable& Sets, const std::string& Name, int Stored, int Members) {
        // Row 0 keeps the set "ALL", so the named set goes in row 1 and the count in the file
        // becomes 2.
        Sets.SetRowCount(2);
        Sets.SetStringValue(0, 1, Name);
        // Column 1 is written in front of the member count, as in "1 23 "; with 0 there the member
        // numbers are left out of the file.
        Sets.SetIntValue(1, 1, Stored);
        TGridTable& members = *Sets.GetDataValue(2, 1);
        members.SetRowCount(Members);
        for (int row = 0; row < Members; ++row)
            members.SetIntValue(0, row, row + 1);
    }
    // A flexible cap of two nodes, one plate, one beam, one spring of each
    // kind and one rigid set.
    void BuildCap() {
        TGroupData& m = f.Model();
        m.FLEXCAP = 1;
        m.NNODESC = 2;
        t.NodeCoordinates->SetRowCount(2);
        t.NodeCoordinates->SetIntValue(0, 0, 1);
        t.NodeCoordinates->SetFloatValue(1, 0, 15);
        t.NodeCoordinates->SetFloatValue(3, 0, -0.002);
        t.NodeCoordinates->SetIntValue(0, 1, 2);
        m.NPLATES = 1;
        t.PlateConnect->SetRowCount(1);
        t.PlateConnect->SetIntValue(5, 0, 4);
        m.NPLATEPR = 1;
        t.PlateSectionProps->SetRowCount(1);
        t.PlateSectionProps->SetFloatValue(0, 0, 3e6);
        m.NBEAMS = 1;
        t.BeamConnect->SetRowCount(1);
        t.BeamConnect->SetFloatValue(9, 0, 90);
        m.NSPRNODE = m.NSPRPLATE = m.NSPRBEAM = 1;
        // The name in column 0 gets a line of its own, in capitals; column 3 is the third number
        // on the next line, as in "0 0 1500 0 0 0 0 0". Beam springs add column 9 as a ninth
        // number.
        for (TGridTable* springs : {t.NodalConcSprings, t.DistSpringPlates, t.DistSpringBeams}) {
            springs->SetRowCount(1);
            springs->SetStringValue(0, 0, "edge");
            springs->SetFloatValue(3, 0, 1500);
        }
        t.DistSpringBeams->SetIntValue(9, 0, 1);
        m.NRIGID = 1;
        t.RigidSet->SetRowCount(1);
        // Column 0 is the master node and the nested table holds the members: the file line "2 2 "
        // means node 2 with two members.
        t.RigidSet->SetIntValue(0, 0, 2);
        t.RigidSet->GetDataValue(1, 0)->SetRowCount(2);
        t.RigidSet->GetDataValue(1, 0)->SetStringValue(0, 0, "1");
        t.RigidSet->GetDataValue(1, 0)->SetStringValue(0, 1, "EDGE");
    }
    TLines Written() { return f.Written(WriteSetsAndFlexCap); }

    TSectionFixture f;
    // Bound to the tables of f, so f has to be declared first: members are initialised in order of
    // declaration.
    TMainTables& t = f.Tables();
};

TEST_F(FileSetsFlexCap, RigidCapWithTheSetAllOnly) {
    f.Model().FLEXCAP = 0;
    EXPECT_EQ(Written(), TLines{"1 "});
    f.Read(ReadSetsAndFlexCap, {"1 ", "* End of file"});
    EXPECT_EQ(t.PIleSets2->RowCount(), 1);
    EXPECT_EQ(t.PIleSets2->GetStringValue(0, 0), "ALL");
    EXPECT_TRUE(f.Model().FileReadCompletely);
    EXPECT_EQ(f.Services().Calls.back(), "ResetFEM");
}

TEST_F(FileSetsFlexCap, SetMembersTenToALine) {
    f.Model().FLEXCAP = 0;
    AddSet(*t.PIleSets2, "corner", 1, 23);
    const TLines lines = Written();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "2 ");
    EXPECT_EQ(lines[1], "* PileSets Data");
    EXPECT_EQ(lines[2], "2");
    EXPECT_EQ(lines[3], "CORNER");
    EXPECT_EQ(lines[4], "1 23 ");
    EXPECT_EQ(lines[5], "1 2 3 4 5 6 7 8 9 10 ");
    EXPECT_EQ(lines[6], "11 12 13 14 15 16 17 18 19 20 ");
    EXPECT_EQ(lines[7], "21 22 23 ");

    f.ResetTables();
    TLines file = lines;
    file.push_back("* End of file");
    f.Read(ReadSetsAndFlexCap, file);
    ASSERT_EQ(t.PIleSets2->RowCount(), 2);
    EXPECT_EQ(t.PIleSets2->GetStringValue(0, 0), "ALL");
    EXPECT_EQ(t.PIleSets2->GetStringValue(0, 1), "CORNER");
    ASSERT_EQ(t.PIleSets2->GetDataValue(2, 1)->RowCount(), 23);
    EXPECT_EQ(t.PIleSets2->GetDataValue(2, 1)->GetIntValue(0, 22), 23);
}

TEST_F(FileSetsFlexCap, MembersOfASetThatDoesNotStoreThemAreLeftOut) {
    f.Model().FLEXCAP = 0;
    AddSet(*t.PIleSets2, "A", 0, 3);
    const TLines lines = Written();
    EXPECT_EQ(lines, (TLines{"2 ", "* PileSets Data", "2", "A", "0 3 "}));
    f.ResetTables();
    f.Read(ReadSetsAndFlexCap, lines);
    // The count of 3 is still in the file, so reading makes three rows, whose numbers are 0
    // because none were stored.
    ASSERT_EQ(t.PIleSets2->GetDataValue(2, 1)->RowCount(), 3);
    EXPECT_EQ(t.PIleSets2->GetDataValue(2, 1)->GetIntValue(0, 2), 0);
}

TEST_F(FileSetsFlexCap, NamesThatAreNotOneWordAreRefused) {
    f.Model().FLEXCAP = 1;
    for (const char* name : {"", "two words"}) {
        AddSet(*t.NOdeSets2, name, 1, 1);
        EXPECT_THROW(Written(), EInvalidName) << name;
    }
    // A valid name replaces the refused one, so that the exceptions below can come only from the
    // spring and then, once the spring is named "3", from the rigid set member.
    AddSet(*t.NOdeSets2, "N1", 1, 1);
    BuildCap();
    t.DistSpringPlates->SetStringValue(0, 0, "");
    EXPECT_THROW(Written(), EInvalidName);
    t.DistSpringPlates->SetStringValue(0, 0, "3");
    t.RigidSet->GetDataValue(1, 0)->SetStringValue(0, 1, "A B");
    EXPECT_THROW(Written(), EInvalidName);
}

TEST_F(FileSetsFlexCap, FlexibleCapModel) {
    BuildCap();
    AddSet(*t.ElemSets2, "slab", 1, 2);
    const TLines lines = Written();
    // The first line holds the four set counts; the 2 in third place is ElemSets2 with "ALL" and
    // "SLAB". From the nodes on, a section is its header, a count and its rows. Coordinates and
    // properties use a long form with a four-digit exponent and a blank where a minus would stand,
    // so 15 becomes " 1.50000000000000E+0001", while spring values stay short (1500).
    const TLines expected = {
        "1 1 2 1 ",
        "* PlateSets Data",
        "2",
        "SLAB",
        "1 2 ",
        "1 2 ",
        "* Nodes Data",
        "2",
        "1  1.50000000000000E+0001  0.00000000000000E+0000 -2.00000000000000E-0003 ",
        "2  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000 ",
        "* Connectivity Data",
        "1",
        "0 0 0 0 0 4  0.00000000000000E+0000  0.00000000000000E+0000  "
        "0.00000000000000E+0000 ",
        "* Plate Properties Data",
        "1",
        " 3.00000000000000E+0006  0.00000000000000E+0000  0.00000000000000E+0000 1 ",
        "* Beams Data",
        "1",
        "0 0 0 0  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000  "
        "0.00000000000000E+0000  0.00000000000000E+0000  9.00000000000000E+0001 ",
        "* Nodal Springs Data",
        "1",
        "EDGE  ",
        "0 0 1500 0 0 0 0 0  ",
        "* Plate Springs Data",
        "1",
        "EDGE  ",
        "0 0 1500 0 0 0 0 0  ",
        "* Beam Springs Data",
        "1",
        "EDGE  ",
        "0 0 1500 0 0 0 0 0 1  ",
        "* Rigid Sets Data",
        "1",
        "2 2 ",
        "1",
        "EDGE",
    };
    EXPECT_EQ(lines, expected);

    f.ResetTables();
    // Starts from a value the file cannot give, so the 1 expected below shows that reading the
    // single rigid set has replaced it.
    f.Services().Setntlinks(7);
    TLines file = lines;
    file.push_back("* End of file");
    // The closing line after the rigid sets is not read.
    EXPECT_EQ(f.Read(ReadSetsAndFlexCap, file), TLines{"* End of file"});
    TGroupData& m = f.Model();
    EXPECT_EQ(m.NNODESC, 2);
    EXPECT_EQ(t.NodeCoordinates->GetFloatValue(3, 0), -0.002);
    EXPECT_EQ(t.PlateConnect->GetIntValue(5, 0), 4);
    EXPECT_EQ(t.BeamConnect->GetFloatValue(9, 0), 90.0);
    EXPECT_EQ(t.DistSpringBeams->GetStringValue(0, 0), "EDGE");
    EXPECT_EQ(t.DistSpringBeams->GetIntValue(9, 0), 1);
    EXPECT_EQ(t.RigidSet->GetDataValue(1, 0)->GetStringValue(0, 1), "EDGE");
    EXPECT_EQ(m.NRIGID, 1);
    EXPECT_EQ(f.Services().ntlinks(), 1);
    const std::vector<std::string>& calls = f.Services().Calls;
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "ResetFEM");
    EXPECT_EQ(calls.back(), "InitFEM");
    EXPECT_EQ(Written(), lines);
}

TEST_F(FileSetsFlexCap, RigidSetsAreOptional) {
    BuildCap();
    TGroupData& m = f.Model();
    // The rigid sets are written by this count, not by the rows of their table, which still has
    // one; the beam springs therefore end the file.
    m.NRIGID = 0;
    TLines lines = Written();
    ASSERT_EQ(lines.back(), "0 0 1500 0 0 0 0 0 1  ");
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        f.ResetTables();
        f.Services().Setntlinks(7);
        m.FileReadCompletely = false;
        TLines file = lines;
        if (closed)
            file.push_back("* End of file");
        // Without rigid sets the closing line is consumed when present and not missed when absent,
        // and both files count as read completely. After rigid sets it is left unread, as
        // FlexibleCapModel shows.
        EXPECT_TRUE(f.Read(ReadSetsAndFlexCap, file).empty());
        EXPECT_TRUE(m.FileReadCompletely);
        EXPECT_EQ(m.NSPRBEAM, 1);
        EXPECT_EQ(m.NRIGID, 0);
        EXPECT_EQ(f.Services().ntlinks(), 0);
    }
}

TEST_F(FileSetsFlexCap, RigidSetWithoutMasterNodeHasNoMemberLines) {
    BuildCap();
    // With master node 0 the line still gives the count of 2, but no names follow, so reading back
    // yields two rows with empty names.
    t.RigidSet->SetIntValue(0, 0, 0);
    const TLines lines = Written();
    ASSERT_EQ(lines.back(), "0 2 ");
    f.ResetTables();
    f.Read(ReadSetsAndFlexCap, lines);
    ASSERT_EQ(t.RigidSet->GetDataValue(1, 0)->RowCount(), 2);
    EXPECT_EQ(t.RigidSet->GetDataValue(1, 0)->GetStringValue(0, 1), "");
}

TEST_F(FileSetsFlexCap, MeshCountsBeyondTheTablesAreInvalidData) {
    BuildCap();
    TLines lines = Written();
    // With no named sets the lines start with the set counts and the nodes header, so index 2 is
    // the node count.
    lines[2] = "10001";
    f.Model().FileReadCompletely = false;
    EXPECT_THROW(f.Read(ReadSetsAndFlexCap, lines), EInOutError);
    EXPECT_FALSE(f.Model().FileReadCompletely);
}

} // namespace

namespace {

// A count of 0 would empty a set table and lose its "ALL" row.
TEST_F(FileSetsFlexCap, SetCountsBelowOneAreInvalidData) {
    f.Model().FLEXCAP = 0;
    EXPECT_THROW(f.Read(ReadSetsAndFlexCap, {"0 ", "* End of file"}), EInOutError);
    EXPECT_EQ(t.PIleSets2->RowCount(), 1);
    EXPECT_EQ(t.PIleSets2->GetStringValue(0, 0), "ALL");
    f.Model().FLEXCAP = 1;
    // The first count is valid here, so it is the 0 in second place, for NOdeSets2, that is
    // refused.
    EXPECT_THROW(f.Read(ReadSetsAndFlexCap, {"1 0 1 1 "}), EInOutError);
    EXPECT_EQ(t.NOdeSets2->RowCount(), 1);
    EXPECT_EQ(t.NOdeSets2->GetStringValue(0, 0), "ALL");
}

} // namespace

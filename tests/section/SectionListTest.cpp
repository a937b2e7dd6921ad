#include "section/SectionList.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "model/SectionReferences.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/TableChart.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace C = SectionColumn;
using Texts = std::vector<std::string>;

constexpr double kDefaultYoung = 29000000.0;
constexpr int kRecordWidth = 1; // of the nested nonlinear record

// One place that names a section, with how a test sets and reads it.
struct TReferencePlace {
    const char* Name;
    // A function rather than a reference, so the table is looked up at each use and not when the
    // static list is first built.
    std::function<TGridTable&()> Table;
    int Col;
    const char* User; // the message's name of row 0 as a user
};

// The segments sit in a table nested inside the pile type table; this is the one belonging to the
// first pile type.
TGridTable& Segments() {
    return *MainTables().PileType->GetDataValue(0, 0);
}

const std::vector<TReferencePlace>& ReferencePlaces() {
    static const std::vector<TReferencePlace> places = {
        {"pile type segment", Segments, 2, "pile property type 1, segment 1"},
        {"beam element", []() -> TGridTable& { return *MainTables().BeamConnect; }, 1,
         "cap beam 7"},
        {"beam layout", []() -> TGridTable& { return *MainTables().BeamDefinition; }, 6,
         "cap beam of the layout 1"},
        {"beam between piles", []() -> TGridTable& { return *MainTables().GridBeamConnect; }, 2,
         "cap beam between pile heads 1"},
        {"grid line Y", []() -> TGridTable& { return *MainTables().GridBeamCoordY; }, 1,
         "cap beam grid line Y 1"},
        {"grid line Z", []() -> TGridTable& { return *MainTables().GridBeamCoordZ; }, 1,
         "cap beam grid line Z 1"},
    };
    return places;
}

// Three sections "A", "B", "C" (the second nonlinear), each with its own
// Young modulus, index and nonlinear record width; pile types and beams hold
// user data but name no section.
class SectionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        // Both flags say that the pile types and beams hold user data. When they are false, a
        // number in those tables does not count as a use of a section.
        GroupData->KodeNprop = true;
        GroupData->KodeNbeams = true;
        // The message names a beam element by the number in its column 0, not by its row. Storing
        // 7 in row 0 lets a test tell the two apart.
        MainTables().BeamConnect->SetIntValue(0, 0, 7);
        for (const TReferencePlace& place : ReferencePlaces())
            place.Table().SetIntValue(place.Col, 0, 0);
        SetSections({"A", "B", "C"});
        Sections.SetIntValue(C::Nonlinear, 1, 1);
        // The flag is cleared after the tables are filled, so a test that finds it set knows that
        // its own action did it.
        Services.SetDataChanged(false);
        List.ShowSectionValues();
    }
    void TearDown() override { GroupData.reset(); }

    // Every row gets its own index, modulus and record width, so a test can tell which section a
    // row holds and whether all its columns moved together. Indexes start at 10 because a section
    // made by the list gets its row number instead.
    void SetSections(const Texts& names) {
        // Going through zero rows makes all rows new, so nothing from earlier sections is left in
        // the columns not set below.
        Sections.SetRowCount(0);
        Sections.SetRowCount(static_cast<int>(names.size()));
        for (int row = 0; row < Sections.RowCount(); ++row) {
            Sections.SetStringValue(C::Name, row, names[row]);
            Sections.SetIntValue(0, row, 10 + row);
            Sections.SetFloatValue(C::Young, row, 1000.0 * (row + 1));
            Sections.GetDataValue(C::Record, row)->SetFloatValue(kRecordWidth, 0, row + 1.0);
        }
    }

    // Grid rows count from 1 and table rows from 0: section n is grid row n and table row n - 1.
    Texts GridColumn(int col) const {
        Texts texts;
        for (int r = 1; r <= List.SectionCount(); ++r)
            texts.push_back(List.Grid().Cell(col, r));
        return texts;
    }
    Texts StoredNames() const {
        Texts names;
        for (int row = 0; row < Sections.RowCount(); ++row)
            names.push_back(Sections.GetStringValue(C::Name, row));
        return names;
    }
    std::vector<double> StoredYoung() const {
        std::vector<double> values;
        for (int row = 0; row < Sections.RowCount(); ++row)
            values.push_back(Sections.GetFloatValue(C::Young, row));
        return values;
    }

    TGridTable& Sections = *MainTables().Sections;
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TSectionList List;
};

TEST_F(SectionListTest, ShowsTheSectionsWithTheirButtonsNamesAndKinds) {
    EXPECT_EQ(GridColumn(TSectionList::EditColumn),
              (Texts{"Edit Section 1", "Edit Section 2", "Edit Section 3"}));
    EXPECT_EQ(GridColumn(TSectionList::NameColumn), (Texts{"A", "B", "C"}));
    EXPECT_EQ(GridColumn(TSectionList::KindColumn), (Texts{"0", "1", "0"}));
    EXPECT_TRUE(List.IsNonlinear(2));
    EXPECT_FALSE(List.IsNonlinear(3));
    EXPECT_EQ(List.FocusRow(), 1);
    EXPECT_EQ(List.GroupCaption(), "Cross Sections Definition (3)");
}

TEST_F(SectionListTest, AnEmptyListOnlyAddsAndItsFirstSectionIsANewElasticSection) {
    Sections.SetRowCount(0);
    List.ShowSectionValues();
    EXPECT_EQ(List.GroupCaption(), "Cross Sections Definition (0)");
    EXPECT_TRUE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    EXPECT_FALSE(List.CanDelete());
    // The buttons check for themselves and return false, so a click on the empty list does nothing
    // even if the caller did not ask CanInsert or CanDelete.
    EXPECT_FALSE(List.InsertButtonClick());
    EXPECT_FALSE(List.DeleteButtonClick(false));

    ASSERT_TRUE(List.AddButtonClick());
    EXPECT_TRUE(Services.DataChanged());
    ASSERT_EQ(Sections.RowCount(), 1);
    EXPECT_EQ(GridColumn(TSectionList::NameColumn), (Texts{"Section 1"}));
    EXPECT_EQ(StoredNames(), (Texts{"Section 1"}));
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 0), 0);
    EXPECT_EQ(Sections.GetIntValue(0, 0), 0);
    EXPECT_EQ(Sections.GetIntValue(C::Type, 0), 0);
    // Column 11 follows from the default modulus, 29000000 / 2.6, or about 11153846, so the two
    // defaults must change together.
    for (const auto& [col, value] : std::vector<std::pair<int, double>>{
             {3, 1}, {4, 0}, {5, 1}, {6, 1}, {9, 0.1}, {10, 0.1}, {11, kDefaultYoung / 2.6}, {12, 0}, {16, 0}})
        EXPECT_DOUBLE_EQ(Sections.GetFloatValue(col, 0), value) << "column " << col;
    EXPECT_DOUBLE_EQ(Sections.GetFloatValue(C::Young, 0), kDefaultYoung);
    EXPECT_EQ(List.FocusRow(), 1);
}

TEST_F(SectionListTest, DeletingTheOnlySectionEmptiesTheTableAndAddStartsAgain) {
    SetSections({"A"});
    List.ShowSectionValues();
    ASSERT_TRUE(List.DeleteButtonClick(false));
    EXPECT_EQ(Sections.RowCount(), 0);
    EXPECT_EQ(List.SectionCount(), 0);
    // Zero means that no row has the focus; with sections present the focus is a row from 1 up.
    EXPECT_EQ(List.FocusRow(), 0);
    ASSERT_TRUE(List.AddButtonClick());
    EXPECT_EQ(StoredNames(), (Texts{"Section 1"}));
}

TEST_F(SectionListTest, AddAppendsTheNextNumberAndFocusesIt) {
    ASSERT_TRUE(List.AddButtonClick());
    EXPECT_EQ(GridColumn(TSectionList::NameColumn), (Texts{"A", "B", "C", "Section 4"}));
    EXPECT_EQ(List.Grid().Cell(TSectionList::EditColumn, 4), "Edit Section 4");
    // The stored index counts from 0 while the name and the button count from 1, so the fourth
    // section has index 3.
    EXPECT_EQ(Sections.GetIntValue(0, 3), 3);
    EXPECT_EQ(List.FocusRow(), 4);
    EXPECT_EQ(List.GroupCaption(), "Cross Sections Definition (4)");
}

TEST_F(SectionListTest, InsertMakesANewSectionAtTheFocusRowAndTheNumbersFollowTheirSections) {
    // Three segments use sections 1, 2 and 3, which covers a number before, at and after the place
    // of the insertion.
    Segments().SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        Segments().SetIntValue(2, row, row + 1);
    GroupData->NBSection = 3;
    List.SetFocusRow(2);
    ASSERT_TRUE(List.InsertButtonClick());

    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(List.FocusRow(), 2);
    // The trailing "i" keeps the name of an inserted section apart from "Section 2", the name that
    // Add gives to a second section. The names of the sections behind it stay as they were; only
    // the button captions are renumbered.
    EXPECT_EQ(GridColumn(TSectionList::NameColumn), (Texts{"A", "Section 2i", "B", "C"}));
    EXPECT_EQ(GridColumn(TSectionList::KindColumn), (Texts{"0", "0", "1", "0"}));
    EXPECT_EQ(List.Grid().Cell(TSectionList::EditColumn, 4), "Edit Section 4");
    EXPECT_EQ(StoredNames(), (Texts{"A", "Section 2i", "B", "C"}));
    // A new section: the new-row values and the defaults, not those of B.
    EXPECT_EQ(StoredYoung(), (std::vector<double>{1000, kDefaultYoung, 2000, 3000}));
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 1), 0);
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 2), 1);
    EXPECT_EQ(Sections.GetIntValue(0, 1), 1);
    EXPECT_EQ(Sections.GetIntValue(0, 2), 11); // the index travels with its row
    EXPECT_NE(Sections.GetDataValue(C::Record, 1)->GetFloatValue(kRecordWidth, 0), 2.0);
    EXPECT_EQ(Sections.GetDataValue(C::Record, 2)->GetFloatValue(kRecordWidth, 0), 2.0);
    // The pile type that used sections 1, 2, 3 uses 1, 3, 4.
    EXPECT_EQ(Segments().GetIntValue(2, 0), 1);
    EXPECT_EQ(Segments().GetIntValue(2, 1), 3);
    EXPECT_EQ(Segments().GetIntValue(2, 2), 4);
    // The section of the automatic beam layout is held in the group data and not in a table, yet
    // its number has to shift like the others.
    EXPECT_EQ(GroupData->NBSection, 4);
}

TEST_F(SectionListTest, DeleteAsksMovesTheFollowingSectionsUpWithEveryColumnAndRenumbers) {
    Segments().SetIntValue(2, 0, 3);
    List.SetFocusRow(2);
    // No answer was queued, and the message box then agrees to the question. Passing true asks
    // first, false deletes without a question.
    ASSERT_TRUE(List.DeleteButtonClick(true));

    EXPECT_EQ(Messages.Texts(), (Texts{"Do you want to delete section in row 2"}));
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(StoredNames(), (Texts{"A", "C"}));
    EXPECT_EQ(StoredYoung(), (std::vector<double>{1000, 3000}));
    // Index 12 belonged to the third section, so the whole row moved up, its nested record
    // included, and was not filled anew.
    EXPECT_EQ(Sections.GetIntValue(0, 1), 12);
    EXPECT_EQ(Sections.GetDataValue(C::Record, 1)->GetFloatValue(kRecordWidth, 0), 3.0);
    EXPECT_EQ(GridColumn(TSectionList::NameColumn), (Texts{"A", "C"}));
    EXPECT_EQ(GridColumn(TSectionList::EditColumn), (Texts{"Edit Section 1", "Edit Section 2"}));
    // The segment still uses the same section C, whose number went from 3 to 2.
    EXPECT_EQ(Segments().GetIntValue(2, 0), 2);
    EXPECT_EQ(List.FocusRow(), 2);
}

TEST_F(SectionListTest, DeleteOfTheLastRowLeavesTheFocusOnTheNewLastRow) {
    List.SetFocusRow(3);
    ASSERT_TRUE(List.DeleteButtonClick(false));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(StoredNames(), (Texts{"A", "B"}));
    // Row 3 is gone, so the focus falls back to row 2. After a deletion in the middle it keeps its
    // row number and lands on the section that moved up.
    EXPECT_EQ(List.FocusRow(), 2);
}

TEST_F(SectionListTest, DeleteAnsweredNoChangesNothing) {
    Messages.QueueAnswer(TMessageAnswer::No);
    List.SetFocusRow(2);
    EXPECT_FALSE(List.DeleteButtonClick(true));
    EXPECT_EQ(StoredNames(), (Texts{"A", "B", "C"}));
    EXPECT_EQ(List.SectionCount(), 3);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(SectionListTest, ASectionThatAPileTypeOrABeamUsesIsNotDeleted) {
    for (const TReferencePlace& place : ReferencePlaces()) {
        SCOPED_TRACE(place.Name);
        place.Table().SetIntValue(place.Col, 0, 2);
        List.SetFocusRow(2);
        Messages.Clear();
        // The use is checked even when no confirmation is wanted, and the refusal is still shown.
        EXPECT_FALSE(List.DeleteButtonClick(false));
        EXPECT_EQ(Messages.Texts(), (Texts{"Section 2 is used by " + std::string(place.User) +
                                           " and cannot be deleted."}));
        EXPECT_EQ(StoredNames(), (Texts{"A", "B", "C"}));
        EXPECT_EQ(List.SectionCount(), 3);
        EXPECT_FALSE(Services.DataChanged());
        // Releases the section again, so that the next place is its only user and the message can
        // name no other.
        place.Table().SetIntValue(place.Col, 0, 0);
    }
    // All places are back at 0, so only the group data holds the section now. The messages were
    // not cleared after the loop, hence the look at the last one.
    GroupData->NBSection = 2;
    EXPECT_FALSE(List.DeleteButtonClick(false));
    EXPECT_EQ(Messages.Texts().back(),
              "Section 2 is used by the automatic layout of the cap beams and cannot be deleted.");
}

TEST_F(SectionListTest, TheStandInRowsOfEmptyPileTypesAndBeamsUseNothing) {
    GroupData->KodeNprop = false;
    GroupData->KodeNbeams = false;
    Segments().SetIntValue(2, 0, 2);
    MainTables().BeamConnect->SetIntValue(1, 0, 2);
    // An empty text means that nothing uses the section, although both tables contain its number.
    EXPECT_EQ(SectionUser(2), "");
    List.SetFocusRow(2);
    EXPECT_TRUE(List.DeleteButtonClick(false));
    // Numbers of deleted sections stay where nothing uses them.
    EXPECT_EQ(Segments().GetIntValue(2, 0), 2);
}

TEST_F(SectionListTest, EveryPlaceThatNamesASectionFollowsInsertAndDelete) {
    for (const TReferencePlace& place : ReferencePlaces()) {
        SCOPED_TRACE(place.Name);
        TGridTable& table = place.Table();
        table.SetRowCount(2);
        table.SetIntValue(place.Col, 0, 3);
        table.SetIntValue(place.Col, 1, 0);
        // Numbers from the first argument upward move by the second, so 3 becomes 4 as if a
        // section had been inserted at 2.
        ShiftSectionReferences(2, +1);
        EXPECT_EQ(table.GetIntValue(place.Col, 0), 4);
        EXPECT_EQ(table.GetIntValue(place.Col, 1), 0); // no section stays none
        // 4 lies below the start of 5 and stays. The next call starts at 4 itself, and the 4
        // becomes 3, so the start is included.
        ShiftSectionReferences(5, -1);
        EXPECT_EQ(table.GetIntValue(place.Col, 0), 4);
        ShiftSectionReferences(4, -1);
        EXPECT_EQ(table.GetIntValue(place.Col, 0), 3);
        // Leaves the table with one row and no section, as SetUp does, so that the next place
        // starts alone.
        table.SetRowCount(1);
        table.SetIntValue(place.Col, 0, 0);
    }
}

TEST_F(SectionListTest, AtTheTableLimitNeitherAddNorInsert) {
    // Filled to the table's own maximum, which the caption below shows to be 100. Deleting has to
    // remain possible there, since it is the way to make room.
    SetSections(Texts(static_cast<size_t>(Sections.MaxRows()), "S"));
    List.ShowSectionValues();
    EXPECT_EQ(List.GroupCaption(), "Cross Sections Definition (100)");
    EXPECT_FALSE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    EXPECT_TRUE(List.CanDelete());
    EXPECT_FALSE(List.AddButtonClick());
    EXPECT_FALSE(List.InsertButtonClick());
    EXPECT_EQ(Sections.RowCount(), 100);
}

TEST_F(SectionListTest, NamesAndKindsReachTheTableAndOnlyADifferenceMarksTheModelChanged) {
    // Assigning a grid that equals the table must not mark the model changed, or merely opening
    // and closing the list would do so.
    List.AssignSectionValues();
    EXPECT_FALSE(Services.DataChanged());

    List.Grid().SetCell(TSectionList::NameColumn, 1, "B"); // names may repeat
    List.Grid().SetCell(TSectionList::NameColumn, 3, "");
    // Section 2 is the nonlinear one, so this turns it into an elastic one.
    List.Grid().SetCell(TSectionList::KindColumn, 2, "0");
    List.AssignSectionValues();
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(StoredNames(), (Texts{"B", "B", ""}));
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 1), 0);

    Services.SetDataChanged(false);
    List.Grid().SetCell(TSectionList::KindColumn, 3, "1");
    // Compares the grid with the table. Row 3 is stored as "0", so the edit that was not yet
    // assigned is enough to set the flag.
    List.CheckChanged();
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(SectionListTest, ClosingSetsTheCountAndOnlyANewCountMarksTheModelChanged) {
    GroupData->NSECTPR = 3;
    // The stored count already equals the three rows, so nothing has changed.
    List.SetSectionCount();
    EXPECT_FALSE(Services.DataChanged());
    // A new model's stand-in row becomes a section the file stores.
    GroupData->NSECTPR = 0;
    List.SetSectionCount();
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(GroupData->NSECTPR, 3);
    // The count goes to the cap model's mesh as well as to the group data, and the two have to
    // agree.
    EXPECT_EQ(CapModel().Mesh().nsectpr, 3);
}

} // namespace

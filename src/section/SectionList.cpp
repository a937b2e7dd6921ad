/*
 * Keeps a grid of cross sections in step with the Sections table, grid row r standing for table
 * row r - 1. ShowSectionValues fills the grid, and AssignSectionValues later writes the edited
 * names and kinds back. Adding, inserting and deleting change both sides in one call, so that the
 * row numbers go on matching in between. Changes to the model are reported through the
 * data-changed flag of the main services.
 */
#include "section/SectionList.h"

#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/SectionColumns.h"
#include "model/SectionCount.h"
#include "model/SectionParams.h"
#include "model/SectionReferences.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

TGridTable& Sections() {
    return *MainTables().Sections;
}

void MarkChanged() {
    MainServices().SetDataChanged(true);
}

std::vector<TLoadGridColumn> SectionListColumns() {
    return {
        {"Section", TCellEditor::Button, 120, "", {}},
        {"Section Name", TCellEditor::Text, 215, "", {}},
        {"Section Type", TCellEditor::Choice, 100, "0", {"Elastic", "NonLinear"}},
    };
}

// A kind as the grid holds it; a text that is no number counts as elastic.
int KindOf(const std::string& cell) {
    int kind = 0;
    return TryTextToInt(cell, kind) ? kind : 0;
}

std::string NewSectionName(int r) {
    return "Section " + std::to_string(r);
}

// Row r - 1 of Sections as a new section named as grid row r.
void NewSection(int r, const std::string& name) {
    InitSectionValues(Sections(), r - 1);
    Sections().SetStringValue(SectionColumn::Name, r - 1, name);
}

} // namespace

TSectionList::TSectionList() : fGrid(SectionListColumns(), Sections().MaxRows()) {}

std::string TSectionList::GroupCaption() const {
    return "Cross Sections Definition (" + std::to_string(SectionCount()) + ")";
}

void TSectionList::NumberButtons() {
    for (int r = 1; r <= fGrid.Rows(); ++r)
        fGrid.SetCell(EditColumn, r, "Edit Section " + std::to_string(r));
}

bool TSectionList::IsNonlinear(int r) const {
    return KindOf(fGrid.Cell(KindColumn, r)) != 0;
}

void TSectionList::ShowSectionValues() {
    const TGridTable& sections = Sections();
    fGrid.SetRows(0);
    fGrid.SetRows(sections.RowCount());
    for (int r = 1; r <= fGrid.Rows(); ++r) {
        fGrid.SetCell(NameColumn, r, sections.GetStringValue(SectionColumn::Name, r - 1));
        fGrid.SetCell(KindColumn, r,
                      std::to_string(sections.GetIntValue(SectionColumn::Nonlinear, r - 1)));
    }
    NumberButtons();
    fGrid.SetFocusRow(1);
}

void TSectionList::CheckChanged() const {
    IMainServices& services = MainServices();
    // The flag is only ever raised here, so once it is set a comparison could add nothing.
    if (services.DataChanged())
        return;
    const TGridTable& sections = Sections();
    // A different row count is a change in itself; equal counts let the loop read table row r - 1
    // for each grid row.
    if (fGrid.Rows() != sections.RowCount()) {
        services.SetDataChanged(true);
        return;
    }
    for (int r = 1; r <= fGrid.Rows(); ++r) {
        if (sections.GetStringValue(SectionColumn::Name, r - 1) != fGrid.Cell(NameColumn, r) ||
            sections.GetIntValue(SectionColumn::Nonlinear, r - 1) !=
                KindOf(fGrid.Cell(KindColumn, r))) {
            services.SetDataChanged(true);
            return;
        }
    }
}

void TSectionList::AssignSectionValues() {
    // Has to come before the writes below: after them grid and table agree and no difference could
    // be found.
    CheckChanged();
    TGridTable& sections = Sections();
    sections.SetRowCount(fGrid.Rows());
    for (int r = 1; r <= fGrid.Rows(); ++r) {
        sections.SetStringValue(SectionColumn::Name, r - 1, fGrid.Cell(NameColumn, r));
        sections.SetIntValue(SectionColumn::Nonlinear, r - 1, KindOf(fGrid.Cell(KindColumn, r)));
    }
}

void TSectionList::SetSectionCount() const {
    // Compared before SetNSectPr passes on the new count. Without GroupData there is nothing to
    // compare with, but the count is still set.
    if (GroupData && GroupData->NSECTPR != SectionCount())
        MarkChanged();
    SetNSectPr(SectionCount());
}

bool TSectionList::AddButtonClick() {
    if (!fGrid.AddRow())
        return false;
    // The added row is the last, so with two sections before, n is 3 and table row 2 is filled.
    const int n = fGrid.Rows();
    fGrid.SetCell(NameColumn, n, NewSectionName(n));
    NumberButtons();
    Sections().SetRowCount(n);
    NewSection(n, fGrid.Cell(NameColumn, n));
    MarkChanged();
    return true;
}

bool TSectionList::InsertButtonClick() {
    const int f = fGrid.FocusRow();
    if (!fGrid.InsertRow())
        return false;
    fGrid.SetCell(NameColumn, f, NewSectionName(f) + "i");
    NumberButtons();
    Sections().InsertRowGroup(f - 1);
    NewSection(f, fGrid.Cell(NameColumn, f));
    // With f = 3 the new section is number 3 and the old section 3 is now 4, so references from 3
    // upward go up by one.
    ShiftSectionReferences(f, +1);
    MarkChanged();
    return true;
}

bool TSectionList::DeleteButtonClick(bool confirm) {
    const int f = fGrid.FocusRow();
    if (!fGrid.CanDelete() || f < 1)
        return false;
    // Looked up before the question and before the first change, so a refusal leaves grid, table
    // and references as they were.
    const std::string user = SectionUser(f);
    if (!user.empty()) {
        ShowError("Section " + std::to_string(f) + " is used by " + user +
                  " and cannot be deleted.");
        return false;
    }
    if (confirm && AskUser("Do you want to delete section in row " + std::to_string(f),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    fGrid.DeleteRow();
    NumberButtons();
    Sections().DeleteRowGroup(f - 1);
    // Deleting section 3 turns section 4 into 3, so the shift starts at f + 1. SectionUser has
    // found no user of f itself.
    ShiftSectionReferences(f + 1, -1);
    MarkChanged();
    return true;
}

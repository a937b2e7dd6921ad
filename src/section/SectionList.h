#pragma once

#include "tables/LoadGrid.h"

#include <string>

// The working copy of the list of cross sections ("Cross Sections Definition"):
// one grid row per row of Sections (section r is grid row r and table row
// r - 1) with the button that opens its editor, its name and its kind ("0"
// Elastic, "1" NonLinear). The names and kinds are written to Sections by
// AssignSectionValues; adding, inserting and deleting change Sections at once,
// together with the numbers elsewhere in the model that name sections, and
// mark the model changed.
class TSectionList {
public:
    // Grid columns.
    static constexpr int EditColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int KindColumn = 2;

    TSectionList();

    TLoadGrid& Grid() { return fGrid; }
    const TLoadGrid& Grid() const { return fGrid; }
    int SectionCount() const { return fGrid.Rows(); }
    // The row that Insert and Delete act on.
    int FocusRow() const { return fGrid.FocusRow(); }
    void SetFocusRow(int row) { fGrid.SetFocusRow(row); }
    // "Cross Sections Definition (" + sections + ")".
    std::string GroupCaption() const;

    // At most MaxRows of Sections sections.
    bool CanAdd() const { return fGrid.CanAdd(); }
    bool CanInsert() const { return fGrid.CanInsert(); }
    bool CanDelete() const { return fGrid.CanDelete(); }

    // The grid from Sections; the focus row is 1 when there are sections.
    void ShowSectionValues();
    // Marks the model changed when the grid's names or kinds differ from
    // Sections (CheckChanged), then writes them into Sections.
    void AssignSectionValues();
    void CheckChanged() const;
    // The model's count of sections (SetNSectPr) := the list's, as the list
    // closes; a new count changes what the file stores and so marks the
    // model changed.
    void SetSectionCount() const;

    // "Add Section": a new last section, named "Section " + its number,
    // elastic, with the values of a new section; it becomes the focus row.
    bool AddButtonClick();
    // "Insert Section": a new section at the focus row, named "Section " + its
    // number + "i"; the sections from there on move one down.
    bool InsertButtonClick();
    // "Delete Section": the focus row's section, after the question when
    // confirm is set. A section that a pile type or a beam uses is not
    // deleted: the message names the first user. True when one was deleted.
    bool DeleteButtonClick(bool confirm);

    // The section of grid row r as its editor is opened: its name and whether
    // its kind is other than elastic.
    std::string SectionName(int r) const { return fGrid.Cell(NameColumn, r); }
    bool IsNonlinear(int r) const;

private:
    // The edit buttons' captions follow the rows' numbers.
    void NumberButtons();

    TLoadGrid fGrid;
};

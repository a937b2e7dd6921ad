#pragma once

#include "exchange/ModelWorkbook.h"
#include "exchange/WorkbookQuantity.h"

#include <optional>
#include <span>
#include <vector>

class TGridTable;
class TGroupData;
class TMainTables;

// The sheets of the layout workbook as data, which its export writes and its
// import reads: the pile layout sheet of each analysis mode (one sheet row for
// a row of the coordinate table and the same row of the property table) and
// the six sheets of a flexible cap. Each column names the table cell it
// carries and how: a real in a unit quantity (which gives its caption, its
// kips step on export and its factor on import), a real stored as read
// (angles, factors), an integer, a connection code or a text.

enum class TLayoutCell {
    Real,
    Integer,
    // A pile-head connection: 1 pinned, 2 fixed, 3 elastically restrained.
    Connection,
    // A designator of the springs: a number, "ALL" or a set's name.
    Text,
};

inline constexpr int FirstConnectionCode = 1;
inline constexpr int LastConnectionCode = 3;

// A table of the main window.
using TTableOfMain = TGridTable& (*)(TMainTables&);

struct TLayoutColumn {
    int SheetColumn; // 2 is column B
    TTableOfMain Table;
    int TableColumn;
    TLayoutCell Cell;
    // Reals: the quantity; none for a value stored as read.
    std::optional<TWorkbookQuantity> Quantity;
    std::vector<THeadingLine> Heading; // from row 4 down
};

// A text written into a cell of the sheet's first rows.
struct TSheetTitle {
    const char* Cell; // "D2"
    const char* Text;
    bool Bold;
};

struct TLayoutSheet {
    const char* Name;
    // The tables whose rows the sheet's rows are: both layout tables, or
    // one cap table.
    std::vector<TTableOfMain> Tables;
    // The model's count of those rows and its data-entered flag.
    int TGroupData::*Count;
    bool TGroupData::*Entered;
    // The most rows an import takes, and what they are in its refusal
    // ("There are more than 1000 nodal springs defined. ...").
    int Limit;
    const char* LimitNoun;
    std::vector<TSheetTitle> Titles;
    const char* CountCell;     // the count, written when positive
    const char* NumberHeading; // A4, over the running numbers
    const char* Headings;      // the heading block, "B4:P6"
    const char* Fitted;        // the columns fitted; nullptr: the headings'
    // The sheet column that says how many piles a row holds (the 2-D
    // sub-groups); 0 when a row is one pile.
    int PilesOfRow;
    std::vector<TLayoutColumn> Columns;
};

const TLayoutSheet& LayoutSheet2D();
const TLayoutSheet& LayoutSheet3D();
// The layout sheet of the model's analysis mode (K2D3D 2: "2D_Layout").
const TLayoutSheet& LayoutSheetOf(const TGroupData& model);
// The six sheets of a flexible cap in the workbook's order: nodes, plates,
// beams, then the springs on nodes, plates and beams.
std::span<const TLayoutSheet> CapSheets();

// Whether a quantity holds a force, so that its values are written in kips
// when the model shows kips (every quantity but lengths and rotations).
bool HoldsForce(TWorkbookQuantity quantity);

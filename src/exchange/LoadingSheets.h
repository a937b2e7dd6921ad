#pragma once

#include "exchange/ModelWorkbook.h"
#include "exchange/WorkbookQuantity.h"

#include <optional>
#include <span>
#include <vector>

class TGridTable;
class TGroupData;

// The sheets of the loading workbook as data, which its export writes and its
// import reads. A row sheet holds one row of LoadCases or LoadComb a sheet
// row; a block sheet holds the rows of one nested table of each case (or
// combination) together, the case's number in column A and, on most, the
// row's index within the case in column B, one empty row after each block.
// The foundation-stiffness and push-over sheets have layouts of their own
// (LoadingWorkbookExport.cpp, LoadingWorkbookImport.cpp).

enum class TLoadingCell {
    Real,
    Integer,
    // A name or a designator (a number, "ALL" or a set's name): always text.
    Text,
    // A code that is written 1 when it is not 0.
    Flag,
};

struct TLoadingColumn {
    int SheetColumn; // 2 is column B
    int TableColumn; // of the row's table, or of the nested table
    TLoadingCell Cell;
    // Reals: the quantity, which gives the kips step on export and the factor
    // on import; none for a value stored as read.
    std::optional<TWorkbookQuantity> Quantity;
    std::vector<THeadingLine> Heading; // from row 4 down
    // A value carried only as a code on the same row selects: the sheet
    // column of the code (0: always carried) and whether a code of 0 (rather
    // than any other) carries it. Otherwise it is written and read as 0.
    int CodeColumn = 0;
    bool CarriedOnZero = false;
};

// A text written into a cell of a sheet's first rows, bold.
struct TLoadingTitle {
    const char* Cell; // "D2"
    const char* Text;
};

struct TBlockSheet {
    const char* Name;
    // The nested table in the case's (or combination's) row and the count
    // of its rows in use. A sheet of one row a case holds row 0 of the table
    // and replaces the whole table; its count column is then the case's
    // switch of the table (0 off).
    int TableColumn;
    int CountColumn;
    bool OneRow;
    // The most rows a case's table holds.
    int Limit;
    std::vector<TLoadingTitle> Titles;
    const char* CaseHeading;  // A4
    const char* IndexHeading; // B4; nullptr: column B is a value
    const char* Headings;     // the heading block, "A4:K6"
    std::vector<TLoadingColumn> Columns;
    // The nested table's column that holds the number of its case, which
    // the sheet does not carry (-1: none).
    int CaseNumberColumn = -1;
};

struct TRowSheet {
    const char* Name;
    std::vector<TLoadingTitle> Titles;
    const char* CountCell;               // the number of rows, written when positive
    const char* Headings;                // "B4:X6"
    std::vector<TLoadingColumn> Columns; // from column B
};

// Whether the model has a flexible cap (3-D, FLEXCAP at least 1).
bool HasFlexibleCap(const TGroupData& model);
// Whether the model is analysed in two dimensions (K2D3D 2).
bool IsTwoD(const TGroupData& model);

const TRowSheet& LoadCasesSheet();
const TRowSheet& LoadCombSheet();
// The cases' columns K to N of Load_Cases: "1" when the nested table of
// the case has rows in use. Pairs of (sheet column, LoadCases column).
struct TPresenceColumn {
    int SheetColumn;
    int TableColumn;
    const char* Heading[2]; // rows 4 and 5
};
std::span<const TPresenceColumn> LoadCasesPresence();

const TBlockSheet& ConcLoadsSheet(bool twoD);
const TBlockSheet& SpecDispSheet(bool twoD);
const TBlockSheet& DistLoadsSheet(bool twoD);
const TBlockSheet& SoilMoveSheet(bool twoD);
// The five sheets of a flexible cap, in the order the export fills them:
// nodal displacements, nodal loads, plate loads, beam loads, beam
// concentrated loads.
std::span<const TBlockSheet> FlexibleCapSheets();
const TBlockSheet& CombFactorsSheet();

inline constexpr char StiffnessSheetName[] = "Stiffness";
inline constexpr char IncrementalSheetName[] = "Incremental";
inline constexpr char CommentsSheetName[] = "Comments";

// The rows of a case's nested table that are in use: as many as its count
// column says (no more than the table holds); of a one-row sheet's table, 1
// when its switch is on and the table holds a row.
int RowsInUse(const TGridTable& owner, int row, const TBlockSheet& sheet);

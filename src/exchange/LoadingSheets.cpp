/*
 * Describes the sheets of the loading workbook as data: which sheet column shows which table
 * column, as what kind of cell and under which heading. Small column makers feed one Make function
 * per sheet or family of sheets, and the accessors near the end build each description on first
 * use and return the same object from then on. Where a 2-D and a 3-D layout differ, both are built
 * and the twoD argument selects one. The export walks these descriptions cell by cell, so a column
 * number changed here moves the data as well as its heading. RowsInUse then tells how many rows of
 * a nested table belong on a sheet.
 */
#include "exchange/LoadingSheets.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

using TQ = TWorkbookQuantity;
using enum TLoadingCell;

// Goes into TBlockSheet::Limit for concentrated loads, pile loads, soil movements and combination
// factors. The flexible-cap sheets take kCapLimit through CapSheet, and the specified
// displacements, with one row a case, take 1.
constexpr int kCaseLimit = 100;
constexpr int kCapLimit = 1000;

const char* const kCase = " Load Case ";
const char* const kRad = "(rad)";

// A real of a quantity, its caption after the heading's lines.
TLoadingColumn Of(TQ quantity, int sheetColumn, int tableColumn,
                  std::vector<THeadingLine> heading) {
    // Added last, the quantity becomes the lowest heading line: {"Tolerance", "Pile"} fills rows 4
    // and 5 and the caption row 6. The heading blocks end at row 6, so a column with a quantity
    // has room for two text lines at most.
    heading.emplace_back(quantity);
    return {sheetColumn, tableColumn, Real, quantity, std::move(heading)};
}

// A real without a quantity gets no unit caption and no force adjustment on export. Factors and
// step sizes use it, and so do angles, whose unit then has to be given as a heading line of its
// own (kRad).
TLoadingColumn AsRead(int sheetColumn, int tableColumn, std::vector<THeadingLine> heading) {
    return {sheetColumn, tableColumn, Real, std::nullopt, std::move(heading)};
}

TLoadingColumn Int(int sheetColumn, int tableColumn, std::vector<THeadingLine> heading) {
    return {sheetColumn, tableColumn, Integer, std::nullopt, std::move(heading)};
}

TLoadingColumn Name(int sheetColumn, int tableColumn, std::vector<THeadingLine> heading) {
    return {sheetColumn, tableColumn, Text, std::nullopt, std::move(heading)};
}

// A value that the code in codeColumn carries (on zero, or on any other).
TLoadingColumn Selected(TLoadingColumn column, int codeColumn, bool onZero) {
    // This is a sheet column, not a table column. The export finds the code by looking for the
    // column description with this SheetColumn, so the code must stand in the same column list as
    // the value it governs.
    column.CodeColumn = codeColumn;
    column.CarriedOnZero = onZero;
    return column;
}

// Sheet columns 11 to 14 are absent from the list because they mirror no column of the case row:
// LoadCasesPresence describes them and the export works out their 0 or 1 from the nested tables.
// Column 1 is absent too, since it takes the running number.
TRowSheet MakeLoadCases() {
    namespace C = CaseCol;
    return {"Load_Cases",
            {{"H1", "Number of load cases"}, {"G2", "General Data"}, {"M2", "Analysis Options"}},
            "J1",
            "B4:X6",
            {Name(2, C::Name, {"    Load Case Name    "}),
             Int(3, C::LoadType, {"Load Type"}),
             AsRead(4, C::ScaleFactor, {"Scale Factor"}),
             Int(5, C::RunAnalysis, {"Run Analysis"}),
             Int(6, C::Cyclic, {"Cyclic Load"}),
             Int(7, C::NumberCycles, {"Number Cycles"}),
             Int(8, C::PrintingCode, {"Print", "  Options  "}),
             Int(9, C::PrintingIncrement, {"Print", "Increments"}),
             Int(10, C::SpecifiedDisp, {"Specify", "Displacements"}),
             Int(15, C::MaxIterGroup, {"Iterations", "Pile Group"}),
             Int(16, C::MaxIterPile, {"Iterations", "Pile"}),
             AsRead(17, C::TolEquilibrium, {"Tolerance", "Pile Group"}),
             Int(18, C::ConType, {"Alternative", "Tol. Criteria"}),
             Of(TQ::LengthInches, 19, C::TolCapDeflection, {"Tolerance", "Displacement"}),
             AsRead(20, C::TolCapRotation, {"Tolerance", "Rotation"}),
             Of(TQ::LengthInches, 21, C::TolPileDeflection, {"Tolerance", "Pile"}),
             AsRead(22, C::InitialStep, {"Initial", "Step Inc."}),
             AsRead(23, C::MinimumStep, {"Minimum", "Step Inc."}),
             Int(24, C::AxialPiles, {"Variable", "Axial Load"}),
             Int(25, C::NumProcs, {"Number", "Processors"})}};
}

// Shares most analysis options with the case sheet, but at other sheet columns and through
// CombCol, so a change to one list does not carry over to the other. With no presence columns, the
// numbering runs from 2 to 20 without a gap.
TRowSheet MakeLoadComb() {
    namespace C = CombCol;
    return {"Load_Comb",
            {{"H1", "Number of load combs."}, {"F2", "General Data"}, {"M2", "Analysis Options"}},
            "J1",
            "B4:T6",
            {Name(2, C::Name, {"  Load Combination Name  "}),
             Int(3, C::RunAnalysis, {"Run Analysis"}), Int(4, C::Cyclic, {"Cyclic Load"}),
             Int(5, C::NumberCycles, {"Number Cycles"}),
             Int(6, C::PrintingCode, {"Print", "Options"}),
             Int(7, C::PrintingIncrement, {"Print", "Increments"}),
             AsRead(8, C::MomentFactor, {"Res. Factor", "Bending"}),
             AsRead(9, C::ShearFactor, {"Res. Factor", "Shear"}),
             Int(10, C::MaxIterGroup, {"Iterations", "Pile Group"}),
             Int(11, C::MaxIterPile, {"Iterations", "Pile"}),
             AsRead(12, C::TolEquilibrium, {"Tolerance", "Pile Group"}),
             Int(13, C::ConType, {"Alternative", "Tol. Criteria"}),
             Of(TQ::LengthInches, 14, C::TolCapDeflection, {"Tolerance", "Displacement"}),
             AsRead(15, C::TolCapRotation, {"Tolerance", "Rotation"}),
             Of(TQ::LengthInches, 16, C::TolPileDeflection, {"Tolerance", "Pile"}),
             AsRead(17, C::InitialStep, {"Initial", "Step Inc."}),
             AsRead(18, C::MinimumStep, {"Minimum", "Step Inc."}),
             Int(19, C::AxialPiles, {"Variable", "Axial Load"}),
             Int(20, C::NumProcs, {"Number", "Processors"})}};
}

TBlockSheet MakeConcLoads(bool twoD) {
    const int p = ConcLoadCol::PointX;
    std::vector<TLoadingColumn> columns{
        Of(TQ::Force, 3, 0, {"        FX        "}),
        Of(TQ::Force, 4, 1, {"        FY        "}),
        Of(TQ::Moment, 5, 2, {"        MZ        "}),
    };
    // The coordinates are the same table columns in both layouts (PointX onward), but their place
    // on the sheet moves: Coord. X is sheet column 6 in 2-D and 9 in 3-D, after the three extra
    // components. The last column, 7 (G) or 11 (K), has to agree with the heading block given
    // below.
    if (twoD) {
        columns.push_back(Of(TQ::LengthFeet, 6, p, {"   Coord. X   "}));
        columns.push_back(Of(TQ::LengthFeet, 7, p + 1, {"   Coord. Y   "}));
    } else {
        columns.push_back(Of(TQ::Force, 6, 3, {"        FZ        "}));
        columns.push_back(Of(TQ::Moment, 7, 4, {"        MY        "}));
        columns.push_back(Of(TQ::Moment, 8, 5, {"        MX        "}));
        columns.push_back(Of(TQ::LengthFeet, 9, p, {"  Coord. X  "}));
        columns.push_back(Of(TQ::LengthFeet, 10, p + 1, {"  Coord. Y  "}));
        columns.push_back(Of(TQ::LengthFeet, 11, p + 2, {"  Coord. Z  "}));
    }
    return {twoD ? "Conc.Loads_2D" : "Conc.Loads_3D",
            CaseCol::ConcLoads,
            CaseCol::ConcLoadNumber,
            false,
            kCaseLimit,
            {{twoD ? "D2" : "F2", "Concentrated Loads"}},
            kCase,
            "      N       ",
            twoD ? "A4:G6" : "A4:K6",
            std::move(columns)};
}

// One degree of freedom of the specified-load record: its kind in the
// first sheet column, then the displacement (or rotation) that kind 0
// carries and the force (or moment) that any other kind carries.
void AddFreedom(std::vector<TLoadingColumn>& columns, int sheetColumn, int component,
                const char* kind, TLoadingColumn displacement, TLoadingColumn force) {
    // Components are numbered X, Y, RZ, Z, RY, RX, so a 2-D model uses the first three and a 3-D
    // model adds the rest without renumbering them.
    columns.push_back(Int(sheetColumn, DispLoadCol::Kinds + component, {kind}));
    // One value of the pair is carried on any row. With kind 0 the displacement is written and the
    // force cell gets 0; with kind 1 it is the other way round. Both refer to the kind by the
    // sheet column just added.
    columns.push_back(Selected(std::move(displacement), sheetColumn, true));
    columns.push_back(Selected(std::move(force), sheetColumn, false));
}

TBlockSheet MakeSpecDisp(bool twoD) {
    // Values are stored in pairs, so component k has its displacement at this column + 2k and its
    // force one further. RY, component 4, is at + 8 and + 9 and stands in sheet columns 15 and 16,
    // after its kind in 14.
    const int v = DispLoadCol::Values;
    std::vector<TLoadingColumn> columns;
    AddFreedom(columns, 2, 0, " X TYPE ", Of(TQ::LengthInches, 3, v, {"  DISP. X  "}),
               Of(TQ::Force, 4, v + 1, {"  FORCE X  "}));
    AddFreedom(columns, 5, 1, " Y TYPE ", Of(TQ::LengthInches, 6, v + 2, {"  DISP. Y  "}),
               Of(TQ::Force, 7, v + 3, {"  FORCE Y  "}));
    AddFreedom(columns, 8, 2, " RZ TYPE ", AsRead(9, v + 4, {"  ROT. RZ  ", kRad}),
               Of(TQ::Moment, 10, v + 5, {" MOMENT MZ "}));
    // First sheet column after the freedoms, which take three columns each from column 2: 2 + 3 *
    // 3 = 11 in 2-D and 2 + 6 * 3 = 20 in 3-D. The sheets thus end at column 12 (L) and 22 (V).
    int coordinates = 11;
    if (!twoD) {
        AddFreedom(columns, 11, 3, " Z TYPE ", Of(TQ::LengthInches, 12, v + 6, {"  DISP. Z  "}),
                   Of(TQ::Force, 13, v + 7, {"  FORCE Z  "}));
        AddFreedom(columns, 14, 4, " RY TYPE ", AsRead(15, v + 8, {"  ROT. RY  ", kRad}),
                   Of(TQ::Moment, 16, v + 9, {" MOMENT MY "}));
        AddFreedom(columns, 17, 5, " RX TYPE ", AsRead(18, v + 10, {"  ROT. RX  ", kRad}),
                   Of(TQ::Moment, 19, v + 11, {" MOMENT MX "}));
        coordinates = 20;
    }
    const int p = DispLoadCol::PointX;
    columns.push_back(Of(TQ::LengthFeet, coordinates, p, {" Coord. X "}));
    columns.push_back(Of(TQ::LengthFeet, coordinates + 1, p + 1, {" Coord. Y "}));
    if (!twoD)
        columns.push_back(Of(TQ::LengthFeet, coordinates + 2, p + 2, {" Coord. Z "}));
    // With OneRow set, the SpecifiedDisp column acts as a switch and not as a row count. A single
    // row needs no index, so the index heading is null and column B is free for the X kind.
    return {twoD ? "Spec.Disp._2D" : "Spec.Disp._3D",
            CaseCol::DispLoads,
            CaseCol::SpecifiedDisp,
            true,
            1,
            {{twoD ? "H2" : "J2", "Specified Displacement or Concentrated Loads"}},
            kCase,
            nullptr,
            twoD ? "A4:L6" : "A4:V6",
            std::move(columns)};
}

// Distributed loads and soil movements along piles share their layout.
TBlockSheet MakePileLoads(bool twoD, bool soil) {
    const char* set = twoD ? "  Set  " : "   Set   ";
    const char* kindY =
        twoD ? (soil ? " Soil Move. " : " Dist. Load ") : (soil ? "Soil Move. Y" : "Dist. Load Y");
    std::vector<TLoadingColumn> columns{
        Int(3, DistCol::Axes, {" Direction "}),
        Name(4, DistCol::Piles, {" Pile Number "}),
        Int(5, DistCol::End, {" End Pile "}),
        Int(6, DistCol::Incr, {" Pile Incr. "}),
        Int(7, DistCol::SetY, {kindY, set}),
        AsRead(8, DistCol::FactorY, {twoD ? "   Factor   " : "   Factor Y   "}),
    };
    // The second direction exists in 3-D only. It extends the sheet from column 8 (H) to column 10
    // (J), and the heading block below follows.
    if (!twoD) {
        columns.push_back(Int(9, DistCol::SetZ, {soil ? "Soil Move. Z" : "Dist. Load Z", set}));
        columns.push_back(AsRead(10, DistCol::FactorZ, {"   Factor Z  "}));
    }
    const char* name = soil ? (twoD ? "Soil_Move._2D" : "Soil_Move._3D")
                            : (twoD ? "Dist.Loads_Piles_2D" : "Dist.Loads_Piles_3D");
    // These are the only descriptions that fill the last field, CaseNumberColumn; the others keep
    // its default of -1. The initializers are positional, so their order must follow the
    // declaration of TBlockSheet.
    return {name,
            soil ? CaseCol::SoilMoves : CaseCol::DistLoads,
            soil ? CaseCol::SoilMoveNumber : CaseCol::DistLoadNumber,
            false,
            kCaseLimit,
            {{"H2", soil ? "Soil Movement" : "Distributed Loads"}},
            kCase,
            "     N      ",
            twoD ? "A4:H6" : "A4:J6",
            std::move(columns),
            DistCol::Case};
}

// The element range of a cap load: designator, end and increment.
void AddRange(std::vector<TLoadingColumn>& columns, int sheetColumn, const char* element) {
    // The string copy is what lets + join the pieces, since a literal cannot be added to a const
    // char*. The range fills table columns 0 to 2 on all five cap sheets: "Beam" at sheet column 4
    // gives Beam Number in D, End Beam in E and Beam Incr. in F.
    const std::string e = element;
    columns.push_back(Name(sheetColumn, 0, {" " + e + " Number "}));
    columns.push_back(Int(sheetColumn + 1, 1, {" End " + e + " "}));
    columns.push_back(Int(sheetColumn + 2, 2, {" " + e + " Incr. "}));
}

// Six components from table column 3 on: three of `forces`, three of
// `moments`.
void AddComponents(std::vector<TLoadingColumn>& columns, int sheetColumn, TQ forces, TQ moments,
                   const std::vector<const char*>& headings) {
    // For nodal loads, which start at sheet column 6, k = 4 puts MY into sheet column 10 from
    // table column 7, as a moment. The headings are indexed unchecked, so the caller must pass at
    // least six.
    for (int k = 0; k < 6; ++k)
        columns.push_back(
            Of(k < 3 ? forces : moments, sheetColumn + k, 3 + k, {headings[std::size_t(k)]}));
}

// What the five flexible-cap sheets have in common: many rows a case, the larger limit, a title in
// H2 and a row index in column B. The columns passed in must therefore start at sheet column 3.
TBlockSheet CapSheet(const char* name, int table, int count, const char* title,
                     const char* headings, std::vector<TLoadingColumn> columns) {
    return {name,      table,
            count,     false,
            kCapLimit, {{"H2", title}},
            kCase,     "     N      ",
            headings,  std::move(columns)};
}

TBlockSheet MakeNodalDisps() {
    std::vector<TLoadingColumn> columns;
    AddRange(columns, 3, "Node");
    const char* codes[] = {" Code UX ", " Code UY ", " Code UZ ",
                           " Code RX ", " Code RY ", " Code RZ"};
    const char* values[] = {"   UX    ", "   UY    ", "  UZ     ",
                            "  RX     ", "  RY     ", "  RZ    "};
    for (int k = 0; k < 6; ++k) {
        // Codes and values alternate on the sheet and in the table. k = 0 gives Code UX in sheet
        // column 6 (table 3) and UX in 7 (table 4); k = 5 gives Code RZ in 16 (table 13) and RZ in
        // 17 (table 14), where the heading block ends at Q.
        const int code = 6 + 2 * k;
        columns.push_back({code, 3 + 2 * k, Flag, std::nullopt, {codes[k]}});
        const TQ quantity = k < 3 ? TQ::Displacement : TQ::Rotation;
        TLoadingColumn value = Of(quantity, code + 1, 4 + 2 * k, {values[k]});
        // The reset has to follow Of, which has already put the rotation's caption into the
        // heading. Made with AsRead instead, the column would lose that caption.
        if (k >= 3)
            value.Quantity.reset(); // rotations are stored as read
        // Here a code other than 0 carries the displacement, the reverse of the specified
        // displacements above, where kind 0 does.
        columns.push_back(Selected(std::move(value), code, false));
    }
    return CapSheet("Spec.Disp._Nodes", CaseCol::NodalDisps, CaseCol::NodalDispNumber,
                    " Specified Displacements at Nodes ", "A4:Q6", std::move(columns));
}

TBlockSheet MakeNodalLoads() {
    std::vector<TLoadingColumn> columns;
    AddRange(columns, 3, "Node");
    AddComponents(
        columns, 6, TQ::Force, TQ::Moment,
        {"    FX    ", "    FY    ", "    FZ    ", "    MX    ", "    MY    ", "    MZ    "});
    return CapSheet("Conc.Loads_Nodes", CaseCol::NodalLoads, CaseCol::NodalLoadNumber,
                    " Concentrated Loads on Nodes ", "A4:K6", std::move(columns));
}

TBlockSheet MakePlateLoads() {
    std::vector<TLoadingColumn> columns;
    AddRange(columns, 3, "Plate");
    AddComponents(columns, 6, TQ::Pressure, TQ::RotationalSpringPerArea,
                  {" Dist. Load X", " Dist. Load Y ", " Dist. Load Z ", " Dist. Load RX ",
                   " Dist. Load RY ", " Dist. Load RZ "});
    return CapSheet("Dist.Loads_Plates", CaseCol::PlateLoads, CaseCol::PlateLoadNumber,
                    " Distributed Loads on Plates ", "A4:K6", std::move(columns));
}

// In the beam tables these two follow the range (0 to 2) and the six components (3 to 8) that
// AddRange and AddComponents place for all cap load tables. On the sheet the direction comes first
// instead, so sheet order and table order differ.
constexpr int kBeamDirection = 9;
constexpr int kBeamPosition = 10;

TBlockSheet MakeBeamLoads() {
    std::vector<TLoadingColumn> columns{Int(3, kBeamDirection, {" Direction "})};
    AddRange(columns, 4, "Beam");
    AddComponents(columns, 7, TQ::SpringPerLength, TQ::RotationalSpringPerLength,
                  {" Dist. Load X ", " Dist. Load Y ", " Dist. Load Z ", " Dist. Load RX ",
                   " Dist. Load RY ", " Dist. Load RZ "});
    return CapSheet("Dist.Loads_Beams", CaseCol::BeamLoads, CaseCol::BeamLoadNumber,
                    " Distributed Loads on Beams ", "A4:L6", std::move(columns));
}

TBlockSheet MakeBeamConcLoads() {
    std::vector<TLoadingColumn> columns{Int(3, kBeamDirection, {" Direction "})};
    AddRange(columns, 4, "Beam");
    // The position takes sheet column 7 and moves the components to 8 to 13 (M), one further right
    // than on the distributed-load sheet of the beams.
    columns.push_back(Of(TQ::LengthFeet, 7, kBeamPosition, {" Position "}));
    AddComponents(
        columns, 8, TQ::Force, TQ::Moment,
        {"    FX    ", "    FY    ", "    FZ    ", "    MX    ", "    MY    ", "    MZ    "});
    return CapSheet("Conc.Loads_Beams", CaseCol::BeamConcLoads, CaseCol::BeamConcLoadNumber,
                    " Concentrated Loads on Beams ", "A4:M6", std::move(columns));
}

// The owner of this nested table is a row of LoadComb, not of LoadCases: the table and count
// columns come from CombCol, and column A holds the combination's number. RowsInUse must be given
// the combination table with it.
TBlockSheet MakeCombFactors() {
    return {"Comb_Factors",
            CombCol::Cases,
            CombCol::CaseNumber,
            false,
            kCaseLimit,
            {{"C2", "Load factors"}},
            " Load Comb. ",
            "   N    ",
            "A4:D6",
            {Int(3, CombCaseCol::Case, {" Load Case ", "  Index"}),
             AsRead(4, CombCaseCol::Factor, {" Load ", "  Factor  "})}};
}

} // namespace

bool HasFlexibleCap(const TGroupData& model) {
    // FLEXCAP does not decide alone: a 2-D model with FLEXCAP 1 counts as having no flexible cap
    // and keeps the stiffness, incremental and specified-displacement sheets.
    return !IsTwoD(model) && model.FLEXCAP >= 1;
}

bool IsTwoD(const TGroupData& model) {
    // Any value other than 2 is treated as three-dimensional.
    return model.K2D3D == 2;
}

const TRowSheet& LoadCasesSheet() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // its address is the same on each call. The export relies on that when it compares a
    // description's address with &LoadCasesSheet().
    static const TRowSheet sheet = MakeLoadCases();
    return sheet;
}

const TRowSheet& LoadCombSheet() {
    static const TRowSheet sheet = MakeLoadComb();
    return sheet;
}

std::span<const TPresenceColumn> LoadCasesPresence() {
    // The order matters beyond the headings: the export fills an array of row counts in the same
    // order (stiffness, push-over, distributed loads, soil movements) and pairs the two by index.
    static const TPresenceColumn columns[] = {
        {11, CaseCol::FoundStiff, {"Foundation", "Stiffness"}},
        {12, CaseCol::PushOverFactors, {"Incremental", "Analysis"}},
        {13, CaseCol::DistLoads, {"Distributed", "Loads"}},
        {14, CaseCol::SoilMoves, {"Soil", "Movement"}}};
    return columns;
}

const TBlockSheet& ConcLoadsSheet(bool twoD) {
    // Index 0 is the 3-D description and index 1 the 2-D one, so the initializers must keep this
    // order to match the subscript below. Both are built on the first call, whichever is asked
    // for.
    static const TBlockSheet sheets[] = {MakeConcLoads(false), MakeConcLoads(true)};
    return sheets[twoD ? 1 : 0];
}

const TBlockSheet& SpecDispSheet(bool twoD) {
    static const TBlockSheet sheets[] = {MakeSpecDisp(false), MakeSpecDisp(true)};
    return sheets[twoD ? 1 : 0];
}

const TBlockSheet& DistLoadsSheet(bool twoD) {
    static const TBlockSheet sheets[] = {MakePileLoads(false, false), MakePileLoads(true, false)};
    return sheets[twoD ? 1 : 0];
}

const TBlockSheet& SoilMoveSheet(bool twoD) {
    static const TBlockSheet sheets[] = {MakePileLoads(false, true), MakePileLoads(true, true)};
    return sheets[twoD ? 1 : 0];
}

std::span<const TBlockSheet> FlexibleCapSheets() {
    // A flexible cap implies a 3-D model, so there is no 2-D variant to choose from here.
    static const TBlockSheet sheets[] = {MakeNodalDisps(), MakeNodalLoads(), MakePlateLoads(),
                                         MakeBeamLoads(), MakeBeamConcLoads()};
    return sheets;
}

const TBlockSheet& CombFactorsSheet() {
    static const TBlockSheet sheet = MakeCombFactors();
    return sheet;
}

int RowsInUse(const TGridTable& owner, int row, const TBlockSheet& sheet) {
    // A row without a nested table counts as holding no rows. Callers depend on this: a positive
    // result means that the table exists and can be dereferenced.
    const TGridTable* table = owner.GetDataValue(sheet.TableColumn, row);
    const int held = table ? table->RowCount() : 0;
    const int count = owner.GetIntValue(sheet.CountColumn, row);
    // Any positive switch counts as on: a switch of 4 with three rows held still gives 1.
    if (sheet.OneRow)
        return count > 0 && held > 0 ? 1 : 0;
    // The count column and the table can disagree, and the smaller wins: a count of 5 over 3 held
    // rows gives 3, and a negative count gives 0.
    return std::clamp(count, 0, held);
}

/*
 * Describes the sheets of the layout workbook as data: each sheet has its tables, the model's
 * count and entered flag, its captions and ranges, and a list of columns that tie a sheet column
 * to a table column. The small builders (Length, Int, Of and the like) all end in Col, the Make
 * functions assemble sheets from them, and the accessors at the end build each description once
 * and hand out views of it. Tables and counts are named through functions and member pointers, so
 * a description is not bound to one model.
 */
#include "exchange/LayoutSheets.h"

#include "loads/PlateLoads.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace {

using TQ = TWorkbookQuantity;
using enum TLayoutCell;

constexpr int kPileLimit = 2500;
constexpr int kCapLimit = 10000;
// The spring editors hold at most this many rows.
constexpr int kSpringLimit = TPlateLoadsEditor::RowLimit;

const std::string kDegrees = "(Deg)";

// A table of the main window by its field.
template <auto Field> TGridTable& TableAt(TMainTables& t) {
    // Each field gives its own function, which finds the table only when called with a
    // TMainTables; the field must point at a table by then.
    return *(t.*Field);
}

// A column of a sheet; a real of a quantity has its caption after the
// heading's lines.
TLayoutColumn Col(int sheetColumn, TTableOfMain table, int tableColumn, TLayoutCell cell,
                  std::optional<TQ> quantity, std::vector<THeadingLine> heading) {
    // The quantity goes last, so its caption stands below the text: "Pile to Pile" and "Spacing"
    // become three lines.
    if (quantity)
        heading.emplace_back(*quantity);
    return {sheetColumn, table, tableColumn, cell, quantity, std::move(heading)};
}

TLayoutColumn Length(int sheetColumn, TTableOfMain table, int tableColumn,
                     std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Real, TQ::LengthFeet, std::move(heading));
}

// Without a quantity there is no unit caption, so an angle's heading must carry kDegrees or the
// like itself.
TLayoutColumn AsRead(int sheetColumn, TTableOfMain table, int tableColumn,
                     std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Real, std::nullopt, std::move(heading));
}

TLayoutColumn Int(int sheetColumn, TTableOfMain table, int tableColumn,
                  std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Integer, std::nullopt, std::move(heading));
}

// Connection cells serve the pile head columns alone: sheet column 6 in 2D, 9 and 10 in 3D.
TLayoutColumn Code(int sheetColumn, TTableOfMain table, int tableColumn,
                   std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Connection, std::nullopt, std::move(heading));
}

TLayoutColumn Designator(int sheetColumn, TTableOfMain table, int tableColumn,
                         std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Text, std::nullopt, std::move(heading));
}

TLayoutColumn Of(TQ quantity, int sheetColumn, TTableOfMain table, int tableColumn,
                 std::vector<THeadingLine> heading) {
    return Col(sheetColumn, table, tableColumn, Real, quantity, std::move(heading));
}

// Each sheet row spans two tables: sheet columns 2 to 5 map to xy columns 0 to 3, and 6 to 16 to
// group columns 0 to 10. An added column must fit both numberings and the range B4:P6, whose
// letters B to P are columns 2 to 16 and whose rows 4 to 6 fit the three heading lines.
TLayoutSheet MakeLayout2D() {
    const TTableOfMain xy = TableAt<&TMainTables::Pile2DXY>,
                       group = TableAt<&TMainTables::PileGroup2D>;
    // The values fill TLayoutSheet by position, so two strings swapped would still compile.
    return {"2D_Layout",
            {xy, group},
            &TGroupData::NPILESG,
            &TGroupData::KodeNpile,
            kPileLimit,
            "piles",
            {{"D2", "Pile Head Coordinates", true},
             {"J2", "Pile Group Properties", true},
             {"G1", "Number of pile groups", true}},
            "I1",
            "N",
            "B4:P6",
            nullptr,
            7,
            {
                Length(2, xy, 0, {"Pile-Top Vertical", "X-Coordinates"}),
                Length(3, xy, 1, {"Pile-Top Horizontal", "Y-Coordinates"}),
                AsRead(4, xy, 2, {"Batter Angle", "(0 vertical pile)", kDegrees}),
                Length(5, xy, 3, {"Vertical Distance", "Pile Top to Ground Line"}),
                Code(6, group, 0, {"Pile Head", "Connection (i)"}),
                Int(7, group, 1, {"  Number  ", "  of Piles  "}),
                Int(8, group, 2, {"Pile Property", "Type"}),
                Int(9, group, 3, {"Soil Resistance (p-y)", "Curve Set (ii)"}),
                Int(10, group, 4, {"Axial Load-Settle.", "Curve Set (iii)"}),
                Of(TQ::RotationalSpring, 11, group, 5, {"Rotational Spring", "(v)"}),
                Length(12, group, 6, {"Pile to Pile", "Spacing"}),
                AsRead(13, group, 7, {"P-Multiplier", "(vi)"}),
                AsRead(14, group, 8, {"Y-Multiplier", "(vi)"}),
                AsRead(15, group, 9, {"Red. Factor", "Axial Load (vii)"}),
                Int(16, group, 10, {"Set of Lateral Red. ", "Factor along Depth (vii)"}),
            }};
}

// Here xyz fills sheet columns 2 to 8 (table column plus 2) and group 9 to 22 (table column plus
// 9), so the heading range ends at V, column 22. Both layouts share KodeNpile, while the count is
// NPILEST here and NPILESG in 2D, where a row is a pile group.
TLayoutSheet MakeLayout3D() {
    const TTableOfMain xyz = TableAt<&TMainTables::Pile3Dxyzt>,
                       group = TableAt<&TMainTables::PileGroup3D>;
    return {"3D_Layout",
            {xyz, group},
            &TGroupData::NPILEST,
            &TGroupData::KodeNpile,
            kPileLimit,
            "piles",
            {{"E2", "Pile Head Coordinates", true},
             {"P2", "Pile Group Properties", true},
             {"H1", "Number of piles", true}},
            "I1",
            "N",
            "B4:V6",
            nullptr,
            0,
            {
                Length(2, xyz, 0, {"Pile-Top Vertical", "X-Coordinates"}),
                Length(3, xyz, 1, {"Pile-Top Horizontal", "Y-Coordinates"}),
                Length(4, xyz, 2, {"Pile-Top Horizontal", "Z-Coordinates"}),
                AsRead(5, xyz, 3, {"Angle Alpha", "(0 vertical pile)", kDegrees}),
                AsRead(6, xyz, 4, {"Angle Beta", "(90 vertical pile)", kDegrees}),
                AsRead(7, xyz, 5, {"Angle Theta", "(section rotation)", kDegrees}),
                Length(8, xyz, 6, {"Vertical Distance", "Pile Top to Ground Line"}),
                Code(9, group, 0, {"Pile Head", "Connection z-z (i)"}),
                Code(10, group, 1, {"Pile Head", "Connection y-y (i)"}),
                Int(11, group, 2, {"Pile Property", "Type"}),
                Int(12, group, 3, {"Soil Resistance (p-y)", "Curve Set (ii)"}),
                Int(13, group, 4, {"Axial Load-Settle.", "Curve Set (iii)"}),
                Int(14, group, 5, {"Torque-Rotation", "Curve Set (iv)"}),
                Of(TQ::RotationalSpring, 15, group, 6, {"Rotational Spring", "(z-z)(v)"}),
                Of(TQ::RotationalSpring, 16, group, 7, {"Rotational Spring", "(y-y)(v)"}),
                AsRead(17, group, 8, {"P-Multiplier", "(Y-dir)(vi)"}),
                AsRead(18, group, 9, {"Y-Multiplier", "(Y-dir)(vi)"}),
                AsRead(19, group, 10, {"P-Multiplier", "(Z-dir)(vi)"}),
                AsRead(20, group, 11, {"Y-Multiplier", "(Z-dir)(vi)"}),
                AsRead(21, group, 12, {"Red. Factor", "Axial Load (vii)"}),
                Int(22, group, 13, {"Set of Lateral Red. ", "Factor along Depth (vii)"}),
            }};
}

// Three columns of one quantity, "X", "Y" and "Z" (or "RX", "RY", "RZ")
// after the heading's stem.
void AddTriple(std::vector<TLayoutColumn>& columns, TQ quantity, int sheetColumn,
               TTableOfMain table, int tableColumn, const std::string& stem, bool rotations) {
    // For k = 0 with the stem " Spring " and rotations the heading is " Spring RX "; sheet and
    // table columns advance together, so the three must be adjacent in both.
    static const char* const axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k)
        columns.push_back(Of(quantity, sheetColumn + k, table, tableColumn + k,
                             {stem + (rotations ? "R" : "") + axes[k] + " "}));
}

// The node number is an ordinary column here, table column 0, and table column k lies in sheet
// column k + 2. B4:E5 has two rows, enough for a coordinate's text line and its caption.
TLayoutSheet MakeNodes() {
    const TTableOfMain t = TableAt<&TMainTables::NodeCoordinates>;
    return {"Node_Coordinates",
            {t},
            &TGroupData::NNODESC,
            &TGroupData::KodeNnodes,
            kCapLimit,
            "nodes",
            {{"D1", "Number of nodes", true}, {"C2", "Node Coordinates", true}},
            "E1",
            "N",
            "B4:E5",
            nullptr,
            0,
            {
                Int(2, t, 0, {"Node Number"}),
                Length(3, t, 1, {"X-Coordinate"}),
                Length(4, t, 2, {"Y-Coordinate"}),
                Length(5, t, 3, {"Z-Coordinate"}),
            }};
}

// Table column numbers are again two below the sheet's. The nodes are integers and the offsets
// lengths, so only the offsets gain a caption line.
TLayoutSheet MakePlates() {
    const TTableOfMain t = TableAt<&TMainTables::PlateConnect>;
    return {"Plate_Connectivity",
            {t},
            &TGroupData::NPLATES,
            &TGroupData::KodeNplate,
            kCapLimit,
            "plates",
            {{"D1", "Number of plates", true}, {"C2", "Plate Connectivity ", true}},
            "E1",
            "N",
            "B4:J5",
            nullptr,
            0,
            {
                Int(2, t, 0, {"Plate Number"}),
                Int(3, t, 1, {"Section Number"}),
                Int(4, t, 2, {"Node 1"}),
                Int(5, t, 3, {"Node 2"}),
                Int(6, t, 4, {"Node 3"}),
                Int(7, t, 5, {"Node 4"}),
                Length(8, t, 6, {"Offset-X"}),
                Length(9, t, 7, {"Offset-Y"}),
                Length(10, t, 8, {"Offset-Z"}),
            }};
}

// The offsets sit in table columns 6 to 8 as for plates, since the two end zones take the place of
// the two nodes a beam lacks; the rotation is in degrees and has no quantity.
TLayoutSheet MakeBeams() {
    const TTableOfMain t = TableAt<&TMainTables::BeamConnect>;
    return {"Beam_Connectivity",
            {t},
            &TGroupData::NBEAMS,
            &TGroupData::KodeNbeams,
            kCapLimit,
            "beams",
            {{"D1", "Number of beams", true}, {"C2", "Beam Connectivity ", true}},
            "E1",
            "N",
            "B4:K5",
            nullptr,
            0,
            {
                Int(2, t, 0, {"Beam Number"}),
                Int(3, t, 1, {"Section Number"}),
                Int(4, t, 2, {"Node 1"}),
                Int(5, t, 3, {"Node 2"}),
                Length(6, t, 4, {"End Zone 1"}),
                Length(7, t, 5, {"End Zone 2"}),
                Length(8, t, 6, {"Offset-X"}),
                Length(9, t, 7, {"Offset-Y"}),
                Length(10, t, 8, {"Offset-Z"}),
                AsRead(11, t, 9, {"Section-Rotation", "(degrees)"}),
            }};
}

// A spring sheet: the designator with its end and increment (after the
// beams' axes code), then the three springs and the three rotational springs.
struct TSpringSheet {
    const char* Name;
    TTableOfMain Table;
    int TGroupData::*Count;
    bool TGroupData::*Entered;
    const char* Noun;
    const char* Title;
    const char* Headings;
    // May be null, as it is for nodes and plates.
    const char* Fitted;
    const char* Item; // "Node", "Plate", "Beam"
    const char* Stem; // " Spring ", " Dist. Spring "
    TQ Springs, RotationalSprings;
    bool Direction; // the beams' axes code leads in column B
};

// Builds the layout the three spring sheets share. The table's own order is fixed: designator,
// end, increment, springs in 3 to 5, rotations in 6 to 8 and the beams' axes code in 9; the sheet
// shows that code first.
TLayoutSheet MakeSprings(const TSpringSheet& s) {
    const std::string item = s.Item;
    std::vector<TLayoutColumn> columns;
    // The designator takes sheet column 2 and the rotations run up to 10 (J); the beams' leading
    // Direction moves them by one, to 3 and 11 (K).
    int first = 2;
    if (s.Direction)
        columns.push_back(Int(first++, s.Table, 9, {" Direction "}));
    columns.push_back(Designator(first, s.Table, 0, {" " + item + " Number "}));
    columns.push_back(Int(first + 1, s.Table, 1, {" End " + item + " "}));
    columns.push_back(Int(first + 2, s.Table, 2, {" " + item + " Incr. "}));
    AddTriple(columns, s.Springs, first + 3, s.Table, 3, s.Stem, false);
    AddTriple(columns, s.RotationalSprings, first + 6, s.Table, 6, s.Stem, true);
    return {s.Name,
            {s.Table},
            s.Count,
            s.Entered,
            kSpringLimit,
            s.Noun,
            {{"D1", "Number of rows", false}, {"H2", s.Title, true}},
            "E1",
            "     N      ",
            s.Headings,
            s.Fitted,
            0,
            std::move(columns)};
}

std::vector<TLayoutSheet> MakeCapSheets() {
    // The quantities follow what carries the springs: lumped at nodes, per area on plates and per
    // length on beams, so SpringPerLength becomes SpringPerVolume and SpringPerArea in turn.
    const TSpringSheet springs[] = {
        {"Conc.Springs_Nodes", TableAt<&TMainTables::NodalConcSprings>, &TGroupData::NSPRNODE,
         &TGroupData::KodeNSPRNODE, "nodal springs", " Concentrated Springs on Nodes ", "A4:J6",
         nullptr, "Node", " Spring ", TQ::SpringPerLength, TQ::Moment, false},
        {"Dist.Springs_Plates", TableAt<&TMainTables::DistSpringPlates>, &TGroupData::NSPRPLATE,
         &TGroupData::KodeNSPRPLATE, "plate springs", " Distributed Springs on Plates ", "A4:J6",
         nullptr, "Plate", " Dist. Spring ", TQ::SpringPerVolume, TQ::RotationalSpringPerArea,
         false},
        {"Dist.Springs_Beams", TableAt<&TMainTables::DistSpringBeams>, &TGroupData::NSPRBEAM,
         &TGroupData::KodeNSPRBEAM, "beam springs", " Distributed Springs on Beams ", "A4:K6",
         "A4:L6", "Beam", " Dist. Spring ", TQ::SpringPerArea, TQ::RotationalSpringPerLength, true},
    };
    std::vector<TLayoutSheet> sheets{MakeNodes(), MakePlates(), MakeBeams()};
    for (const TSpringSheet& s : springs)
        sheets.push_back(MakeSprings(s));
    return sheets;
}

} // namespace

const TLayoutSheet& LayoutSheet2D() {
    // A function-local static is built at the first call and lives to the end of the program, so
    // the reference stays valid.
    static const TLayoutSheet sheet = MakeLayout2D();
    return sheet;
}

const TLayoutSheet& LayoutSheet3D() {
    static const TLayoutSheet sheet = MakeLayout3D();
    return sheet;
}

const TLayoutSheet& LayoutSheetOf(const TGroupData& model) {
    // Any K2D3D other than 2 gives the 3D sheet, the same split as in ResetUnusedOptions.
    return model.K2D3D == 2 ? LayoutSheet2D() : LayoutSheet3D();
}

std::span<const TLayoutSheet> CapSheets() {
    // The span views this vector, so it has to be static; a local one would leave the span
    // dangling.
    static const std::vector<TLayoutSheet> sheets = MakeCapSheets();
    return sheets;
}

bool HoldsForce(TWorkbookQuantity quantity) {
    // Only the quantities free of force are listed, so one added later counts as holding force
    // until it gets a case here.
    switch (quantity) {
    case TQ::LengthFeet:
    case TQ::LengthInches:
    case TQ::Displacement:
    case TQ::Rotation:
        return false;
    default:
        return true;
    }
}

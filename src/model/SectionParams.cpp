/*
 * Keeps the elastic columns of a Sections row in step with the nonlinear record nested in it,
 * copies rows and fills new ones. AdjustSectionParams wraps the row and its record in a
 * TSectionRow, and the row's Nonlinear flag decides which side is the source and which is
 * overwritten. Copying goes cell by cell through CopyCell, CopyRow and CopyTable, which call each
 * other down through the nested tables. The table comes from MainTables, except in
 * InitSectionValues, which works on the one it is given.
 */
#include "model/SectionParams.h"

#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/StringColumn.h"

#include <algorithm>
#include <utility>

namespace {

// Columns of a Sections row.
namespace Col {
constexpr int Index = 0;
constexpr int Type = 1; // 0 general, 1 circular, 2 rectangular, 3 I, 4 H, 5 AISC shape
constexpr int Name = 2;
constexpr int Diameter = 3;
constexpr int VoidDiameter = 4;
constexpr int Width = 5;
constexpr int Depth = 6;
constexpr int FlangeThickness = 9;
constexpr int WebThickness = 10;
constexpr int ShearModulus = 11;
constexpr int GJ = 16;
constexpr int ShearModulusBottom = 29;
constexpr int YoungModulusBottom = 37;
constexpr int YoungModulus = 38;
constexpr int AISCType = 40;
constexpr int AISCIndex = 41;
constexpr int AISCName = 42;
constexpr int Nonlinear = 44;
constexpr int Record = 45;
constexpr int RoundShape = 46;
constexpr int Rotate = 48;
constexpr int PoissonIndex = 56;
constexpr int Poisson = 57;
constexpr int PoissonBottom = 58;
} // namespace Col

// The ratio a new section's shear modulus follows from.
constexpr double kNewSectionPoisson = 0.3;

// Columns of the nonlinear record nested in a Sections row.
namespace Rec {
constexpr int Kind = 0;
constexpr int Width = 1;
constexpr int Height = 2;
constexpr int Diameter = 3;
constexpr int VoidDiameter = 4;
constexpr int WebThick = 6;
constexpr int FlangeThick = 7;
constexpr int DiameterCasing = 8;
constexpr int ThicknessCasing = 9;
constexpr int DiameterSteel = 10;
constexpr int ThicknessSteel = 11;
constexpr int EsSteel = 15;
constexpr int HSection = 18;
constexpr int AISCType = 19;
constexpr int AISCIndex = 20;
constexpr int AISCName = 21;
constexpr int AISCRound = 65;
constexpr int Rotate = 72;
} // namespace Rec

// Section kinds of the record.
enum TSectionKind {
    // These numbers are what the record's Kind cell holds, so a renumbered kind would make records
    // already filled in read as another shape.
    kRectangularConcrete = 1,
    kRoundConcrete = 2,
    kRoundCased = 3,
    kRoundPrestressed = 4,
    kSquarePrestressed = 5,
    kOctagonalPrestressed = 6,
    kSteelPipe = 7,
    kSteelIH = 8,
    kAISCShape = 9,
    kUserEI = 10,
};

// One row of Sections and its record (row 0 of the nested table).
struct TSectionRow {
    // Both tables are held by reference: the setters are const yet change the tables, and the row
    // is good only while both tables exist.
    TGridTable& Sections;
    int Row;
    TGridTable& Record;

    double Float(int column) const { return Sections.GetFloatValue(column, Row); }
    int Int(int column) const { return Sections.GetIntValue(column, Row); }
    void SetFloat(int column, double value) const { Sections.SetFloatValue(column, Row, value); }
    void SetInt(int column, int value) const { Sections.SetIntValue(column, Row, value); }
    double RecFloat(int column) const { return Record.GetFloatValue(column, 0); }
    int RecInt(int column) const { return Record.GetIntValue(column, 0); }
    void SetRecFloat(int column, double value) const { Record.SetFloatValue(column, 0, value); }
    void SetRecInt(int column, int value) const { Record.SetIntValue(column, 0, value); }
};

void SetRoundShape(const TSectionRow& s, double diameter, double voidDiameter) {
    s.SetInt(Col::Type, 1);
    s.SetFloat(Col::Diameter, diameter);
    s.SetFloat(Col::VoidDiameter, voidDiameter);
}

void SetRectangularShape(const TSectionRow& s, double width, double depth) {
    s.SetInt(Col::Type, 2);
    s.SetFloat(Col::Width, width);
    s.SetFloat(Col::Depth, depth);
}

// The I/H dimensions of the record; the type is the caller's.
void SetFlangedShape(const TSectionRow& s) {
    s.SetFloat(Col::Width, s.RecFloat(Rec::Width));
    s.SetFloat(Col::Depth, s.RecFloat(Rec::Height));
    s.SetFloat(Col::FlangeThickness, s.RecFloat(Rec::FlangeThick));
    s.SetFloat(Col::WebThickness, s.RecFloat(Rec::WebThick));
}

// A pipe of the record's steel diameter and wall.
void SetPipeShape(const TSectionRow& s) {
    // The void is the diameter less the wall on both sides: a 12.75 pipe with a 0.375 wall has a
    // void of 12.
    const double diameter = s.RecFloat(Rec::DiameterSteel);
    SetRoundShape(s, diameter, diameter - 2 * s.RecFloat(Rec::ThicknessSteel));
}

void SetAISCShape(const TSectionRow& s) {
    s.SetInt(Col::Type, 5);
    s.SetInt(Col::AISCType, s.RecInt(Rec::AISCType));
    s.SetInt(Col::AISCIndex, s.RecInt(Rec::AISCIndex));
    s.Sections.SetStringValue(Col::AISCName, s.Row, s.Record.GetStringValue(Rec::AISCName, 0));
    s.SetInt(Col::RoundShape, s.RecInt(Rec::AISCRound));
    s.SetFloat(Col::YoungModulus, s.RecFloat(Rec::EsSteel));
    s.SetInt(Col::Rotate, s.RecInt(Rec::Rotate));
    // A round shape gets its pipe dimensions here and not through SetPipeShape, which would
    // replace type 5 by 1. With a diameter of 10 and a wall of 0.5 the void becomes 9; other
    // shapes take the I/H dimensions.
    if (s.RecInt(Rec::AISCRound) == 1) {
        const double diameter = s.RecFloat(Rec::DiameterSteel);
        s.SetFloat(Col::Diameter, diameter);
        s.SetFloat(Col::VoidDiameter, diameter - 2 * s.RecFloat(Rec::ThicknessSteel));
    } else {
        SetFlangedShape(s);
    }
}

// A nonlinear section: the elastic columns follow the record.
void ElasticFromRecord(const TSectionRow& s) {
    // Each case writes only the columns its shape uses; the others keep what they held, and an
    // unknown kind changes nothing.
    switch (s.RecInt(Rec::Kind)) {
    case kRectangularConcrete:
        SetRectangularShape(s, s.RecFloat(Rec::Width), s.RecFloat(Rec::Height));
        break;
    case kRoundConcrete:
        SetRoundShape(s, s.RecFloat(Rec::Diameter), 0.0);
        break;
    case kRoundCased: {
        // The casing is the outline only when it is there and larger.
        const double concrete = s.RecFloat(Rec::Diameter);
        const double casing = s.RecFloat(Rec::DiameterCasing);
        // Concrete of 36 in a casing of 37 with a wall of 0.5 gives an outline of 37; with a wall
        // of 0, or a casing of 36, it stays 36.
        const bool cased = casing > concrete && s.RecFloat(Rec::ThicknessCasing) > 0;
        SetRoundShape(s, cased ? casing : concrete, 0.0);
        break;
    }
    case kRoundPrestressed:
        SetRoundShape(s, s.RecFloat(Rec::Diameter), s.RecFloat(Rec::VoidDiameter));
        break;
    case kSquarePrestressed:
    case kOctagonalPrestressed:
        // Both sides come from the record's Width; its Height is not read for these kinds.
        SetRectangularShape(s, s.RecFloat(Rec::Width), s.RecFloat(Rec::Width));
        break;
    case kSteelPipe:
        SetPipeShape(s);
        break;
    case kSteelIH: {
        const int h = s.RecInt(Rec::HSection);
        // Only 0 (I, type 3) and 1 (H, type 4) are known; with another value the row keeps its
        // type, dimensions and modulus.
        if (h != 0 && h != 1)
            break;
        s.SetInt(Col::Type, h == 0 ? 3 : 4);
        SetFlangedShape(s);
        s.SetFloat(Col::YoungModulus, s.RecFloat(Rec::EsSteel));
        break;
    }
    case kAISCShape:
        SetAISCShape(s);
        break;
    case kUserEI:
        s.SetInt(Col::Type, 0);
        break;
    default:
        break;
    }
}

// The reverse of the kSteelIH case above: hSection is 0 for type 3 and 1 for type 4, so a section
// that goes to the record and back keeps its type.
void FlangedRecord(const TSectionRow& s, int hSection) {
    s.SetRecInt(Rec::Kind, kSteelIH);
    s.SetRecFloat(Rec::Width, s.Float(Col::Width));
    s.SetRecFloat(Rec::Height, s.Float(Col::Depth));
    s.SetRecFloat(Rec::WebThick, s.Float(Col::WebThickness));
    s.SetRecFloat(Rec::FlangeThick, s.Float(Col::FlangeThickness));
    s.SetRecFloat(Rec::EsSteel, s.Float(Col::YoungModulus));
    s.SetRecInt(Rec::HSection, hSection);
}

// An elastic section: the record follows the elastic shape.
void RecordFromElastic(const TSectionRow& s) {
    switch (s.Int(Col::Type)) {
    case 0:
        s.SetRecInt(Rec::Kind, kUserEI);
        break;
    case 1: {
        const double voidDiameter = s.Float(Col::VoidDiameter);
        s.SetRecFloat(Rec::Diameter, s.Float(Col::Diameter));
        s.SetRecFloat(Rec::VoidDiameter, voidDiameter);
        // A void tells the two round kinds apart: diameter 24 with void 12 becomes kind 4, with
        // void 0 kind 2. The zero void is stored too, so a former void does not linger in the
        // record.
        s.SetRecInt(Rec::Kind, voidDiameter != 0 ? kRoundPrestressed : kRoundConcrete);
        break;
    }
    case 2:
        s.SetRecInt(Rec::Kind, kRectangularConcrete);
        s.SetRecFloat(Rec::Width, s.Float(Col::Width));
        s.SetRecFloat(Rec::Height, s.Float(Col::Depth));
        break;
    case 3:
        FlangedRecord(s, 0);
        break;
    case 4:
        FlangedRecord(s, 1);
        break;
    case 5:
        s.SetRecInt(Rec::Kind, kAISCShape);
        s.SetRecInt(Rec::AISCType, s.Int(Col::AISCType));
        s.SetRecInt(Rec::AISCIndex, s.Int(Col::AISCIndex));
        s.Record.SetStringValue(Rec::AISCName, 0, s.Sections.GetStringValue(Col::AISCName, s.Row));
        s.SetRecInt(Rec::AISCRound, s.Int(Col::RoundShape));
        s.SetRecFloat(Rec::EsSteel, s.Float(Col::YoungModulus));
        s.SetRecInt(Rec::Rotate, s.Int(Col::Rotate));
        break;
    default:
        break;
    }
}

// One cell by its column's kind: reals and texts as such, choices and
// integers as integers, nested tables with all their rows.
void CopyTable(TGridTable& destination, const TGridTable& source);

// The source column's class picks the accessor, so both tables need the same kind of column at
// this number.
void CopyCell(TGridTable& destination, int destinationRow, const TGridTable& source, int sourceRow,
              int column) {
    const TColumn& kind = source.Columns(column);
    if (kind.IsNestedTableColumn()) {
        // The destination's nested table is filled in place, its pointer is not replaced; when
        // either side has none, the destination stays as it is.
        TGridTable* to = destination.GetDataValue(column, destinationRow);
        const TGridTable* from = source.GetDataValue(column, sourceRow);
        if (to && from)
            CopyTable(*to, *from);
    } else if (dynamic_cast<const TFloatColumn*>(&kind)) {
        destination.SetFloatValue(column, destinationRow, source.GetFloatValue(column, sourceRow));
    } else if (dynamic_cast<const TStringColumn*>(&kind)) {
        destination.SetStringValue(column, destinationRow,
                                   source.GetStringValue(column, sourceRow));
    } else {
        destination.SetIntValue(column, destinationRow, source.GetIntValue(column, sourceRow));
    }
}

void CopyRow(TGridTable& destination, int destinationRow, const TGridTable& source, int sourceRow) {
    // Tables of different width share only their leading columns; further ones in the destination
    // are left alone.
    const int columns = std::min(destination.ColCount(), source.ColCount());
    for (int column = 0; column < columns; ++column)
        CopyCell(destination, destinationRow, source, sourceRow, column);
}

void CopyTable(TGridTable& destination, const TGridTable& source) {
    // The row count comes first so that each row written exists; rows beyond the source's are
    // dropped, and an empty source empties the destination.
    destination.SetRowCount(source.RowCount());
    for (int row = 0; row < source.RowCount(); ++row)
        CopyRow(destination, row, source, row);
}

bool IsRow(const TGridTable& table, int row) {
    return row >= 0 && row < table.RowCount();
}

} // namespace

void AdjustSectionParams(int Section) {
    TGridTable& sections = *MainTables().Sections;
    // Section numbers start at 1 and rows at 0: section 3 is row 2, and section 0 becomes row -1,
    // which IsRow turns away.
    const int row = Section - 1;
    if (!IsRow(sections, row))
        return;
    TGridTable* record = sections.GetDataValue(Col::Record, row);
    // Both directions work on row 0 of the record, so without that row there is nothing to bring
    // into agreement.
    if (!record || record->RowCount() == 0)
        return;
    const TSectionRow section{sections, row, *record};
    // The flag must be right before the call: it names the side that is kept, and the shape on the
    // other side is overwritten.
    if (section.Int(Col::Nonlinear) != 0)
        ElasticFromRecord(section);
    else
        RecordFromElastic(section);
}

double DefaultStrandModulus(bool SIUnits) {
    return SIUnits ? 1.96e8 : 28500000.0;
}

void CopySections(int Destination, int Source) {
    TGridTable& sections = *MainTables().Sections;
    if (Destination == Source || !IsRow(sections, Destination) || !IsRow(sections, Source))
        return;
    for (int column = 0; column < sections.ColCount(); ++column) {
        if (column != Col::Record) {
            CopyCell(sections, Destination, sections, Source, column);
            continue;
        }
        // The record is one row; its nested lists are copied whole.
        TGridTable* to = sections.GetDataValue(column, Destination);
        const TGridTable* from = sections.GetDataValue(column, Source);
        // Row 0 must exist on both sides, since the record's own row count is not changed here,
        // unlike that of the lists inside it.
        if (to && from && to->RowCount() > 0 && from->RowCount() > 0)
            CopyRow(*to, 0, *from, 0);
    }
}

void InitSectionValues(TGridTable& Sections, int i) {
    Sections.SetIntValue(Col::Index, i, i);
    Sections.SetIntValue(Col::Type, i, 0);
    Sections.SetStringValue(Col::Name, i, "Section ");
    // Must run before the defaults below: the range 3 to 16 takes in the dimensions, the
    // thicknesses and ShearModulus, which get their values afterwards.
    for (int column = Col::Diameter; column <= Col::GJ; ++column)
        Sections.SetFloatValue(column, i, 0.0);
    for (int column : {Col::Diameter, Col::Width, Col::Depth})
        Sections.SetFloatValue(column, i, 1.0);
    Sections.SetFloatValue(Col::FlangeThickness, i, 0.1);
    Sections.SetFloatValue(Col::WebThickness, i, 0.1);
    Sections.SetIntValue(Col::PoissonIndex, i, 1);
    // G = E / (2 (1 + 0.3)) for each side: an E of 29000000 gives about 11153846. Both E columns
    // lie outside the zeroed range, so the row must hold its moduli before the call; an E of 0
    // gives a G of 0.
    const std::pair<int, int> sides[] = {{Col::YoungModulus, Col::ShearModulus},
                                         {Col::YoungModulusBottom, Col::ShearModulusBottom}};
    for (const auto& [young, shear] : sides)
        Sections.SetFloatValue(shear, i, Sections.GetFloatValue(young, i) / 2 / (1 + kNewSectionPoisson));
    Sections.SetFloatValue(Col::Poisson, i, kNewSectionPoisson);
    Sections.SetFloatValue(Col::PoissonBottom, i, kNewSectionPoisson);
}

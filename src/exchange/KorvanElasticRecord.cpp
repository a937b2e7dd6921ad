/*
 * Reads one elastic section record value by value and stages it as cells of a Sections row.
 * TElasticReader fills a TElasticValues in the model's units, with the shape code deciding which
 * values the record holds and in what order. ElasticShape then maps that code to a section type,
 * and StageTop and StageBottom write the cells. The record is positional, so one read too many or
 * too few shifts everything that follows.
 */
#include "exchange/KorvanElasticRecord.h"

#include "exchange/KorvanInputReader.h"
#include "model/SectionColumns.h"

namespace {

// The AISC family of round pipes, which have no flanges.
constexpr int kAISCPipe = 12;

// The section type stored in the row, and whether the section has separate bottom values to stage.
struct TElasticShape {
    int Type;
    bool Tapered;
};

// An unlisted shape code becomes type 0 without taper, so just its top values are staged.
TElasticShape ElasticShape(int shape) {
    switch (shape) {
    case 1:
        return {2, true};
    case 2:
    case 3:
        return {1, true};
    case 4:
        return {3, false};
    case 5:
        return {4, false};
    case 6:
    case 9:
        return {0, true};
    case 7:
    case 8:
        return {5, false};
    default:
        return {0, false};
    }
}

// The shapes that give one area and one inertia rather than top and bottom.
bool UniformShape(int shape) {
    // These are the listed shapes that ElasticShape marks as not tapered. Keep the two in step: a
    // tapered shape needs the second area and inertia for its bottom cells.
    return shape == 4 || shape == 5 || shape == 7 || shape == 8;
}

// The values of the record in the model's units; index 0 the top, 1 the
// bottom. A value that the shape does not give is 0.
struct TElasticValues {
    // ShapeValues and Properties both branch on this code, so it has to be set before they are
    // called.
    int Shape = 0;
    double E = 0;
    double Width[2] = {}, Depth[2] = {}, Diameter[2] = {}, Wall[2] = {};
    double Flange = 0, Web = 0, Area[2] = {}, Inertia[2] = {};
    int AISCType = 0, AISCIndex = 0;
    std::string AISCName;
};

class TElasticReader {
public:
    TElasticReader(TKorvanInputReader& in, const TKorvanInputFactors& f) : in(in), f(f) {}

    TElasticValues Read(int code, double& length);

private:
    // Reads the next value as a section dimension. A call moves the reader on, so the order of the
    // calls is the order of the record.
    double S() { return in.ValueLine() * f.Section; }
    void ShapeValues(TElasticValues& v);
    void Properties(TElasticValues& v);

    TKorvanInputReader& in;
    const TKorvanInputFactors& f;
};

void TElasticReader::ShapeValues(TElasticValues& v) {
    switch (v.Shape) {
    case 1:
        // The comma operator evaluates from left to right, which keeps the reads in record order:
        // both widths, then both depths. The same holds for the other cases.
        v.Width[0] = S(), v.Width[1] = S(), v.Depth[0] = S(), v.Depth[1] = S();
        break;
    case 2:
        // A solid round section: its wall is half its diameter.
        v.Diameter[0] = S(), v.Diameter[1] = S();
        v.Wall[0] = v.Diameter[0] / 2, v.Wall[1] = v.Diameter[1] / 2;
        break;
    case 3:
        v.Diameter[0] = S(), v.Diameter[1] = S(), v.Wall[0] = S(), v.Wall[1] = S();
        break;
    case 4:
    case 5:
        v.Width[0] = S(), v.Depth[0] = S(), v.Flange = S(), v.Web = S();
        break;
    case 6:
        v.Diameter[0] = S(), v.Diameter[1] = S();
        break;
    case 7:
    case 8:
        v.AISCType = in.IntegerLine();
        v.AISCIndex = in.IntegerLine();
        v.AISCName = in.Line();
        v.Diameter[0] = S(), v.Wall[0] = S(), v.Width[0] = S(), v.Depth[0] = S();
        // Family codes from 12 up have no flange and web values in the record. Both stay 0, and
        // reading them anyway would swallow the area and the inertia.
        if (v.AISCType < kAISCPipe)
            v.Flange = S(), v.Web = S();
        break;
    case 9:
        v.Width[0] = S(), v.Width[1] = S();
        break;
    default:
        break;
    }
}

void TElasticReader::Properties(TElasticValues& v) {
    // Areas scale with the square of the length factor and inertias with its fourth power: a
    // factor of 0.5 gives 0.25 and 0.0625.
    const double s2 = f.Section * f.Section;
    v.Area[0] = in.ValueLine() * s2;
    if (UniformShape(v.Shape)) {
        v.Inertia[0] = in.ValueLine() * s2 * s2;
        return;
    }
    v.Area[1] = in.ValueLine() * s2;
    v.Inertia[0] = in.ValueLine() * s2 * s2;
    v.Inertia[1] = in.ValueLine() * s2 * s2;
}

// Takes the record in file order and returns the length apart from the other values, since it is
// scaled by the depth factor and goes to the staged section, not to its row.
TElasticValues TElasticReader::Read(int code, double& length) {
    TElasticValues v;
    length = in.ValueLine() * f.Depth;
    if (code == 12)
        in.SkipValues(2);
    v.Shape = in.IntegerLine();
    // Young's modulus is force over area, so the force factor is divided by the squared length
    // factor.
    v.E = in.ValueLine() * f.Force / (f.Length * f.Length);
    // How many extra values code 12 has at this point depends on the shape, so they can be skipped
    // only once the shape has been read.
    if (code == 12)
        in.SkipValues(v.Shape == 4 || v.Shape == 5 ? 1 : 2);
    ShapeValues(v);
    Properties(v);
    if (v.Shape == 6)
        in.SkipValues(1);
    return v;
}

void StageTop(TStagedCells& row, const TElasticValues& v, const TElasticShape& kind) {
    row.Int(SectionColumn::Type, kind.Type);
    row.Float(SectionColumn::Diameter, v.Diameter[0]);
    // The void is what two walls leave of the diameter. For the solid round shape 2 the wall is
    // half the diameter, which gives 0; shapes without a diameter also get 0.
    row.Float(4, v.Diameter[0] - 2 * v.Wall[0]); // Void Diameter
    row.Float(SectionColumn::Width, v.Width[0]);
    row.Float(SectionColumn::Depth, v.Depth[0]);
    row.Float(9, v.Flange); // Flange Thickness
    row.Float(10, v.Web);   // Web Thickness
    row.Float(SectionColumn::Area, v.Area[0]);
    row.Float(SectionColumn::InertiaZZ, 0);
    row.Float(SectionColumn::InertiaYY, v.Inertia[0]);
    row.Float(SectionColumn::Young, v.E);
    row.Int(SectionColumn::CodeElastoPlastic, 0);
    row.Int(SectionColumn::Tapered, kind.Tapered ? 1 : 0);
    row.Int(SectionColumn::AISCType, v.AISCType);
    row.Int(SectionColumn::AISCIndex, v.AISCIndex);
    row.Text(SectionColumn::AISCName, v.AISCName);
}

// Columns 21 to 28: Diameter1, Void Diameter1, Width1, Depth1, Flange and Web
// Thickness1; 30 Area1.
void StageBottom(TStagedCells& row, const TElasticValues& v) {
    row.Float(21, v.Diameter[1]);
    row.Float(22, v.Diameter[1] - 2 * v.Wall[1]);
    row.Float(23, v.Width[1]);
    row.Float(24, v.Depth[1]);
    row.Float(27, v.Flange);
    row.Float(28, v.Web);
    row.Float(30, v.Area[1]);
    row.Float(SectionColumn::InertiaZZ1, 0);
    row.Float(SectionColumn::InertiaYY1, v.Inertia[1]);
    row.Float(SectionColumn::Young1, v.E);
    row.Int(SectionColumn::CodeElastoPlastic2, 0);
}

} // namespace

TStagedSection ReadKorvanElasticSection(TKorvanInputReader& in, int code,
                                        const TKorvanInputFactors& factors) {
    TStagedSection section;
    section.Code = code;
    section.Nonlinear = false;
    // Read sets section.Length through its reference parameter and returns the remaining values.
    const TElasticValues v = TElasticReader(in, factors).Read(code, section.Length);
    const TElasticShape kind = ElasticShape(v.Shape);
    StageTop(section.Row, v, kind);
    if (kind.Tapered)
        StageBottom(section.Row, v);
    return section;
}

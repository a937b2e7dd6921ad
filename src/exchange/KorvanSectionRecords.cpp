/*
 * Reads one pile section of an input file into a TStagedSection, converting values to the model's
 * units as they are read. Elastic codes 11 and 12 go to their own function; other codes get a
 * TSectionReader that serves one section. Its steps share one reader and each takes the next
 * lines, so their order is the file's order, and a step that takes one line too many shifts all
 * that follows. Dimensions gather in v, while bars, strands and curves go straight to the staged
 * section. WriteRecord comes last, because it derives the area from v and merges the cells staged
 * earlier.
 */
#include "exchange/KorvanSectionRecords.h"

#include "exchange/KorvanBarLayouts.h"
#include "exchange/KorvanElasticRecord.h"
#include "exchange/KorvanInputReader.h"
#include "exchange/KorvanStrandCatalogue.h"
#include "model/SectionColumns.h"
#include "section/NonlinearSectionColumns.h"

#include <cmath>
#include <numeric>

namespace {

constexpr double kPi = 3.141592653589793;
// As many bars, strands and thrusts as their tables hold, and as many points
// as a curve of nonlinear EI holds.
constexpr int kMostBars = 1000;
constexpr int kMostThrusts = 25;
constexpr int kMostCurvePoints = 400;

// Section kinds of the nonlinear record.
enum TKind {
    kRectangular = 1,
    kCircular = 2,
    kCased = 3,
    kCircularPrestressed = 4,
    kSquarePrestressed = 5,
    kOctagonalPrestressed = 6,
    kPipe = 7,
    kSteelH = 8,
    kAISCShape = 9,
    kUserCurves = 10,
};

// The AISC family of round pipes.
constexpr int kAISCPipe = 12;

bool Between(int code, int low, int high) {
    return code >= low && code <= high;
}
// Decides both whether ConcreteLines runs and whether OptionLines reads its second line, so a code
// added here must have both in its records.
bool HasConcrete(int code) {
    return code == -3 || Between(code, 0, 3) || Between(code, 5, 10);
}
bool HasBars(int code) {
    return code == -3 || Between(code, 0, 3);
}
bool HasStrands(int code) {
    return Between(code, 5, 10);
}
// Both codes bring their own moment curves; 13 gives a stiffness with each moment and -13 a
// curvature, which CurveRecords tells apart.
bool UserCurves(int code) {
    return code == 13 || code == -13;
}
bool SteelH(int code) {
    return code == 15 || code == 16;
}
bool AISCShape(int code) {
    return code == 17 || code == 18;
}
bool Cased(int code) {
    return Between(code, 2, 3) || code == -3;
}
// The codes whose records the code table describes; any other code reads
// no values of its own.
bool Described(int code) {
    return HasConcrete(code) || code == 4 || UserCurves(code) || SteelH(code) || AISCShape(code);
}

// Several codes share a kind, and other columns keep them apart: the void diameter for 5 and 6,
// ihsection for 15 and 16, rotate for 17 and 18. The default serves 13 and -13 and also takes any
// code not listed.
int KindOf(int code) {
    switch (code) {
    case 0:
        return kRectangular;
    case 1:
        return kCircular;
    case 2:
    case 3:
    case -3:
        return kCased;
    case 4:
        return kPipe;
    case 5:
    case 6:
        return kCircularPrestressed;
    case 7:
    case 8:
        return kSquarePrestressed;
    case 9:
    case 10:
        return kOctagonalPrestressed;
    case 15:
    case 16:
        return kSteelH;
    case 17:
    case 18:
        return kAISCShape;
    default:
        return kUserCurves;
    }
}

double Circle(double d) {
    return kPi * d * d / 4;
}

// The values of a nonlinear record, already in the model's units.
struct TNonlinearValues {
    // A value that the section's code does not read stays 0, and WriteRecord still writes its
    // column.
    double Length = 0;
    double Width = 0, Height = 0, Diameter = 0, VoidDiameter = 0, Chamfer = 0;
    double Web = 0, Flange = 0;
    double CasingDiameter = 0, CasingThickness = 0, SteelDiameter = 0, SteelThickness = 0;
    double fc = 0, EsCasing = 0, fyCasing = 0, EsSteel = 0, fySteel = 0;
    // isteel is 0 without a recognised core, 1 for a pipe, 2 for a steel H and 3 for an AISC
    // shape. HSection and Rotate are 1 for the weak axis.
    int isteel = 0, HSection = 0, Rotate = 0, AISCType = 0, AISCIndex = 0, AISCRound = 0;
    std::string AISCName;
    bool FillCore = false;
    // The area the steel shapes' records carry.
    double ShapeArea = 0;
};

// What the strand rows of a section share: the section's strand area,
// diameter, cover and size index (0-based, as the file gives it).
struct TStrandSummary {
    double Area = 0;
    double Diameter = 0;
    double Cover = 0;
    int Size = 0;
};

// Type and size come in 0-based, as the file gives them, and are shown 1-based, the way the
// catalogue is asked.
std::string UnknownStrand(int type, int size) {
    return "has strands of type " + std::to_string(type + 1) + " and size " +
           std::to_string(size + 1) + ", which the strand catalogue does not hold";
}

// Reads one nonlinear section. It keeps references to the reader and the context, so both must
// outlive it.
class TSectionReader {
public:
    TSectionReader(TKorvanInputReader& in, int code, int k, const TKorvanSectionContext& context)
        : in(in), fCode(code), fK(k), fContext(context) {
        fSection.Code = code;
    }

    TStagedSection Nonlinear();

private:
    // Each call takes a line, so calls must stand in file order. Pairs such as "v.Width = S(),
    // v.Height = S()" rely on the comma operator running left to right; as arguments of one call
    // their order would be open.
    double S() { return in.ValueLine() * fContext.Factors.Section; }
    // An area takes the section factor twice: with a factor of 0.5, a printed 8 becomes 8 * 0.25 =
    // 2.
    double SectionArea() {
        const double s = fContext.Factors.Section;
        return in.ValueLine() * s * s;
    }
    // Force over length squared, with the Length factor and not the Section one: with Force 2 and
    // Length 0.5, a printed 3 becomes 3 * 2 / 0.25 = 24.
    double Stress() {
        const TKorvanInputFactors& f = fContext.Factors;
        return in.ValueLine() * f.Force / (f.Length * f.Length);
    }
    double Length() { return in.ValueLine() * fContext.Factors.Depth; }
    std::string Name() const { return "Korvan section " + std::to_string(fK + 1); }
    // Callers carry on as if the check had passed, with no return of their own, so this must never
    // come back to them.
    [[noreturn]] void Refuse(const std::string& text) const {
        in.RefuseFile(Name() + " " + text + "\rNothing was imported");
    }

    void CodeValues();
    void AISCValues(bool core);
    void CoreValues();
    void ConcreteLines();
    void Bars();
    void LaidOutBars();
    void ListedBars();
    void Confinement();
    void Strands();
    TStrandSummary AutomaticStrands(int type, int size, int n);
    TStrandSummary ListedStrands(int type, int n);
    void ThrustList();
    void CurveRecords();
    void OptionLines();
    double Area() const;
    double ShownDiameter() const;
    double ReferenceDimension() const;
    void WriteRecord();

    TKorvanInputReader& in;
    int fCode;
    int fK;
    const TKorvanSectionContext& fContext;
    TStagedSection fSection;
    TNonlinearValues v;
    // Set by Bars and used by LaidOutBars and Confinement, where it decides how many values are
    // read; Bars must therefore run before Confinement.
    bool fRectangularBars = false;
    int fEquivElastoplastic = 1;
    int fSmooth = 1;
    // An "AXIAL THRUST" list was read.
    bool fThrustList = false;
};

// ---- Nonlinear records ----

void TSectionReader::AISCValues(bool core) {
    in.IntegerLine();
    v.AISCType = in.IntegerLine();
    v.AISCIndex = in.IntegerLine();
    v.AISCName = in.Line();
    if (v.AISCType == kAISCPipe) {
        // The record's round shape takes its outline from the steel columns.
        v.SteelDiameter = S();
        v.SteelThickness = S();
        // Around a core the outline is the casing, so Diameter is left at 0 there.
        if (!core)
            v.Diameter = v.SteelDiameter;
        v.AISCRound = 1;
    } else if (core) {
        // For a core that is not round, the dimensions are not taken here; CoreValues reads them
        // after this call returns.
        in.SkipLines(2);
        in.SkipValues(2);
    } else {
        v.Width = S(), v.Height = S(), v.Flange = S(), v.Web = S();
    }
}

void TSectionReader::CoreValues() {
    // The text must match exactly. Any other text leaves isteel at 0 and reads no dimensions, but
    // the two stresses below are read all the same.
    const std::string core = in.Line();
    if (core == "Steel Pipe Section Core") {
        v.isteel = 1;
        v.SteelDiameter = S();
        v.SteelThickness = S();
    } else if (core == "Steel H Strong Axis Section Core" ||
               core == "Steel H Weak Axis Section Core") {
        v.isteel = 2;
        v.HSection = core == "Steel H Weak Axis Section Core" ? 1 : 0;
        v.Width = S(), v.Height = S(), v.Flange = S(), v.Web = S();
    } else if (core == "Steel AISC Strong Axis Section Core" ||
               core == "Steel AISC Weak Axis Section Core") {
        v.isteel = 3;
        v.Rotate = core == "Steel AISC Weak Axis Section Core" ? 1 : 0;
        AISCValues(true);
        in.SkipValues(3);
        v.Width = S(), v.Height = S(), v.Flange = S(), v.Web = S();
    }
    v.fySteel = Stress();
    v.EsSteel = Stress();
    // Only a round core has an inside to fill, so only then is a line taken for it; taking one for
    // an H shape would swallow the first concrete line.
    if (v.isteel == 1 || (v.isteel == 3 && v.AISCType == kAISCPipe))
        v.FillCore = in.Line() == "Core filled with concrete";
}

void TSectionReader::CodeValues() {
    // AISC shapes read no length, and a code that is not described takes no lines at all here.
    if (Described(fCode) && !AISCShape(fCode)) {
        v.Length = Length();
        in.SkipValues(1);
    }
    switch (fCode) {
    case 0:
        v.Height = S(), v.Width = S();
        break;
    case 1:
    case 5:
        v.Diameter = S();
        break;
    case 2:
    case 3:
    case -3:
        v.CasingDiameter = S(), v.CasingThickness = S();
        v.fyCasing = Stress(), v.EsCasing = Stress();
        // Code 2 is a casing without a core; 3 and -3 go on with the core's lines.
        if (fCode != 2)
            CoreValues();
        break;
    case 4:
        v.SteelDiameter = S(), v.SteelThickness = S();
        v.fySteel = Stress(), v.EsSteel = Stress();
        break;
    case 6:
        v.Diameter = S(), v.VoidDiameter = S();
        break;
    case 7:
        v.Width = S(), v.Chamfer = S();
        break;
    case 8:
        v.Width = S(), v.VoidDiameter = S(), v.Chamfer = S();
        break;
    case 9:
        v.Width = S();
        break;
    case 10:
        v.Width = S(), v.VoidDiameter = S();
        break;
    case 13:
    case -13:
        v.Diameter = S();
        CurveRecords();
        break;
    case 15:
    case 16:
        v.Height = S(), v.Width = S(), v.Flange = S(), v.Web = S();
        v.fySteel = Stress(), v.EsSteel = Stress();
        v.HSection = fCode == 16 ? 1 : 0;
        fSection.Notes += Name() + " was imported as a steel H section about its " +
                          (fCode == 16 ? "weak" : "strong") + " axis\r";
        break;
    case 17:
    case 18: {
        AISCValues(false);
        const double s = fContext.Factors.Section;
        v.ShapeArea = in.ValueLine() * s * s;
        in.SkipValues(2);
        v.fySteel = Stress(), v.EsSteel = Stress();
        v.Rotate = fCode == 18 ? 1 : 0;
        fSection.Notes += Name() + " was imported as an AISC steel shape about its " +
                          (fCode == 18 ? "weak" : "strong") + " axis\r";
        break;
    }
    default:
        break;
    }
    fSection.Length = v.Length;
    // v.Length is still 0 for these codes. HasLength tells that this 0 was not read from the file,
    // and the note asks the user to look at it.
    if (AISCShape(fCode)) {
        fSection.HasLength = false;
        fSection.Notes += "Korvan section " + std::to_string(fK + 1) +
                          " has no length; please check the pile property\r";
    }
}

void TSectionReader::ConcreteLines() {
    // Takes four lines, or five when the third announces an override, which brings a line of its
    // own. Only the strength in the first is kept.
    v.fc = Stress();
    in.Line();
    if (in.Line().starts_with("Override concrete tensile strength"))
        in.Line();
    in.Line();
}

void TSectionReader::CurveRecords() {
    const TKorvanInputFactors& f = fContext.Factors;
    // The limits apply before the loops run, so a damaged count cannot make them read on through
    // the file.
    const int thrusts = in.CountLine(1, kMostThrusts, "axial thrusts of user curves");
    for (int t = 0; t < thrusts; ++t) {
        TStagedCurve curve;
        curve.Thrust = in.ValueLine() * f.Force;
        const int points = in.CountLine(1, kMostCurvePoints, "points of a user curve");
        for (int p = 0; p < points; ++p) {
            const double moment = in.ValueLine();
            const double value = in.ValueLine();
            double curvature = value;
            // With code 13 the second value is a stiffness, so a moment of 200 and a stiffness of
            // 50000 give a curvature of 0.004. A stiffness of 0 gives curvature 0 instead of a
            // division by zero. With -13 the value is the curvature itself.
            if (fCode == 13)
                curvature = value == 0 ? 0 : moment / value;
            curve.Moment.push_back(moment * f.Force * f.Length);
            // Curvature is one over a length, so the factor divides here where it multiplies the
            // moment.
            curve.Curvature.push_back(curvature / f.Length);
        }
        // The origin is added only when neither value of the first point is 0, so a curve that
        // already starts at (0, 0) does not get it twice.
        if (!curve.Moment.empty() && curve.Moment.front() != 0 && curve.Curvature.front() != 0) {
            curve.Moment.insert(curve.Moment.begin(), 0.0);
            curve.Curvature.insert(curve.Curvature.begin(), 0.0);
        }
        // Checked after the origin went in: 400 points that start elsewhere become 401 and are
        // refused, though their count passed CountLine.
        if (static_cast<int>(curve.Moment.size()) > kMostCurvePoints)
            Refuse("has a user curve of " + std::to_string(curve.Moment.size()) +
                   " points with the origin, but a curve of nonlinear EI holds at most " +
                   std::to_string(kMostCurvePoints) + " points");
        fSection.Curves.push_back(std::move(curve));
    }
    fSection.MakesSet = true;
}

void TSectionReader::Bars() {
    // Nothing is staged for a section without bars; the zeros that WriteRecord puts in first then
    // stand.
    if (in.Line() == "No rebar")
        return;
    const std::string layout = in.Line();
    TStagedCells& record = fSection.Record;
    record.Float(NLCol::fyreinf, Stress());
    record.Float(NLCol::Esreinf, Stress());
    fRectangularBars = layout == "Rebar in Rectangular Layout";
    if (layout == "Rebar in circle" || fRectangularBars) {
        LaidOutBars();
        return;
    }
    // A manual layout has one more line before the count of bars. Any other text not matched above
    // goes to ListedBars without that line.
    if (layout == "Rebar in layout manual")
        in.Line();
    ListedBars();
}

void TSectionReader::LaidOutBars() {
    const int n = in.CountLine(kMostBars, "bars");
    const int bundle = in.IntegerLine();
    // The bars along each side are on file only for the rectangular layout; a circle goes straight
    // on to the next number.
    const int nx = fRectangularBars ? in.IntegerLine() : 0;
    const int ny = fRectangularBars ? in.IntegerLine() : 0;
    in.IntegerLine();
    const double diameter = S();
    const double area = SectionArea();
    const double cover = S();
    in.Line();
    std::vector<TBarPosition> positions;
    if (!fRectangularBars) {
        // The radius runs to the bar centres: a reference dimension of 600, a cover of 50 and a
        // bar of 20 give 300 - 50 - 10 = 240.
        positions = CircleLayout(n, ReferenceDimension() / 2 - cover - diameter / 2);
    } else {
        // The sides run between the centres of the outer bars: a width of 400, a bar of 20 and a
        // cover of 50 give 400 - 20 - 100 = 280.
        positions = RectangularLayout(nx, ny, v.Width - diameter - 2 * cover,
                                      v.Height - diameter - 2 * cover);
        // Too few positions must be refused before the resize below, which would otherwise fill up
        // with bars the layout never placed. Surplus positions are cut off there.
        if (static_cast<int>(positions.size()) < n)
            Refuse("places " + std::to_string(n) + " bars in " + std::to_string(ny) + " rows of " +
                   std::to_string(nx) + ", which hold only " + std::to_string(positions.size()));
    }
    positions.resize(static_cast<std::size_t>(n));
    for (const TBarPosition& at : positions)
        fSection.Bars.push_back({area, at.X, at.Y, diameter});
    // A bundle counts as one bar of the bundle's area; the rows keep the
    // single bar.
    const double bundledArea = bundle > 1 ? bundle * area : area;
    // The diameter of one round bar with the bundle's area: two bars of 300 give 600 and a
    // diameter of about 27.6.
    const double bundledDiameter = bundle > 1 ? std::sqrt(4 * bundledArea / kPi) : diameter;
    TStagedCells& record = fSection.Record;
    record.Int(NLCol::nreinf, n);
    record.Float(NLCol::areareinf, bundledArea);
    record.Float(NLCol::diamreinf, bundledDiameter);
    record.Float(NLCol::coverreinf, cover);
}

void TSectionReader::ListedBars() {
    const int n = in.CountLine(kMostBars, "bars");
    const double s = fContext.Factors.Section;
    double areas = 0, diameters = 0;
    for (int j = 0; j < n; ++j) {
        in.Integer();
        in.Integer();
        TStagedBar bar;
        // The diameter stands before the area on the line, the reverse of the staged strand and
        // bar rows.
        bar.Diameter = in.Value() * s;
        bar.Area = in.Value() * s * s;
        bar.X = in.Value() * s;
        bar.Y = in.Value() * s;
        in.EndLine();
        areas += bar.Area;
        diameters += bar.Diameter;
        fSection.Bars.push_back(bar);
    }
    TStagedCells& record = fSection.Record;
    record.Int(NLCol::nreinf, n);
    // The record holds one area and one diameter for all bars, so listed bars give their means:
    // areas of 300 and 500 give 400. An empty list gives 0 rather than 0 / 0.
    record.Float(NLCol::areareinf, n > 0 ? areas / n : 0.0);
    record.Float(NLCol::diamreinf, n > 0 ? diameters / n : 0.0);
    record.Float(NLCol::coverreinf, 0);
}

void TSectionReader::Confinement() {
    if (in.Line() == "Unconfined Section")
        return;
    // Nothing of the confinement is kept, but its values must be passed over in the right number:
    // 9 in all after rectangular bars, 7 otherwise, including a section without bars.
    in.SkipValues(fRectangularBars ? 5 : 3);
    in.SkipValues(4);
    if (in.Line() == "Strain Hardening for Longitudinal Reinforcement")
        in.SkipValues(3);
}

void TSectionReader::Strands() {
    const TKorvanInputFactors& f = fContext.Factors;
    const bool automatic = in.Line().starts_with("Autoposition strands");
    const int type = in.IntegerLine();
    // One size holds for all strands placed automatically; listed strands each bring their own,
    // which ListedStrands reads.
    const int size = automatic ? in.IntegerLine() : 0;
    const double fu = GetFuStrand(type + 1, fContext.UnitCode) * f.Force / (f.Length * f.Length);
    // A type the catalogue does not hold would give its strands no area.
    if (fu == 0)
        Refuse("has strands of type " + std::to_string(type + 1) +
               ", which the strand catalogue does not hold");
    const int n = in.CountLine(kMostBars, "strands");
    const double force = in.ValueLine() * f.Force;
    const double losses = in.ValueLine();
    // Both functions read on from the current line, so this call has to follow the force and the
    // losses.
    const TStrandSummary strands =
        automatic ? AutomaticStrands(type, size, n) : ListedStrands(type, n);
    TStagedCells& record = fSection.Record;
    record.Int(NLCol::kodestrandtype, type + 1);
    record.Int(NLCol::kodestrand, strands.Size + 1);
    record.Int(NLCol::kodestrandlayout, 2);
    record.Int(NLCol::nstrand, n);
    record.Float(NLCol::areastrand, strands.Area);
    record.Float(NLCol::diamstrand, strands.Diameter);
    record.Float(NLCol::coverstrand, strands.Cover);
    record.Float(NLCol::fustrand, fu);
    // The losses are a fraction of the force: 100 with losses of 0.2 leaves 80.
    record.Float(NLCol::initforce, force * (1 - losses));
    record.Float(NLCol::PressForce, force);
    record.Float(NLCol::FractionOfLosses, losses);
}

TStrandSummary TSectionReader::AutomaticStrands(int type, int size, int n) {
    const double s = fContext.Factors.Section;
    TStrandSummary summary;
    summary.Size = size;
    summary.Area = GetAreaStrand(type + 1, size + 1, fContext.UnitCode) * s * s;
    summary.Diameter = GetDiamStrand(type + 1, size + 1, fContext.UnitCode) * s;
    // With no strands the size does not matter, so a size the catalogue lacks is refused only when
    // strands would use it.
    if (n > 0 && summary.Area == 0)
        Refuse(UnknownStrand(type, size));
    summary.Cover = S();
    const int layoutCode = in.IntegerLine();
    // The distance from the face to a strand's centre: a cover of 40 and a strand of 12 give 46.
    // The circle takes it off the radius, the square off half the width.
    const double inset = summary.Cover + summary.Diameter / 2;
    std::vector<TBarPosition> positions =
        layoutCode == 0 ? CircleLayout(n, ReferenceDimension() / 2 - inset)
                        : SquareStrandLayout(n, layoutCode, v.Width / 2 - inset);
    if (static_cast<int>(positions.size()) < n)
        Refuse("places " + std::to_string(n) + " strands on the sides of a square, which " +
               "gives only " + std::to_string(positions.size()) + " positions");
    positions.resize(static_cast<std::size_t>(n));
    for (const TBarPosition& at : positions)
        fSection.Strands.push_back({summary.Area, at.X, at.Y, summary.Diameter});
    return summary;
}

TStrandSummary TSectionReader::ListedStrands(int type, int n) {
    const double s = fContext.Factors.Section;
    TStrandSummary summary;
    // The size indexes are summed in a wider type, so that up to 1000 of them cannot overflow an
    // int before the mean is taken.
    long long sizes = 0;
    for (int j = 0; j < n; ++j) {
        in.Integer();
        const int own = in.Integer();
        TStagedBar strand;
        strand.Area = GetAreaStrand(type + 1, own + 1, fContext.UnitCode) * s * s;
        strand.Diameter = GetDiamStrand(type + 1, own + 1, fContext.UnitCode) * s;
        strand.X = in.Value() * s;
        strand.Y = in.Value() * s;
        in.EndLine();
        // Refused at the first unknown size, so no strand without an area enters the means below.
        if (strand.Area == 0)
            Refuse(UnknownStrand(type, own));
        sizes += own;
        summary.Area += strand.Area;
        summary.Diameter += strand.Diameter;
        fSection.Strands.push_back(strand);
    }
    if (n > 0) {
        summary.Area /= n;
        summary.Diameter /= n;
        // The mean index, a half going to the even neighbour.
        summary.Size = static_cast<int>(std::nearbyint(static_cast<double>(sizes) / n));
    }
    return summary;
}

void TSectionReader::ThrustList() {
    // The heading line is used up even when it is not a thrust list, so the next step starts on
    // the line after it.
    if (!in.Line().starts_with("AXIAL THRUST"))
        return;
    const int m = in.CountLine(kMostBars, "axial thrusts");
    fSection.Thrusts.clear();
    for (int t = 0; t < m; ++t) {
        in.Integer();
        fSection.Thrusts.push_back(in.Value() * fContext.Factors.Force);
        in.EndLine();
    }
    fThrustList = true;
}

void TSectionReader::OptionLines() {
    // User curves have no option lines. Other codes read one, and those with concrete a second; a
    // text that does not start with "Do not" leaves the option on.
    if (UserCurves(fCode)) {
        fEquivElastoplastic = 0;
        return;
    }
    fEquivElastoplastic = in.Line().starts_with("Do not Compute") ? 0 : 1;
    if (HasConcrete(fCode))
        fSmooth = in.Line().starts_with("Do not Adjust") ? 0 : 1;
}

double TSectionReader::Area() const {
    switch (fCode) {
    case 0:
        return v.Width * v.Height;
    case 1:
    case 5:
        return Circle(v.Diameter);
    case 2:
        return Circle(v.CasingDiameter);
    case 3:
    case -3: {
        const bool round = v.isteel == 1 || (v.isteel == 3 && v.AISCType == kAISCPipe);
        if (v.FillCore)
            return Circle(v.CasingDiameter);
        // Only a round core that is not filled is taken out, by its outer circle; for other cores
        // the circle of 0 takes nothing away.
        return Circle(v.CasingDiameter) - Circle(round ? v.SteelDiameter : 0.0);
    }
    case 4:
        return Circle(v.SteelDiameter) - Circle(v.SteelDiameter - 2 * v.SteelThickness);
    case 6:
        return Circle(v.Diameter) - Circle(v.VoidDiameter);
    case 7:
    case 8:
        // The four cut corners are triangles of half the chamfer squared, 2 * c * c together: a
        // width of 400 and a chamfer of 50 give 160000 - 5000 = 155000.
        return v.Width * v.Width - 2 * v.Chamfer * v.Chamfer -
               (fCode == 8 ? Circle(v.VoidDiameter) : 0.0);
    case 9:
    case 10: {
        // The side of a regular octagon of this width. Its four cut corners together have the area
        // of a square on that side, so a width of 1 gives about 1 - 0.172 = 0.828.
        const double side = v.Width / (std::sqrt(2.0) + 1);
        return v.Width * v.Width - side * side - (fCode == 10 ? Circle(v.VoidDiameter) : 0.0);
    }
    case 15:
    case 16:
        // The full rectangle less the two pockets beside the web: width 200, height 300, web 10
        // and flange 20 give 60000 - 190 * 260 = 10600.
        return v.Width * v.Height - (v.Width - v.Web) * (v.Height - 2 * v.Flange);
    case 17:
    case 18:
        return v.ShapeArea;
    default:
        return 0;
    }
}

double TSectionReader::ShownDiameter() const {
    if (Cased(fCode))
        return v.CasingDiameter;
    if (fCode == 4)
        return v.SteelDiameter;
    if (fCode == 1 || fCode == 5 || fCode == 6 || UserCurves(fCode))
        return v.Diameter;
    return 0;
}

// The outer measure from which bars in a circle and automatic strands are set in. In a cased
// section they lie inside the casing: a diameter of 600 and a wall of 10 give 580.
double TSectionReader::ReferenceDimension() const {
    if (fCode == 0 || Between(fCode, 7, 10))
        return v.Width;
    if (Cased(fCode))
        return v.CasingDiameter - 2 * v.CasingThickness;
    return v.Diameter;
}

void TSectionReader::WriteRecord() {
    TStagedCells& row = fSection.Row;
    row.Int(SectionColumn::Type, 0);
    row.Float(SectionColumn::Diameter, ShownDiameter());
    row.Float(SectionColumn::Area, Area());
    for (int column : {SectionColumn::GJ, SectionColumn::InertiaZZ, SectionColumn::InertiaYY,
                       SectionColumn::Young})
        row.Float(column, 0);

    // Bars and strands were staged as they were read; these go first so
    // that the values read stand after them.
    TStagedCells record;
    // Built apart from fSection.Record, which still holds the cells of the bars and strands until
    // they are appended below.
    record.Int(NLCol::isection, KindOf(fCode));
    const std::pair<int, double> floats[] = {
        {NLCol::Width, v.Width},
        {NLCol::Height, v.Height},
        {NLCol::Diameter, v.Diameter},
        {NLCol::VoidDiameter, v.VoidDiameter},
        {NLCol::CornerChamfer, v.Chamfer},
        {NLCol::WebThick, v.Web},
        {NLCol::FlangeThick, v.Flange},
        {NLCol::DiameterCasing, v.CasingDiameter},
        {NLCol::ThicknessCasing, v.CasingThickness},
        {NLCol::DiameterSteel, v.SteelDiameter},
        {NLCol::ThicknessSteel, v.SteelThickness},
        {NLCol::fcConc, v.fc},
        {NLCol::EsCasing, v.EsCasing},
        {NLCol::fyCasing, v.fyCasing},
        {NLCol::EsSteel, v.EsSteel},
        {NLCol::fySteel, v.fySteel},
    };
    for (const auto& [column, value] : floats)
        record.Float(column, value);
    record.Int(NLCol::isteel, v.isteel);
    record.Int(NLCol::ihsection, v.HSection);
    record.Int(NLCol::AISCiType, v.AISCType);
    record.Int(NLCol::AISCiName, v.AISCIndex);
    record.Text(NLCol::AISCName, v.AISCName);
    record.Int(NLCol::AISCRound, v.AISCRound);
    record.Int(NLCol::rotate, v.Rotate);
    record.Int(NLCol::Smooth, fSmooth);
    record.Int(NLCol::EquivElastoplastic, fEquivElastoplastic);
    // These zeros keep the bar columns filled when Bars staged nothing.
    if (fCode < 4) {
        record.Int(NLCol::kodereinf, 0);
        record.Int(NLCol::kodereinflayout, 2);
        record.Int(NLCol::nreinf, 0);
        for (int column : {NLCol::areareinf, NLCol::diamreinf, NLCol::coverreinf, NLCol::Esreinf,
                           NLCol::fyreinf})
            record.Float(column, 0);
        record.Int(NLCol::FillCore, v.FillCore ? 1 : 0);
    }
    // Without a list the section gets a single thrust of 0, so that nthrust agrees with the length
    // of Thrusts.
    const bool thrusts = !fSection.Thrusts.empty();
    record.Int(NLCol::nthrust, thrusts ? static_cast<int>(fSection.Thrusts.size()) : 1);
    record.Int(NLCol::kodeforces, 2);
    if (!thrusts)
        fSection.Thrusts = {0.0};
    // The values of the bars and strands read override the defaults above.
    auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(record.Floats, fSection.Record.Floats);
    append(record.Ints, fSection.Record.Ints);
    append(record.Texts, fSection.Record.Texts);
    fSection.Record = std::move(record);
}

TStagedSection TSectionReader::Nonlinear() {
    CodeValues();
    if (HasConcrete(fCode))
        ConcreteLines();
    if (HasBars(fCode))
        Bars();
    if (fCode == 0 || fCode == 1)
        Confinement();
    if (HasStrands(fCode))
        Strands();
    if (fContext.ComputeEIOnly)
        ThrustList();
    // Curves and listed thrusts must pair up one to one. The check needs both lists complete, and
    // it is passed over when no list was read.
    if (UserCurves(fCode) && fThrustList && fSection.Thrusts.size() != fSection.Curves.size())
        Refuse("lists " + std::to_string(fSection.Thrusts.size()) + " axial thrusts but has " +
               std::to_string(fSection.Curves.size()) + " user curves");
    OptionLines();
    WriteRecord();
    // A member is not moved on return by itself, so the move is spelled out. It leaves fSection
    // emptied, and a second call would not give the section again.
    return std::move(fSection);
}

} // namespace

TStagedSection ReadKorvanSection(TKorvanInputReader& in, int code, int k,
                                 const TKorvanSectionContext& context) {
    // Elastic sections get only the factors; the 0-based index k serves the names in the nonlinear
    // reader's notes and refusals.
    if (code == 11 || code == 12)
        return ReadKorvanElasticSection(in, code, context.Factors);
    return TSectionReader(in, code, k, context).Nonlinear();
}

// The moment-curvature computation of one nonlinear section: for every
// thrust, requested axis and direction, the curvature is stepped along a fixed
// ladder and force equilibrium solved at each step. Each curve gives its
// nominal moment capacity, is optionally smoothed and fitted with an
// elasto-plastic curve, and goes into the report and the result tables.
#include "section/MCEngine.h"

#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/ReportFolder.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "section/MCReportFiles.h"
#include "tables/MainTables.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr int kSteps = 161;
// Base curvature increment per inch, and per metre (1.25e-6 / 0.0254).
constexpr double kBaseIncrement = 1.25e-6;
constexpr double kBaseIncrementSI = 0.000049212598425196856;
// Steel sections and confined concrete take longer steps.
constexpr double kLongStepFactor = 1.6;
// A CFCC strand's curve ends at its fifth step at the ultimate stress.
constexpr int kCFCCUltimateSteps = 5;

// Columns of the result tables' thrust rows.
namespace EI2 {
constexpr int Load = 0, Moment = 1, Curve = 2;
}
namespace EI3 {
constexpr int Load = 0, NegativeMoment = 1, PositiveMoment = 2, Curve = 3;
}
namespace EI2EP {
constexpr int Load = 0, Moment = 1, IndexYield = 2, Curve = 3;
}
namespace EI3EP {
constexpr int Load = 0, NegativeM = 1, PositiveM = 2, YieldOfNegative = 3, YieldOfPositive = 4,
              Curve = 5;
}
// Columns of a curve.
constexpr int kMoment = 0, kCurvature = 1;

bool Negative(int mypkode) {
    return mypkode == 1 || mypkode == 3;
}

const char* ReportExtension(int mypkode) {
    static const char* const extensions[] = {".scyp", ".scyn", ".sczp", ".sczn"};
    return extensions[mypkode];
}

} // namespace

// What the stepping of one thrust found.
struct TMCEng::TThrustCurve {
    std::vector<TMCStepRecord> steps = std::vector<TMCStepRecord>(kSteps); // step i at i - 1
    int npoints = 0;
    int status = 0; // 0, or 1 / 2 when a step ended the curve without converging
    int yielded = 0, cracked = 0; // first yield and cracking steps, 0 none
    double capacity = 0, capacityStrain = 0;
};

void TMCNominalCapacity::Update(double M, double e) {
    if (!fStarted) {
        fStarted = true;
        fMoment = M;
        fStrain = e;
        fPreviousM = M;
        fPreviousE = e;
    }
    if (fPassed)
        return;
    if (!fConcrete || e < kCrushingStrain) {
        if (std::fabs(M) > std::fabs(fMoment)) {
            fMoment = M;
            fStrain = e;
        }
        fPreviousM = M;
        fPreviousE = e;
        return;
    }
    fPassed = true;
    if (e == fPreviousE) {
        fMoment = M;
        fStrain = e;
        return;
    }
    fMoment = fPreviousM + (kCrushingStrain - fPreviousE) * (M - fPreviousM) / (e - fPreviousE);
    fStrain = kCrushingStrain;
}

void TMCEng::TakeModelOptions() {
    fKSYMEI = GroupData ? GroupData->KSYMEI : 0;
    fKips = kodeunits != 2 && GroupData && GroupData->UseKipsLoad();
}

double TMCEng::GetDcurv(int i, std::span<const int> npa, std::span<const double> dcurvx) const {
    for (std::size_t s = 0; s < npa.size() && s < dcurvx.size(); ++s)
        if (npa[s] >= i)
            return dcurvx[s];
    return 0.0;
}

int TMCEng::ComputeMomentCurvature(bool showerror, int, int kodeap, const std::string& ss) {
    if (!PrepareComputation(ss))
        return 0;
    const TMCSectionCurves curves = ComputeCurves(kodeap);
    StoreCurves(curves);
    WriteReports(curves);
    if (showerror)
        ShowErrors(curves.result);
    return curves.result;
}

bool TMCEng::PrepareComputation(const std::string& ss) {
    usecrackedconcrete = true;
    if (!GetSectionValues(sectionnumber) || !CheckData(0))
        return false;
    filename = ModelReportPath(GroupData.get(),
                               ss.empty() ? "Section" + std::to_string(sectionnumber) : ss);
    kodeunitsoutput = kodeunits;
    TakeModelOptions();
    // The shape is loaded: the curves do not need the database, and a run
    // keeps the engines of all its sections at once.
    AISCDatabase = TSteelShapeDatabase();
    return true;
}

std::vector<TMCEng::TDirection> TMCEng::RequestedDirections() const {
    std::vector<TDirection> directions;
    auto axis = [&](int requested, int kodeaxis, int negativeCode, int positiveCode) {
        if (requested != 1)
            return;
        if (fKSYMEI == 1)
            directions.push_back({negativeCode, kodeaxis});
        directions.push_back({positiveCode, kodeaxis});
    };
    axis(mzkode, 0, 3, 2);
    axis(mykode, 1, 1, 0);
    return directions;
}

// An error in either direction marks the axis.
int TMCEng::ResultOf(const std::vector<TMCDirectionCurves>& directions) {
    bool zErrors = false, yErrors = false;
    for (const TMCDirectionCurves& direction : directions)
        (direction.kodeaxis == 0 ? zErrors : yErrors) |= direction.error;
    return !zErrors && !yErrors ? 1 : zErrors && yErrors ? 2 : zErrors ? 3 : 4;
}

TMCSectionCurves TMCEng::ComputeCurves(int kodeap) {
    TMCSectionCurves curves;
    for (const TDirection& direction : RequestedDirections()) {
        mypkode = direction.mypkode;
        curves.directions.push_back(ComputeCurvature(direction.kodeaxis, kodeap));
    }
    curves.result = ResultOf(curves.directions);
    return curves;
}

void TMCEng::ShowErrors(int result) const {
    if (result == 2)
        ShowInformation("Moment Curvature Computed but with errors\r"
                        "Numerical error while computing Moment Curvature Z axis,\r"
                        "Numerical error while computing Moment Curvature Y axis\r"
                        "Please Check Results");
    else if (result > 2)
        ShowInformation(std::string("Computations Completed but with errors\r"
                                    "Numerical error while computing Moment Curvature ") +
                        (result == 3 ? "Z" : "Y") + " axis\rPlease Check Results");
}

void TMCEng::StoreCurves(const TMCSectionCurves& curves) const {
    for (const TMCDirectionCurves& direction : curves.directions)
        StoreDirection(direction);
}

// The directions appending to one file go into it together.
void TMCEng::WriteReports(const TMCSectionCurves& curves) {
    TMCReportFiles reports;
    for (const TMCDirectionCurves& direction : curves.directions)
        reports.Add(direction.reportPath, direction.append, direction.reportBytes);
    reports.Commit();
}

TMCDirectionCurves TMCEng::ComputeCurvature(int kodeaxis, int kodeap) {
    PrepareDirection(mypkode);
    std::vector<TMCThrustCurve> curves;
    for (int t = 1; t <= nthrust; ++t)
        curves.push_back(ComputeThrustCurve(t));
    return FinishDirection(kodeaxis, kodeap, std::move(curves));
}

void TMCEng::PrepareDirection(int code) {
    mypkode = code;
    fLimit = isection <= nkOctagonalPrestressed ? GetStruConc(fcconc)
                                                : 5 * GeteyEsSteel(fysteel, Essteel);
    iconfined = 0;
    if ((isection == nkRectangularConcrete || isection == nkRoundConcrete) && kodeconfined == 1) {
        iconfined = 1;
        FindManderParams();
        fLimit = ecu;
    }
    const bool longSteps = isection >= nkSteelPipe || iconfined == 1;
    const double base =
        (kodeunits == 2 ? kBaseIncrementSI : kBaseIncrement) * (Negative(mypkode) ? -1 : 1);
    static constexpr int kMultipliers[] = {1, 2, 8, 40};
    static constexpr int kOrdinarySteps[] = {40, 40, 40, 40};
    static constexpr int kConfinedSteps[] = {24, 24, 40, 72};
    int last = 1;
    for (int s = 0; s < 4; ++s) {
        last += iconfined == 1 ? kConfinedSteps[s] : kOrdinarySteps[s];
        fStages.npa[s] = last;
        fStages.dcurvx[s] = kMultipliers[s] * base;
    }
    fStages.factor = longSteps ? kLongStepFactor : 1.0;
    if (prestress)
        SetPrestressValues();
    // The strips do not change while the curves of the direction are
    // computed; FinishDirection lets them go.
    PrepareStrips();
}

TMCDirectionCurves TMCEng::FinishDirection(int kodeaxis, int kodeap,
                                           std::vector<TMCThrustCurve> thrusts) {
    const bool negative = Negative(mypkode);
    fStrips.Ready = false;
    TMCDirectionCurves result;
    result.mypkode = mypkode;
    result.kodeaxis = kodeaxis;
    result.append = kodeap == 1;
    result.reportPath =
        result.append
            ? filename
            : std::filesystem::path(filename).replace_extension(ReportExtension(mypkode)).string();
    // Only the text is made here; the caller writes the file.
    TTextFileWriter head(result.reportPath);
    if (result.append)
        for (int k = 0; k < 3; ++k)
            head.WriteLine("");
    WriteTitle(negative ? 1 : 0, kodeaxis, head);
    result.reportBytes = head.Bytes();

    kodethrust.assign(nthrust, 1.0);
    moments.resize(nthrust, 0.0);
    maxcomp.resize(nthrust, 0.0);
    for (int row = 0; row < static_cast<int>(thrusts.size()) && row < nthrust; ++row) {
        TMCThrustCurve& curve = thrusts[row];
        result.error = result.error || curve.error;
        result.reportBytes += curve.report;
        curve.report.clear();
        if (curve.failStatus != 0) {
            kodethrust[row] = 0.0;
            continue;
        }
        moments[row] = curve.capacity;
        maxcomp[row] = curve.capacityStrain;
    }
    TTextFileWriter summary(result.reportPath);
    WriteInteraction(negative ? 1 : 0, kodeaxis, summary);
    result.reportBytes += summary.Bytes();
    result.thrusts = std::move(thrusts);
    return result;
}

// Steps the curvature from 0 along the ladder, each step starting from the
// previous step's ecg, until the strain limit, the CFCC strand's ultimate
// steps, a step without equilibrium or the last step.
void TMCEng::StepCurve(double P, TThrustCurve& curve) const {
    const bool negative = Negative(mypkode);
    const bool cfcc = prestress && kodestrandtype == 9;
    TMCNominalCapacity capacity(isection <= nkOctagonalPrestressed);
    curve.npoints = 0;
    curve.status = 0;
    curve.yielded = curve.cracked = 0;
    int ultimateSteps = 0;
    double ecg = 0, curvature = 0;
    for (int i = 1; i <= kSteps; ++i) {
        curve.npoints = i;
        TMCStepRecord& step = curve.steps[i - 1];
        step = TMCStepRecord();
        if (i >= 2)
            curvature += GetDcurv(i, fStages.npa, fStages.dcurvx) * fStages.factor;
        double curv = curvature;
        const TMCEquilibrium eq = Equilibrium(2, P, 0, 0, curvature, ecg, curv);
        const TMCStepComments& c = eq.comments;
        if (curve.cracked == 0 && !c.Concrete.empty())
            curve.cracked = i;
        if (curve.yielded == 0 && (eq.status == 0 || eq.status == 2) &&
            (!c.Reinf.empty() || !c.Strand.empty() || !c.Casing.empty() || !c.Steel.empty()))
            curve.yielded = i;
        if (c.Strand == "U")
            ++ultimateSteps;
        if (eq.status != 0) {
            curve.npoints = i - 1;
            curve.status = eq.status;
            break;
        }
        const double top = Getetop(mypkode, ecg, curv);
        const double bottom = Getebot(mypkode, ecg, curv);
        step.curvature = curvature;
        step.moment = eq.moment;
        step.compstrain = negative ? bottom : top;
        step.tensstrain = negative ? top : bottom;
        if (iconfined == 1)
            step.confstrain =
                negative ? Getebotconf(mypkode, ecg, curv) : Getetopconf(mypkode, ecg, curv);
        step.stresses = eq.stresses;
        step.message = c.RunMessage();
        capacity.Update(step.moment, step.compstrain);
        const bool stop = iconfined == 1 ? step.confstrain > fLimit
                                         : step.compstrain > fLimit ||
                                               (cfcc && ultimateSteps >= kCFCCUltimateSteps);
        if (stop) {
            curve.npoints = i - 1;
            break;
        }
    }
    curve.capacity = capacity.Moment();
    curve.capacityStrain = capacity.Strain();
}

namespace {

void SetPoint(TGridTable& curve, int row, double moment, double curvature) {
    curve.SetFloatValue(kMoment, row, moment);
    curve.SetFloatValue(kCurvature, row, curvature);
}

// The thrust rows of a section and axis in the four result tables.
struct TResultSets {
    TGridTable &EI2, &EI3, &EI2EP, &EI3EP;
};

TResultSets ResultSets(int kodeaxis, int section) {
    TMainTables& tables = MainTables();
    return {NestedTable(*tables.NonLinearEI2, kodeaxis, section),
            NestedTable(*tables.NonLinearEI3, kodeaxis, section),
            NestedTable(*tables.NonLinearEI2_EP, kodeaxis, section),
            NestedTable(*tables.NonLinearEI3_EP, kodeaxis, section)};
}

// Where a branch goes in a two-sided curve: the negative branch first, from
// its largest curvature to the origin; the positive branch after it, from the
// point after the origin. Without a negative branch of this computation the
// positive branch stands alone, with its origin.
struct TBranchPlace {
    int Offset = 0;
    bool SkipOrigin = false;
};

TBranchPlace PlaceBranch(bool negative, bool twoSided, const TGridTable& combined) {
    if (negative || !twoSided || combined.RowCount() == 0)
        return {};
    return {combined.RowCount() - 1, true};
}

// Point l (from 1) of a branch of n points is step l, or for a negative
// branch step n - l + 1: negative branches run from their largest curvature.
int StepOfPoint(bool negative, int l, int n) {
    return negative ? n - l + 1 : l;
}

} // namespace

TMCThrustCurve TMCEng::ComputeThrustCurve(int t) const {
    TMCThrustCurve result;
    result.P = thrusts[t - 1];
    TTextFileWriter block(filename);
    auto fail = [&](int status, int npoints) {
        WriteLabels(status, npoints, t, block);
        result.failStatus = status;
        result.error = true;
        result.report = block.Bytes();
        return result;
    };

    // Whether the section carries the thrust at all.
    double ecg = 0, curv = 0;
    const TMCEquilibrium axial = Equilibrium(0, result.P, 0, 0, 0, ecg, curv);
    if (axial.status == 1 || axial.status == 2)
        return fail(axial.status, 1);
    TThrustCurve curve;
    StepCurve(result.P, curve);
    // Fewer than two points are no curve: a step without equilibrium, or a
    // thrust that crushes the section at the first steps.
    if (curve.npoints < 2)
        return fail(curve.status != 0 ? curve.status : 1, curve.npoints);
    result.error = curve.status != 0;
    result.fitted = ShapeCurve(curve, result.ep);
    WriteThrust(t, curve, result.ep, result.fitted, block);
    result.capacity = curve.capacity;
    result.capacityStrain = curve.capacityStrain;
    for (int i = 0; i < curve.npoints; ++i) {
        result.curvatures.push_back(curve.steps[i].curvature);
        result.moments.push_back(curve.steps[i].moment);
    }
    result.report = block.Bytes();
    return result;
}

void TMCEng::StoreDirection(const TMCDirectionCurves& direction) const {
    const bool negative = Negative(direction.mypkode);
    TMainTables& tables = MainTables();
    const int sections = tables.Sections->RowCount();
    const int n = static_cast<int>(direction.thrusts.size());
    for (TGridTable* table : {tables.NonLinearEI2, tables.NonLinearEI3, tables.NonLinearEI2_EP,
                              tables.NonLinearEI3_EP}) {
        table->SetRowCount(sections);
        NestedTable(*table, direction.kodeaxis, sectionnumber - 1).SetRowCount(n);
    }
    const TResultSets sets = ResultSets(direction.kodeaxis, sectionnumber - 1);
    for (int row = 0; row < n; ++row) {
        const TMCThrustCurve& curve = direction.thrusts[row];
        sets.EI2.SetFloatValue(EI2::Load, row, curve.P);
        sets.EI3.SetFloatValue(EI3::Load, row, curve.P);
        sets.EI2EP.SetFloatValue(EI2EP::Load, row, curve.P);
        sets.EI3EP.SetFloatValue(EI3EP::Load, row, curve.P);
        if (curve.failStatus == 0) {
            StoreThrust(row, direction, curve);
        } else if (negative) {
            // The positive branch must not join a negative branch of an
            // earlier computation.
            NestedTable(sets.EI3, EI3::Curve, row).SetRowCount(0);
            NestedTable(sets.EI3EP, EI3EP::Curve, row).SetRowCount(0);
        }
    }
}

// The origin made exact, the moments smoothed and the elasto-plastic curve
// fitted, a negative branch mirrored into a positive one for both.
bool TMCEng::ShapeCurve(TThrustCurve& curve, TMCElastoPlastic& ep) const {
    const int n = curve.npoints;
    const double sign = Negative(mypkode) ? -1.0 : 1.0;
    curve.steps[0].curvature = 0;
    curve.steps[0].moment = 0;
    std::vector<double> phi(n), M(n);
    for (int i = 0; i < n; ++i) {
        phi[i] = sign * curve.steps[i].curvature;
        M[i] = sign * curve.steps[i].moment;
    }
    if (ismooth == 1) {
        SmoothCurve(n, M);
        for (int i = 0; i < n; ++i)
            curve.steps[i].moment = sign * M[i];
    }
    if (iequivEP != 1 || !GetEP(n, curve.yielded, curve.cracked, phi, M, ep))
        return false;
    for (int p = 0; p < TMCElastoPlastic::npoints_EP; ++p) {
        ep.curvarr_EP[p] *= sign;
        ep.netmomentarr_EP[p] *= sign;
    }
    return true;
}

// The capacity and the curves of a thrust row in the four result tables. The
// elasto-plastic tables keep room for four points, filled when the curve was
// fitted; a curve asked for but not fitted has none.
void TMCEng::StoreThrust(int row, const TMCDirectionCurves& direction,
                         const TMCThrustCurve& curve) const {
    const bool negative = Negative(direction.mypkode);
    const int n = static_cast<int>(curve.moments.size());
    const TResultSets sets = ResultSets(direction.kodeaxis, sectionnumber - 1);
    const bool unfitted = iequivEP == 1 && !curve.fitted;
    const int pointsEP = unfitted ? 0 : TMCElastoPlastic::npoints_EP;
    sets.EI2.SetFloatValue(EI2::Moment, row, curve.capacity);
    sets.EI2EP.SetFloatValue(EI2EP::Moment, row, curve.capacity);
    sets.EI2EP.SetIntValue(EI2EP::IndexYield, row, unfitted ? 0 : pointsEP - 1);
    sets.EI3.SetFloatValue(negative ? EI3::NegativeMoment : EI3::PositiveMoment, row,
                           curve.capacity);
    sets.EI3EP.SetFloatValue(negative ? EI3EP::NegativeM : EI3EP::PositiveM, row, curve.capacity);

    TGridTable& oneSided = NestedTable(sets.EI2, EI2::Curve, row);
    TGridTable& combined = NestedTable(sets.EI3, EI3::Curve, row);
    const TBranchPlace place = PlaceBranch(negative, fKSYMEI == 1, combined);
    oneSided.SetRowCount(n);
    combined.SetRowCount(n + place.Offset);
    for (int l = 1; l <= n; ++l) {
        const int s = StepOfPoint(negative, l, n) - 1;
        SetPoint(oneSided, s, curve.moments[s], curve.curvatures[s]);
        if (!(place.SkipOrigin && l == 1))
            SetPoint(combined, place.Offset + l - 1, curve.moments[s], curve.curvatures[s]);
    }

    TGridTable& oneSidedEP = NestedTable(sets.EI2EP, EI2EP::Curve, row);
    TGridTable& combinedEP = NestedTable(sets.EI3EP, EI3EP::Curve, row);
    const TBranchPlace placeEP = PlaceBranch(negative, fKSYMEI == 1, combinedEP);
    oneSidedEP.SetRowCount(pointsEP);
    if (!unfitted || negative)
        combinedEP.SetRowCount(unfitted ? 0 : pointsEP + placeEP.Offset);
    const int yieldRow = unfitted ? 0 : negative ? 2 : pointsEP - 1 + placeEP.Offset;
    sets.EI3EP.SetIntValue(negative ? EI3EP::YieldOfNegative : EI3EP::YieldOfPositive, row,
                           yieldRow);
    if (!curve.fitted)
        return;
    for (int l = 1; l <= TMCElastoPlastic::npoints_EP; ++l) {
        const int s = StepOfPoint(negative, l, TMCElastoPlastic::npoints_EP);
        const double phi = curve.ep.curvarr_EP[s - 1];
        const double M = curve.ep.netmomentarr_EP[s - 1];
        SetPoint(oneSidedEP, s - 1, M, phi);
        if (!(placeEP.SkipOrigin && l == 1))
            SetPoint(combinedEP, placeEP.Offset + l - 1, M, phi);
    }
}

// The report block of a thrust with a curve: its head (with the error of a
// curve that ended early), its points, the elasto-plastic curve and the end.
void TMCEng::WriteThrust(int t, const TThrustCurve& curve, const TMCElastoPlastic& ep,
                         bool fitted, TTextFileWriter& file) const {
    const bool negative = Negative(mypkode);
    const int n = curve.npoints;
    WriteCurveHead(curve.status, n, t, file);
    for (int l = 1; l <= n; ++l)
        WriteValuesCurve(file, curve.steps[StepOfPoint(negative, l, n) - 1]);
    if (iequivEP == 1 && !fitted) {
        // In the place of the elasto-plastic head and the end of the thrust.
        WriteNoElastoPlastic(file);
        return;
    }
    if (fitted) {
        WriteLabels_EP(0, TMCElastoPlastic::npoints_EP, t, file);
        for (int l = 1; l <= TMCElastoPlastic::npoints_EP; ++l) {
            const int s = StepOfPoint(negative, l, TMCElastoPlastic::npoints_EP) - 1;
            WriteValuesCurve_EP(file, ep.curvarr_EP[s], ep.netmomentarr_EP[s], ep.EIarr_EP[s]);
        }
    }
    file.WriteLine("");
    file.WriteLine("");
}

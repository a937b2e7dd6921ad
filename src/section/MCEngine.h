#pragma once

#include "section/SteelShapeDatabase.h"
#include "section/SteelShapeGeometry.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TTextFileWriter;
struct TCapacityParts;

// Section kinds of a nonlinear section record (its column isection).
enum TNonlinearSectionKind {
    nkRectangularConcrete = 1,
    nkRoundConcrete = 2,
    nkRoundCased = 3, // round concrete with a casing and an optional embedded steel
    nkRoundPrestressed = 4,
    nkSquarePrestressed = 5,
    nkOctagonalPrestressed = 6,
    nkSteelPipe = 7,
    nkSteelIH = 8,
    nkSteelShape = 9, // a shape of the steel-shape database
    nkUserEI = 10,    // bending stiffness given by the user, nothing to compute
};

// The kinds with longitudinal bars (the reinforced concrete kinds) and with
// strands (the prestressed kinds).
inline bool KindHasBars(int kind) {
    return kind >= nkRectangularConcrete && kind <= nkRoundCased;
}
inline bool KindHasStrands(int kind) {
    return kind >= nkRoundPrestressed && kind <= nkOctagonalPrestressed;
}

// Embedded steel of a kind-3 section (isteel).
enum TEmbeddedSteel { esNone = 0, esPipe = 1, esIH = 2, esShape = 3 };

// What one material family of the section carries at a strain state: axial
// force, moment about level 0, the derivatives of both with respect to ecg and
// curv, the extreme stress, the area summed (concrete families) and a mark
// ("C" cracked, "Y" bars yielded, "U" strands past their proportional limit,
// "S" steel yielded; empty otherwise).
struct TMCFamilyForces {
    double force = 0, moment = 0;
    double DFDet = 0, DFDf = 0, DMDet = 0, DMDf = 0;
    double maxstress = 0;
    double area = 0;
    std::string_view comment; // a literal
};

// The extreme stresses and marks of a strain state, one per material family,
// in the order of the report's columns.
struct TMCStepStresses {
    double Concrete = 0, Reinf = 0, Strand = 0, Casing = 0, Steel = 0;
};
struct TMCStepComments {
    std::string_view Concrete, Reinf, Strand, Casing, Steel; // literals
    // The run message of a step: the marks in the order of the columns.
    std::string RunMessage() const {
        std::string message;
        for (std::string_view mark : {Concrete, Reinf, Strand, Casing, Steel})
            message += mark;
        return message;
    }
};

// What the equilibrium iteration ends with: status 0 converged, 1 singular
// system, 2 iteration limit; the section's force and moment and the stresses
// and marks of the last strain state evaluated.
struct TMCEquilibrium {
    int status = 0;
    double force = 0, moment = 0;
    TMCStepStresses stresses;
    TMCStepComments comments;
};

// One point of a moment-curvature curve as the report lists it.
struct TMCStepRecord {
    double curvature = 0, moment = 0;
    double confstrain = 0, compstrain = 0, tensstrain = 0;
    TMCStepStresses stresses;
    std::string message;
};

// The equivalent elasto-plastic curve: four points, the yield point third.
struct TMCElastoPlastic {
    static constexpr int npoints_EP = 4;
    std::array<double, npoints_EP> curvarr_EP{}, netmomentarr_EP{}, EIarr_EP{};
};

// The nominal moment capacity of one thrust, fed with every converged step's
// moment and compression strain. Steel: the moment of largest magnitude.
// Concrete: the same while the compression strain is below 0.003, then, once,
// the moment interpolated at 0.003 from the step before.
class TMCNominalCapacity {
public:
    static constexpr double kCrushingStrain = 0.003;
    explicit TMCNominalCapacity(bool concrete) : fConcrete(concrete) {}
    void Update(double M, double e);
    double Moment() const { return fMoment; }
    double Strain() const { return fStrain; }

private:
    bool fConcrete;
    bool fStarted = false, fPassed = false;
    double fMoment = 0, fStrain = 0, fPreviousM = 0, fPreviousE = 0;
};

// One thrust of an axis and direction as the computation found it: the
// points of its curve in step order (origin made exact, smoothed where asked)
// with the nominal capacity and the elasto-plastic curve, or, for a thrust
// the section could not carry, the status that ended it (1 numerical error,
// 2 no convergence) and no curve.
struct TMCThrustCurve {
    double P = 0;
    int failStatus = 0;
    std::vector<double> curvatures, moments;
    double capacity = 0, capacityStrain = 0;
    TMCElastoPlastic ep;
    bool fitted = false;
    bool error = false; // failed, or ended on a singular system
    std::string report; // the thrust's block of the report, until the direction is joined
};

// The curves of one axis and direction and the text of their report.
struct TMCDirectionCurves {
    int mypkode = 0;  // the axis and direction
    int kodeaxis = 0; // 0 Z, 1 Y
    std::vector<TMCThrustCurve> thrusts;
    bool error = false; // a thrust failed or ended on a singular system
    std::string reportPath;
    bool append = false;     // the report goes after what the file holds
    std::string reportBytes; // as the file holds them
};

// Every requested axis and direction of one section, in the order computed:
// Z before Y, the negative direction before the positive one.
struct TMCSectionCurves {
    std::vector<TMCDirectionCurves> directions;
    // 1 no errors; 2 errors about both axes; 3 about Z only; 4 about Y only.
    int result = 1;
};

// One part of an integration strip: its area and the level of its centroid
// (integration unit).
struct TMCStripPart {
    double Area = 0;
    double Level = 0;
};
inline constexpr int kMCStrips = 128;
using TMCStrips = std::array<TMCStripPart, kMCStrips>;

// The moment-curvature engine: one nonlinear section loaded from its record
// in the Sections table, its material laws, its geometry and its checks. A
// caller makes a fresh engine for every computation, sets kodeunits,
// sectionnumber and sectionname, and calls it.
//
// Units: the fields hold the record's values as stored (English: in, in^2,
// lbs, psi; SI: mm, mm^2, kN, kPa). The material laws work in psi or kPa; the
// integration-facing geometry (levels, widths, depths, face strains) and the
// areas are in inches or metres, square inches or square metres. Strains and
// stresses are positive in compression.
class TMCEng {
public:
    // ---- Identification, set by the caller ----
    int kodeunits = 0;     // 1 English, 2 SI
    int sectionnumber = 0; // row of Sections, from 1
    std::string sectionname;
    std::string filename; // base name of the report files

    // ---- Set by the computation ----
    int kodeunitsoutput = 0;
    int mypkode = 0; // 0, 1 about the Y axis (positive, negative); 2, 3 about Z
    bool usecrackedconcrete = false;
    std::vector<double> moments, kodethrust, maxcomp; // one entry per thrust

    // ---- Kind and geometry ----
    int isection = 0;
    double width = 0, height = 0, diameter = 0, voiddiameter = 0, cornerchamfer = 0;
    double webthick = 0, flangethick = 0;
    double diametercasing = 0, thicknesscasing = 0;
    double diametersteel = 0, thicknesssteel = 0;

    // ---- Materials ----
    double fcconc = 0, Escasing = 0, fycasing = 0, Essteel = 0, fysteel = 0;
    double Esreinf = 0, fyreinf = 0, fystrans = 0, fustrand = 0, Esstrand = 0;
    int iharden = 0;
    double esh = 0, esu = 0, fufy = 0;

    // ---- Steel shape ----
    int isteel = 0, ihsection = 0;
    int AISCitype = 0, AISCiname = 0; // family and position in the database
    std::string AISCname;             // the shape's name, by which it is found
    bool AISCround = false;
    int ifillcore = 0;

    // ---- Longitudinal bars ----
    int nreinf = 0;
    double diamreinf = 0, coverreinf = 0;
    std::vector<double> areabreinf, coordxreinf, coordyreinf;

    // ---- Transverse steel and confinement ----
    int kodeconfined = 0, kodespiral = 0;
    int nreinftrans = 0, nreinftransX = 0, nreinftransY = 0;
    double areareinftrans = 0, diamreinftrans = 0, spacereinftrans = 0;
    int iconfined = 0;
    double fcc = 0, ecc = 0, rcc = 0, ecu = 0; // confined core (FindManderParams)

    // ---- Strands ----
    int kodestrandtype = 0, kodestrand = 0, nstrand = 0;
    double areastrand = 0, diamstrand = 0, initforce = 0;
    std::vector<double> areabstrand, coordxstrand, coordystrand;
    bool prestress = false;
    double initsteelstress = 0, initconcstress = 0, initsteelstr = 0, initconcstr = 0;

    // ---- Thrusts (ascending) and options ----
    int nthrust = 0;
    std::vector<double> thrusts;
    int mzkode = 0, mykode = 0, ismooth = 0, iequivEP = 0;

    // ---- Extents and the outline of a steel shape ----
    double widthm = 0, heightm = 0, xc = 0, yc = 0;
    double xxmin = 0, xxmax = 0, yymin = 0, yymax = 0;
    int nsides = 0;
    std::vector<double> coordx, coordy;

    // ---- The steel-shape database and the chosen shape ----
    TSteelShapeDatabase AISCDatabase;
    double AISCArea = 0;             // in^2 or mm^2
    double AISCIxx = 0, AISCIyy = 0; // in^4 or mm^4

    // ==== Loading (NonlinearSectionRecord.cpp) ====
    // Loads the record of Sections row pos (from 1) into the fields and sets
    // the extents or the shape's outline. Counts above the rows of their
    // nested tables are bounded by the rows present. False, with one message,
    // when the section cannot be loaded: no such row, the steel-shape database
    // unreadable, or a shape name the database does not hold.
    bool GetSectionValues(int pos);
    // Symmetric extents about the origin from widthm and heightm.
    void SetMaxs();

    // ==== Validation (SectionDataCheck.cpp) ====
    // Loads row sectionnumber and checks it with the messages naming the
    // section (kode 1).
    bool CheckSectionData();
    // The first fault of the loaded section in one error message; kode 1
    // adds "\rCheck Section n\rPlease check input data and run again".
    bool CheckData(int kode) const;
    // Whether every bar (koderst 0) or strand (1) lies on the axis or has a
    // mirror partner: kodeaxis 0 compares the x coordinates, 1 the y.
    bool CheckSymmetryReinf(int kodeaxis, int koderst) const;

    // ==== Moment-curvature computation (MomentCurvature.cpp) ====
    // Loads and checks row sectionnumber, then computes every requested axis
    // and direction: 0 the check failed (nothing computed); 1 no errors; 2
    // errors about both axes; 3 about Z only; 4 about Y only. kodeap 1 appends
    // the reports to the file ss, any other value writes one file per axis
    // and direction beside the base name ss ("Section" n when empty); a name
    // without a folder lies in the model's report folder. showerror shows
    // the errors in one message. Raises EFileError when a report cannot be
    // written.
    int ComputeMomentCurvature(bool showerror, int index, int kodeap, const std::string& ss);

    // The same in steps, for a caller that computes many sections at once.
    // PrepareComputation loads and checks row sectionnumber (false, with the
    // check's message, when it fails), names the reports after ss and takes
    // the model's options. ComputeCurves then computes the curves and their
    // report texts and touches no table, file or message, so that engines of
    // different sections may compute on threads of their own at the same
    // time. StoreCurves writes them into the result tables, in the order
    // computed; WriteReports writes their report texts, each file once.
    // ShowErrors is the message of a result with errors.
    bool PrepareComputation(const std::string& ss);
    TMCSectionCurves ComputeCurves(int kodeap);
    void StoreCurves(const TMCSectionCurves& curves) const;
    static void WriteReports(const TMCSectionCurves& curves);
    void ShowErrors(int result) const;

    // An axis and direction (mypkode) with its axis (kodeaxis, 0 Z, 1 Y).
    struct TDirection {
        int mypkode = 0, kodeaxis = 0;
    };
    // Those the section asks for, in the order computed: Z before Y, the
    // negative direction first where non-symmetric sections are considered.
    std::vector<TDirection> RequestedDirections() const;
    // 1 to 4 as ComputeMomentCurvature for the computed directions.
    static int ResultOf(const std::vector<TMCDirectionCurves>& directions);

    // Every thrust of the axis and direction in mypkode, with its report.
    TMCDirectionCurves ComputeCurvature(int kodeaxis, int kodeap);
    // The same in parts, so that the thrusts may be spread over threads:
    // PrepareDirection sets the engine to compute the axis and direction
    // code (strain limit, confinement, curvature ladder, prestress, strips);
    // ComputeThrustCurve computes thrust t (from 1) with its block of the
    // report and changes nothing, so that one prepared engine may compute
    // several thrusts at once; FinishDirection joins the thrusts, in order,
    // into the direction's curves and report.
    void PrepareDirection(int code);
    TMCThrustCurve ComputeThrustCurve(int t) const;
    TMCDirectionCurves FinishDirection(int kodeaxis, int kodeap,
                                       std::vector<TMCThrustCurve> thrusts);
    // The curvature increment of step i: that of the first stage s whose last
    // step npa[s] is at least i (stages from 0).
    double GetDcurv(int i, std::span<const int> npa, std::span<const double> dcurvx) const;

    // Reads the model options a computation and its report use (KSYMEI, the
    // forces in kips); ComputeMomentCurvature reads them itself.
    void TakeModelOptions();

    // ==== Equilibrium iteration (EquilibriumIteration.cpp) ====
    // The strain state (ecg, curv, replaced by the result) whose force is P:
    // mode 0 with moment Mt, mode 2 with the curvature held at c.
    TMCEquilibrium CalculateCurv(int mode, double P, double Mt, int kode, double c, double& ecg,
                                 double& curv);
    // The same with the prestress values already set.
    TMCEquilibrium Equilibrium(int mode, double P, double Mt, int kode, double c, double& ecg,
                               double& curv) const;
    double GetDeDet(double ecg, double curv, double y) const;
    double GetDeDf(double ecg, double curv, double y) const;

    // ==== Section force integration (SectionForces.cpp) ====
    // kode 0: moments about level 0 (the only selector in use).
    TMCFamilyForces CalcForceConc(int kode, double ecg, double curv) const;
    TMCFamilyForces CalcForceConcReinf(int kode, double ecg, double curv) const;
    TMCFamilyForces CalcForceConcStrand(int kode, double ecg, double curv) const;
    TMCFamilyForces CalcForceReinf(int kode, double ecg, double curv) const;
    TMCFamilyForces CalcForceStrand(int kode, double ecg, double curv) const;
    // kodesteel 1 casing, 2 steel pipe or round shape, 3 single bar, 4 single
    // strand, 5 single CFCC strand.
    TMCFamilyForces CalcForceSteelPipeRow(int kodesteel, int kode, double ecg, double curv) const;
    TMCFamilyForces CalcForceSteelSection(int kode, double ecg, double curv) const;
    double GetCompressionCapacity() const;
    double GetTensionCapacity() const;
    double GetStrain(double ecg, double curv, double y) const;
    double GetStrainStrand(double ecg, double curv, double y) const;

    // ==== Curve smoothing and elasto-plastic curve (CurveSmoothing.cpp) ====
    // Holds the moment after a drop at the value before it until a later
    // point exceeds it in magnitude.
    void SmoothCurve(int npoints, std::span<double> netmomentarray) const;
    // Fits the equivalent elasto-plastic curve of a positive curve from its
    // first yield step (or cracking step); false, with ep unchanged, when the
    // curve has no such step of 2 or more with a point after it, or falls so
    // far beyond it that the plastic moment lies below it.
    bool GetEP(int npoints, int n_yielded, int n_cracked, std::span<const double> curvarr,
               std::span<const double> netmomentarray, TMCElastoPlastic& ep) const;

    // ==== Report (MomentCurvatureReport.cpp) ====
    void WriteTitle(int negative, int kodeaxis, TTextFileWriter& file) const;
    // status 0 none, 1 numerical error, 2 no convergence; t from 1.
    void WriteLabels(int status, int npoints, int t, TTextFileWriter& file) const;
    void WriteValuesCurve(TTextFileWriter& file, const TMCStepRecord& step) const;
    void WriteLabels_EP(int status, int npoints, int t, TTextFileWriter& file) const;
    void WriteValuesCurve_EP(TTextFileWriter& file, double curvature, double moment,
                             double stiffness) const;
    void WriteInteraction(int negative, int kodeaxis, TTextFileWriter& file) const;

    // ==== Stress-strain curves (StressStrainCurves.cpp) ====
    // Each loads row sectionnumber (false when it cannot) and samples one law
    // into StressStrain (the confined core into StressStrain2).
    bool GenerateStressStrainConc();
    bool GenerateStressStrainConcConf();
    bool GenerateStressStrainReinf();
    bool GenerateStressStrainSteelSect();
    bool GenerateStressStrainCasing();
    bool GenerateStressStrainStrand();
    // On the loaded section: ist 1 steel section, 2 casing, other bars.
    void GenerateStressStrainSteel(int ist);
    void GenerateStressStrainSteelHard();

    // ==== Material laws (MaterialLaws.cpp) ====
    double GetEcConc(double fc) const;
    double GetStr0Conc(double fc) const;
    double GetStruConc(double fc) const;
    double GetFtConc(double fc) const;
    double GetFtPressConc(double fc) const;
    double GetStrtConc(double fc) const;
    double GetStrtPressConc(double fc) const;
    double GetInitStrConc(double stress, double fc) const;
    double GetStressConc(double str, double fc) const;
    double GetDfcDe(double str, double fc) const;
    double GetStressConcUnConf(double str, double fc) const;
    double GetDfcDeUnConf(double str, double fc) const;
    double GetStressConcConf(double str, double fc) const;
    double GetDfcDeConf(double str, double fc) const;
    void FindManderParams();
    double GetStressSteel(double Es, double str, double fy) const;
    double GetDfsDeSteel(double Es, double str, double fy) const;
    double GetStressReinf(double str, double fy) const;
    double GetDfsDeReinf(double str, double fy) const;
    double GetStressSteelSect(double str, double fy) const;
    double GetDfsDeSteelSect(double str, double fy) const;
    double GetStressCasing(double str, double fy) const;
    double GetDfsDeCasing(double str, double fy) const;
    double GetStressReinfHard(double Es, double str, double fy, double ffufy, double eesh,
                              double eesu) const;
    double GetDfsDeReinfHard(double Es, double str, double fy, double ffufy, double eesh,
                             double eesu) const;
    double GetStressStrand(double str, double fu) const;
    double GetDfsDeStrand(double str, double fu) const;
    double GetStressStrandCFCC(double str, double fu) const;
    double GetDfsDeStrandCFCC(double str, double fu) const;
    double GetEsStrand(double fu) const;
    double GetEsStrand2(int index, int indx) const;
    double Gete0Strand(double fu) const;
    double Gete1Strand(double fu) const;
    double Gete2Strand(double fu) const;
    double GeteyEsSteel(double fy, double Es) const;

    // ==== Geometry (SectionGeometry.cpp) ====
    // Integration unit (inches, or metres in SI); ikode as mypkode.
    double Getdepth(int ikode) const;
    double Getdepthmax(int ikode) const;
    double Getdepthmin(int ikode) const;
    double Getetop(int ikode, double ecg, double curv) const;
    double Getebot(int ikode, double ecg, double curv) const;
    double Getecg(int ikode, double etop, double curv) const;
    double Getetopconf(int ikode, double ecg, double curv) const;
    double Getebotconf(int ikode, double ecg, double curv) const;
    double GetLengthSection(int ikode, double h) const;
    double GetNetLengthSection(int ikode, double h) const;
    double GetLengthSectionConf(int ikode, double h) const;
    double GetDepthIH(int ikode) const;
    // Stored unit: widths at a level y (Width) or x (Height).
    double GetWidthSection(double h) const;
    double GetHeightSection(double h) const;
    double GetNetWidthSection(double h) const;
    double GetNetHeightSection(double h) const;
    double GetWidthSectionConf(double h) const;
    double GetHeightSectionConf(double h) const;
    double GetWidthRectConf(double h) const;
    double GetHeightRectConf(double h) const;
    double GetWidthRect(double h) const;
    double GetHeightRect(double h) const;
    double GetWidthRound(double h, double diam) const;
    double GetHeightRound(double h, double diam) const;
    double GetWidthSquare(double h) const;
    double GetHeightSquare(double h) const;
    double GetWidthOctogon(double h) const;
    double GetHeightOctogon(double h) const;
    double GetWidthIH(double h) const;
    double GetHeightIH(double h) const;
    double GetWidthAISC(double h) const;
    double GetHeightAISC(double h) const;
    // Areas: GetAreaCircle and GetAreaRect in the unit of their arguments, the
    // others in square inches or square metres.
    double GetAreaCircle(double diam) const;
    double GetAreaRect(double ww, double hh) const;
    double GetAreaSectionReinf() const;
    double GetAreaSectionStrand() const;
    double GetAreaSectionCasing() const;
    double GetAreaSectionSteel() const;
    double GetGrossAreaSection() const;
    double GetAreaSection() const;

    // ==== Steel shapes (SteelShapeOutlines.cpp) ====
    // Reads the database supplied with the program into AISCDatabase.
    void ReadAISCProperties();
    // Dimensions, properties, centroid offsets and outline of the shape
    // AISCitype, AISCiname of the database.
    void SetPropsAISCsection();
    void SetCoordsIsection();
    void SetCoordsHsection();
    void SetCoordsCsection();
    void SetCoordsTsection();
    void SetCoordsLsection();
    void SetCoordsL2section();

private:
    // The section's strengths and component areas for the axial capacities.
    TCapacityParts CapacityParts() const;

    // ---- The computation in progress ----
    // Model options read once at the start of a computation.
    int fKSYMEI = 0;
    bool fKips = false; // English forces shown in kips
    // Strips of the families prepared for the levels of mypkode while a curve
    // is computed (the geometry does not change with the strain state).
    struct TStripCache {
        bool Ready = false;
        TMCStrips Concrete, Core, Section;
        std::array<TMCStrips, 5> Rings; // by kodesteel - 1
    };
    TStripCache fStrips;
    void PrepareStrips();
    void BuildConcreteStrips(TMCStrips& cover, TMCStrips& core) const;
    void BuildRingStrips(int kodesteel, TMCStrips& strips) const;
    void BuildSectionStrips(TMCStrips& strips) const;
    TMCFamilyForces IntegrateConcrete(const TMCStrips& cover, const TMCStrips& core, double ecg,
                                      double curv) const;
    TMCFamilyForces IntegrateRing(int kodesteel, const TMCStrips& strips, double ecg,
                                  double curv) const;
    TMCFamilyForces IntegrateSection(const TMCStrips& strips, double ecg, double curv) const;
    TMCFamilyForces DisplacedConcrete(const std::vector<double>& levels,
                                      const std::vector<double>& areas, int count, bool cover,
                                      double ecg, double curv) const;
    // The levels a plate shape spans (integration unit).
    double PlateShapeMin() const;
    double PlateShapeMax() const;
    // The bars and strands the arrays hold (at most their counts).
    int BarCount() const;
    int StrandCount() const;
    // Every family of the section's kind summed at one strain state.
    struct TSectionResponse {
        double force = 0, moment = 0, DFDet = 0, DFDf = 0, DMDet = 0, DMDf = 0;
        TMCStepStresses stresses;
        TMCStepComments comments;
    };
    TSectionResponse SectionResponse(int kode, double ecg, double curv) const;
    void SetPrestressValues();
    // Report labels and values in the units shown.
    double Adjusted(double value) const { return fKips ? value / 1000.0 : value; }
    int ReportFamily() const;
    int ReportUnits() const;
    std::string DirectionWord(int negative) const;
    void WriteThrustHead(const std::string& mark, int npoints, int t,
                         const std::string& secondLine, TTextFileWriter& file) const;
    // The head of a curve that ended early (status 1 or 2) with its error.
    void WriteCurveHead(int status, int npoints, int t, TTextFileWriter& file) const;
    void WriteNoElastoPlastic(TTextFileWriter& file) const;
    // The four stages of the curvature ladder of the direction prepared:
    // the last step number of each and its increment.
    struct TCurvatureStages {
        std::array<int, 4> npa{};
        std::array<double, 4> dcurvx{};
        double factor = 1.0; // of every increment
    };
    TCurvatureStages fStages;
    double fLimit = 0; // the strain that ends a curve
    // One thrust of ComputeThrustCurve: its curve and report block.
    struct TThrustCurve;
    void StepCurve(double P, TThrustCurve& curve) const;
    bool ShapeCurve(TThrustCurve& curve, TMCElastoPlastic& ep) const;
    void WriteThrust(int t, const TThrustCurve& curve, const TMCElastoPlastic& ep, bool fitted,
                     TTextFileWriter& file) const;
    // The result tables of one axis and direction, and of one thrust row.
    void StoreDirection(const TMCDirectionCurves& curves) const;
    void StoreThrust(int row, const TMCDirectionCurves& direction,
                     const TMCThrustCurve& curve) const;

    using TOutlineFunction = double (TMCEng::*)(double) const;
    // A stress-strain law's stress and tangent at one strain.
    struct TLawPoint {
        double Stress = 0;
        double Tangent = 0;
    };

    bool SI() const { return kodeunits == 2; }
    // Stored lengths to the integration unit and back (SI: mm and m).
    double ToMetres(double stored) const { return SI() ? stored / 1000.0 : stored; }
    double FromMetres(double level) const { return SI() ? level * 1000.0 : level; }
    // Stored areas to square inches or square metres.
    double ToSquareMetres(double stored) const { return SI() ? stored / 1000000.0 : stored; }
    // Areas in the stored unit, before the conversion.
    double StoredAreaReinf() const;
    double StoredAreaStrand() const;
    double StoredAreaCasing() const;
    double StoredAreaSteel() const;
    double StoredGrossArea() const;
    // Stress per ksi in the model's stress unit.
    double StressPerKsi() const;
    // The strand's modulus by type and size.
    double StrandModulus() const;
    // The levels the chosen database shape spans: along y for widths, along
    // x for heights, about its centroid.
    double ShapeYMin() const;
    double ShapeYMax() const;
    double ShapeXMin() const;
    double ShapeXMax() const;
    // Widths at a level y (heights false) or heights at a level x (true).
    double Outline(bool heights, double h, TOutlineFunction widthFunction,
                   TOutlineFunction heightFunction) const;
    double SectionLength(bool heights, double h) const;
    double NetSectionLength(bool heights, double h) const;
    double CoreLength(bool heights, double h) const;
    // The laws, each with its tangent; the concrete laws also from the
    // strains of their strength, computed once for many points.
    struct TConcreteConstants {
        double fc = 0, e0 = 0, eu = 0;
        double twoOverE0 = 0, e0Squared = 0; // of the parabola
        double et = 0;      // cracking strain of this section's concrete
        double etPlain = 0; // cracking strain without prestress
    };
    TConcreteConstants ConcreteConstants(double fc) const;
    TLawPoint ConcreteLaw(double str, double fc) const;
    TLawPoint ConcreteLaw(double str, const TConcreteConstants& k) const;
    TLawPoint CoverLaw(double str, double fc) const;
    TLawPoint CoverLaw(double str, const TConcreteConstants& k) const;
    TLawPoint ConfinedLaw(double str, double fc) const;
    TLawPoint ConfinedLaw(double str, const TConcreteConstants& k) const;
    TLawPoint SteelLaw(double Es, double str, double fy) const;
    TLawPoint HardeningLaw(double Es, double str, double fy, double ffufy, double eesh,
                           double eesu) const;
    TLawPoint StrandLaw(double str, double fu) const;
    TLawPoint CFCCLaw(double str, double fu) const;
    bool HasCasing() const { return diametercasing > 0 && thicknesscasing > 0; }
    // Kind 9, or kind 3 with an embedded database shape.
    bool UsesSteelShape() const;
    // Finds the shape by its name and loads it; false with a message.
    bool LoadSteelShape();
    void SetOutline(const std::vector<TOutlinePoint>& vertices);
};

// The engine of the computation in progress: each caller replaces it by a
// fresh one, with the unit code and the section's number and name set.
extern std::unique_ptr<TMCEng> MCEng;
TMCEng& RenewMCEng(int kodeunits, int sectionnumber, const std::string& sectionname);

#pragma once

#include "section/SteelShapeDatabase.h"
#include "section/SteelShapeGeometry.h"

#include <memory>
#include <string>
#include <vector>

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

// Embedded steel of a kind-3 section (isteel).
enum TEmbeddedSteel { esNone = 0, esPipe = 1, esIH = 2, esShape = 3 };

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
    // The laws, each with its tangent.
    TLawPoint ConcreteLaw(double str, double fc) const;
    TLawPoint CoverLaw(double str, double fc) const;
    TLawPoint ConfinedLaw(double str, double fc) const;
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

#pragma once

#include "section/MCEngine.h"
#include "section/NonlinearSectionEntries.h"
#include "section/SectionCopySources.h"
#include "section/SectionCountLimits.h"
#include "section/SteelShapeDatabase.h"

#include <array>
#include <string>
#include <vector>

class TGridTable;
class TWordReader;

// Layouts of bars (kodereinflayout) and strands (kodestrandlayout).
enum TBarLayout { blCircular = 0, blRectangular = 1, blManual = 2 };
// How the thrust list is made (kodeforces).
enum TThrustMode { tmCapacity = 0, tmMaxMin = 1, tmManual = 2 };

// The largest count the editor lays out from a count entry: the count fields
// step within 0 to 1000, but a typed count is not bounded; this bound keeps a
// slip of the keyboard from allocating without end.
inline constexpr int MaxLayoutCount = 100000;

// A count entry's number rounded to the nearest integer, halves to even,
// within 0 to MaxLayoutCount (NaN gives 0).
int RoundCount(double number);

// What the editor's lists, radio buttons and boxes show, as positions.
struct TSectionChoices {
    int DiamReinfCombo = 0;          // bar size
    int DiamTransCombo = 0;          // transverse bar size
    int StrandTypeCombo = 0;         // strand type
    int DiamStrandCombo = 0;         // strand size within the type
    int ReinfLayout = blCircular;    // "Circ.", "Rect.", "Man."
    int StrandLayout = blCircular;   // "Circ.", "Sqr.", "Man."
    int ThrustMode = tmCapacity;     // the three thrust radio buttons
    bool ThrustZeroValueBtn = false; // "Include 0 value"
    int TypeComboBox = -1;           // item of "Section Type:", -1 none
    int NameComboBox = -1;           // item of "Section Name:", -1 none
    bool CheckBox7 = false;          // "Rotate Shape"
    // The check boxes and the other radio groups.
    bool SmoothBtn = false;        // "Adjust Softening"
    bool SmoothBtnEnabled = true;  // disabled while "Compute Equivalent" is checked
    bool EquivEPBtn = false;       // "Compute Equivalent"
    int SectionGrp = 0;            // "Emb. Steel Section": "None", "Pipe", "I,H", "AISC"
    bool FillCoreBtn = false;      // "Fill core with Conc."
    bool HBtn = false;             // "H section"
    bool ConfinedBtn = false;      // "Confined Section"
    bool HoopBtn = false;          // "Hoop" (else "Spiral")
    bool SetLegsBtn = false;       // "Set Legs from Long. Reinf."
    bool StrainHardBtn = false;    // "Use Strain Hardening Model"
    bool MzBtn = false;            // "Run" of the moment about Z
    bool MyBtn = false;            // "Run" of the moment about Y
};

// The "Auto" boxes of the additional properties.
struct TAutoBoxes {
    bool Perimeter = false; // CheckBox4
    bool Area = false;      // CheckBox1
    bool GJ = false;        // CheckBox2
    bool E = false;         // CheckBox3
};

// A grid of texts the editor shows; row 0 holds the headings.
class TTextGrid {
public:
    explicit TTextGrid(int colCount, int rowCount = 1);
    int ColCount() const { return fColCount; }
    int RowCount() const { return static_cast<int>(fCells.size()); }
    // Rows are added empty or removed at the end (at least the heading row).
    void SetRowCount(int rowCount);
    const std::string& Cell(int col, int row) const { return fCells[row][col]; }
    void SetCell(int col, int row, const std::string& text) { fCells[row][col] = text; }

private:
    int fColCount;
    std::vector<std::vector<std::string>> fCells;
};

// The working copy of the nonlinear section editor: the section of one
// Sections row in fields named as the record's (the moment-curvature engine's
// names, widthd and heightd for its width and height), what the editor's
// entries and choices show, the grids it fills, and the section's derived
// values: bar and strand layouts, thrust lists, equivalent elastic values and
// the outline of its shape. The window shows this copy and forwards the
// user's actions; nothing here touches a widget.
//
// Units: kodeunits 1 holds English values (in, in^2, lbs, psi; kips and ksi
// where the model shows forces in kips), 2 SI values (mm, mm^2, kN, kN/m^2).
// Database shapes keep the database's SI units, mm and mm^2, with their
// moments of inertia converted to mm^4.
class TNonlinearSection {
public:
    TNonlinearSection();

    // ---- Identification ----
    int kodeunits = 1; // 1 English, 2 SI
    int kodeunitsoutput = 1;
    int sectionnumber = 0; // Sections row, from 1
    std::string sectionname;
    std::string filename; // base name of the report and section files
    // Whether filename is a section file opened or saved (a full name), not
    // the section's own name for its reports.
    bool HasSectionFile() const;

    // ---- Kind and geometry ----
    int isection = 0; // TNonlinearSectionKind
    double widthd = 0, heightd = 0;
    double diameter = 0, voiddiameter = 0, cornerchamfer = 0;
    double webthick = 0, flangethick = 0;
    double diametercasing = 0, thicknesscasing = 0;
    double diametersteel = 0, thicknesssteel = 0;

    // ---- Materials ----
    double fcconc = 0, Escasing = 0, fycasing = 0, Essteel = 0, fysteel = 0;
    double Esreinf = 0, fyreinf = 0, fystrans = 0;

    // ---- Steel: embedded kind, I or H, database shape ----
    int isteel = 0;    // TEmbeddedSteel
    int ihsection = 0; // 0 I, 1 H
    int ifillcore = 0;
    int AISCitype = 0; // family
    int AISCiname = 0; // position in the family
    std::string AISCname;
    bool AISCround = false;
    int AISCrotate = 0; // 1: turned a quarter turn
    double AISCArea = 0, AISCIxx = 0, AISCIyy = 0, AISCPerim = 0, AISCDiam = 0;

    // ---- Longitudinal bars ----
    int kodereinf = 0, kodereinflayout = 0, nreinfx = 0, nreinfy = 0, nreinf = 0;
    double areareinf = 0, diamreinf = 0, coverreinf = 0;
    std::vector<int> indexreinf; // catalogue position of each bar
    std::vector<double> areabreinf, diambreinf, coordxreinf, coordyreinf;

    // ---- Transverse steel and confinement ----
    int kodeconfined = 0, kodespiral = 0, kodelegs = 0, kodereinftrans = 0;
    int nreinftrans = 0, nreinftransX = 0, nreinftransY = 0;
    double areareinftrans = 0, diamreinftrans = 0, spacereinftrans = 0;
    int iharden = 0;
    double esh = 0, esu = 0, fufy = 0;

    // ---- Strands ----
    int kodestrandtype = 0, kodestrand = 0, kodestrandlayout = 0, nstrandside = 0, nstrand = 0;
    double areastrand = 0, diamstrand = 0, coverstrand = 0, fustrand = 0, Esstrand = 0;
    double pressforce = 0, fraclosses = 0;
    double initforce = 0; // pressforce x (1 - fraclosses)
    bool prestress = false;
    std::vector<int> indexstrand;
    std::vector<double> areabstrand, diambstrand, coordxstrand, coordystrand;

    // ---- Thrusts ----
    int nthrust = 0, kodeforces = 0, kodezerovalue = 0;
    double minforce = 0, maxforce = 0;
    std::vector<double> thrusts;
    std::vector<double> moments, kodethrust, maxcomp; // sized with thrusts

    // ---- Options ----
    int mzkode = 0, mykode = 0, mypkode = 0, ismooth = 0, iequivEP = 0;
    int EIzzIndex = 0, EIyyIndex = 0;

    // ---- Equivalent elastic values of the Sections row ----
    double EqDiam = 0, EqArea = 0, EqPerim = 0, GJValue = 0, IzzValue = 0, IyyValue = 0;
    double EValue = 0, BendingCap = 0, ShearCap = 0, BendingCapyy = 0, ShearCapz = 0;

    // ---- Extents and outline ----
    double widthm = 0, heightm = 0, xc = 0, yc = 0;
    double xxmin = 0, xxmax = 0, yymin = 0, yymax = 0;
    int nsides = 0;
    std::vector<double> coordx, coordy;

    // ---- View state ----
    int ishow = 1; // 1 the kind's items, 2 the thrust forces, 3 the analysis options
    int iview = 1; // the chosen item of "Section Items", from 1
    double xxc = 0, yyc = 0; // the centre of the last drawing

    // ---- What the controls show ----
    TSectionEntries Entries;
    TSectionChoices Choices;
    TAutoBoxes AutoBoxes;       // they start unchecked and are not stored
    std::string ForceAfterLosses; // Label91
    std::string Title;            // Label21
    std::vector<std::string> SectionItems; // "Section Items"
    // "Source Section:": the other nonlinear sections of the model.
    std::vector<TSectionCopySource> CopySources;
    TTextGrid ReinfGrid{3};          // bar number, " YC", " ZC"
    TTextGrid StrandGrid{3};         // strand number, " YC", " ZC"
    TTextGrid ThrustGrid{2};         // thrust number, "Axial Thrust"
    std::string SteelPercentageText; // Label89
    // "Properties:" of a database shape: 7 rows of label and value.
    std::array<std::array<std::string, 2>, 7> PropertiesGrid;

    // The steel-shape database the shape lists and the shape steps read.
    TSteelShapeDatabase AISCDatabase;

    // ==== Catalogue lookups (NonlinearSectionLookups.cpp) ====
    // Position 0 ("User-Defined") takes the editor's entries: the diameter of
    // the entered area, the entered fu and Es.
    double GetDiamReinf(int index) const;
    double GetAreaReinf(int index) const;
    double GetDiamReinfTrans(int index) const;
    double GetAreaReinfTrans(int index) const;
    double GetDiamStrand(int index, int indx) const;
    double GetAreaStrand(int index, int indx) const;
    double GetFuStrand(int index, int indx) const;
    double GetEsStrand(int index, int indx) const;
    // The strand size list after a change of type: size 0, then size 1 for a
    // catalogue type. The names are StrandSizeNames of the chosen type.
    void SetStrandCombo();

    // ==== Layouts (NonlinearSectionLayouts.cpp) ====
    // Counts of the current layouts, from the count entries.
    int GetNReinf() const;
    int GetNStrand() const;
    // In the rectangular layout, writes the bar count into "Number Bars".
    void SetNReinf();
    // The grids' row counts, with the row numbers and "0" in empty cells;
    // nothing while the count entry is negative.
    void SetReinfBtnClick();
    void SetStrandBtnClick();
    void SetThrustBtnClick();
    // Resize the bars (strands) to the count and, unless they are placed by
    // hand, place them and give them the chosen size.
    void UpdateReinfCoords();
    void UpdateStrandCoords();
    // Write the positions into the grid rows (and the steel percentage).
    void UpdateReinfGrid();
    void UpdateStrandGrid();
    // Enforces the generated modes' least count (written back into "Number
    // Forces"), resizes the thrusts and, unless entered by hand, generates
    // them from "Compression" and "Tension".
    void UpdateThrustValues();
    void UpdateThrustGrid();
    // "Percentage of Steel =" and the bars' share of the concrete section.
    std::string PercentageOfSteel() const;

    // ==== Count limits (NonlinearSectionCounts.cpp) ====
    // Whether a count of thrusts, bars or strands may be taken: within what a
    // section may hold, or the count it holds now; else the refusal, naming
    // the limit, is shown.
    bool TakesCount(TSectionCount kind, int count, int held) const;
    // A count entry or layout that asks for more thrusts, bars or strands
    // (of the current kind) than a section may hold is refused and put back
    // to what the working copy holds. True when one was refused.
    bool RefuseOversizedCounts();

    // ==== Equivalent elastic properties (NonlinearSectionProperties.cpp) ====
    // Areas, lengths and GJ are in the editor's English units, or in SI in
    // m^2, m and kN-m^2.
    double GetEcConc(double fc) const;
    double GetGrossAreaSection() const;
    double GetGrossAreaConcSection() const;
    double GetAreaConcSection() const;
    double GetAreaSection() const;
    double GetAreaSectionReinf() const;
    double GetAreaSectionStrand() const;
    double GetAreaSectionCasing() const;
    double GetAreaSectionSteel() const;
    double GetPerimeterSection() const;
    double GetIxxReinf() const;
    double GetIyyReinf() const;
    double GetIxxStrand() const;
    double GetIyyStrand() const;
    double GetGJSection() const;
    double GetESection() const;
    double GetCompressionCapacity() const;
    double GetTensionCapacity() const;
    // Kinds 1 to 9: the entries the section itself decides (equivalent
    // diameter, the steel's modulus), then those whose "Auto" box is checked.
    void RefreshEquivalentEntries(const TAutoBoxes& boxes);
    // The additional properties from their entries (kind 10 also the inertias).
    void ReadEquivalentEntries();
    // "Compression" and "Tension" of the capacity mode.
    void SetCapacityEntries();

    // ==== Shapes (NonlinearSectionShapes.cpp) ====
    void SetMaxs();
    // Fills PropertiesGrid for the shape at position iname of family itype,
    // its values turned when irotate, and sets AISCArea, AISCIxx and AISCIyy.
    // Nothing happens for a negative family or position; false, and nothing
    // changed, when the database holds no such shape or a value is no number.
    bool FillPropTable(int itype, int iname, bool irotate);
    // The shape AISCitype, AISCiname, turned when AISCrotate is 1, into the
    // fields and the outline (for kind 9 also the extents). Raises
    // ESteelShapeDatabaseError when the database holds no such shape and
    // EConvertError for a value that is no number, having changed nothing.
    void SetPropsAISCsection();
    // Outlines of the square and octagonal concrete sections (kinds 5, 6) and
    // of the steel on the editor's fields.
    void SetCoordsSquaresection();
    void SetCoordsOctogonsection();
    void SetCoordsIsection();
    void SetCoordsHsection();
    // The outline of ihsection: the H section for 1, else the I section.
    void SetCoordsIHsection();
    void SetCoordsCsection();
    void SetCoordsTsection();
    void SetCoordsLsection();
    void SetCoordsL2section();

    // ==== Units (NonlinearSectionUnits.cpp) ====
    // Moves the working copy, its grids and entries into unit system value
    // (below 1 counts as 1, above 2 as 2).
    void SetUnits(int value);
    // The grid headings the editor sets when it is activated.
    void SetActivationHeadings();

    // ==== Loading, storing, change detection (NonlinearSectionStore.cpp) ====
    // The window's preparation when it is activated on sectionnumber, up to
    // and including the loading: caption, file name, headings, the copy
    // sources, the database, the units and GetSectionValues. Raises the
    // database's file error when the steel-shape file cannot be read.
    void PrepareActivation();
    std::string Caption() const;
    // Loads Sections row pos (from 1) into the working copy and the grids.
    void GetSectionValues(int pos);
    // Stores the working copy into row pos.
    void AssignSectionValues(int pos) const;
    // Marks the model changed when storing would change what row pos holds
    // (every value the editor stores, compared as loading shows it), or when
    // the row was elastic; nothing when the model is marked changed already.
    // True when it marked the model.
    bool CheckChanged(int pos) const;
    // Marks the model changed when value is true; returns value.
    static bool CheckData(bool value);

    // ==== Kinds, items and panels (NonlinearSectionPanels.cpp) ====
    // The title and the items of the current kind and mode; the first item.
    void SetSection();
    // Every panel of the current kind (or mode) shows the working copy.
    void ShowWindows();
    // The first display of a loaded (or copied) section: the items of its
    // kind, its panels, the thrust panel and the analysis options, so that
    // every panel a button may read shows the section.
    void ShowLoadedSection();
    // A kind button (1 to 10) and the "Axial Thrust" button.
    void KindButtonClick(int kind);
    void ThrustBtnClick();
    // "Set Legs from Long. Reinf." is offered: kind 1 with the rectangular bar
    // layout.
    bool SetLegsShown() const;

    // ==== The Update command (NonlinearSectionUpdate.cpp) ====
    // Takes the shown panels into the working copy. Raises the database's
    // errors for a shape it does not hold.
    void AddBtnClick();
    void UpdateReinf();
    void UpdateConfined();
    void UpdateStrands();
    void UpdateThrusts();
    void CheckCover();

    // ==== Commands and shared refreshes (NonlinearSectionCommands.cpp) ====
    // The bars: grid rows, positions, grid, then Update.
    void UpdateReinfVals();
    // The strands likewise; Update only when update is true.
    void UpdateStrandVals(bool update);
    // A bar layout button: the count of the layout, then UpdateReinfVals.
    void ReinfLayoutClick();
    // "Number Forces" changed: grid rows, thrust list and grid, Update.
    void NumberThrustChange();
    // The thrust mode buttons and "Update Values": Update, then the limits
    // (the capacities in mode 0) and the generated thrusts.
    void ValuesCapacityBtnClick();
    // The captions of "Compression" and "Tension" for the thrust mode.
    const char* ThrustLimitCaption(bool compression) const;
    // The catalogue lists, after Choices took the new position: the
    // catalogue's values into the entries, then Update.
    void DiamReinfComboChange();
    void DiamTransComboChange();
    void StrandTypeComboChange();
    void DiamStrandComboChange();
    // The database shape family (the first shape of it) and "Rotate Shape".
    void TypeComboBoxChange();
    void CheckBox7Click();
    // "H section": ihsection and the outline.
    void HBtnClick();
    // "Set Legs from Long. Reinf.": the legs from the bar counts, Update.
    void SetLegsBtnClick();
    // The stress-strain curve of the item shown: 1 concrete, 2 with the
    // confined concrete, 3 bars, 4 strands, 5 steel section, 6 casing; 0 none.
    int StressCurveType() const;
    // "Show Diagrams": stores the section, computes it in a fresh engine and
    // shows the diagram window for it; the reports are named after filename
    // in the model's report folder unless it names a folder. False when the section failed its
    // checks (their messages shown) or no diagram window is registered.
    bool ShowDiagrams() const;
    // "Show Stress Curve": stores the section, generates the law of the item
    // shown and shows it; false when there is none.
    bool ShowStressCurve() const;
    // An entry field took a new number: its own action (the bar, strand or
    // thrust refresh for the counts, covers and areas), else the common rule,
    // Update unless the number is negative. False when nothing ran.
    bool EntryChanged(TSectionEntry entry);
    // "Copy": Sections row source (from 1) into this one, name included, and
    // loaded and shown anew.
    void CopySection(int source);

    // ==== Table windows (NonlinearSectionTables.cpp) ====
    // The bars (strands) into the position table BarAreaCoordsChart: units,
    // caption, comment, the sizes of the "Bar" column and one row a bar.
    void WriteBarPositionTable(TGridTable& table) const;
    void WriteStrandPositionTable(TGridTable& table) const;
    // The table's rows as the bars (strands): "Number Bars" becomes the row
    // count; a catalogue size gives its area and diameter, "User-Defined"
    // keeps the area and takes the diameter of that area. The bars' grid
    // shows them.
    void ReadBarPositionTable(const TGridTable& table);
    void ReadStrandPositionTable(const TGridTable& table);
    // The thrusts entered by hand into ThrustChart ("F1" while the editor
    // holds kips) and back: "Number Forces" becomes the row count.
    void WriteThrustTable(TGridTable& table) const;
    void ReadThrustTable(TGridTable& table);

    // ==== Section file (NonlinearSectionFile.cpp) ====
    // The lines of the section file of the working copy, without line ends:
    // those every reader knows, then the block of exact values after them.
    std::vector<std::string> SectionFileLines() const;
    std::vector<std::string> ExactValueLines() const;
    // Writes the section file filename; raises EFileError when it cannot be
    // written, or when the section holds more thrusts, bars or strands than
    // a section may (a file of that name is then left as it was).
    void SaveFile() const;
    // Reads the section file at path into the working copy, sets filename and
    // shows the section (ShowLoadedSection). Raises EInOutError for a file
    // that cannot be read or holds no such section, leaving the working copy
    // as it was.
    void ReadSectionFile(const std::string& path);

    // ---- The model ----
    bool ThreeDimensional() const;
    bool SIModel() const;
    // The model shows forces in kips.
    bool KipsLoad() const;

private:
    bool SI() const { return kodeunits == 2; }
    // The panel fillers of ShowWindows.
    void ShowReinfWindow();
    void ShowStrandWindow();
    void ShowConfinedWindow();
    void ShowThrustWindow();
    void ShowAddWindow();
    void ShowSteelShape();
    void SetForceAfterLosses();
    // Steps of Update.
    void UpdateKind();
    void UpdateRoundCased();
    void ReadPipePanel();
    void ReadIHPanel();
    // Update's step "shape" of kinds 3 and 9.
    void UpdateShape();
    // Stores the section and makes a fresh engine for it.
    TMCEng& StoreForEngine() const;
    // Steps of ReadSectionFile.
    void ReadSectionLines(TWordReader& in);
    void ReadExactValues(TWordReader& in);
    void SetReadSection();
    void ReadShapeChoice();
    // Steps of GetSectionValues.
    void SetLoadedExtents();
    void LoadSteelShapeChoice();
    void FillLoadedGrids();
    bool RowValueFromRecord(int column) const;
    // Writes a number into an entry as the field shows it.
    void WriteEntry(TSectionEntry entry, double value);
    double Entry(TSectionEntry entry) const { return Entries[entry]; }
    // The diameter the circular layout and the inscribed squares start from.
    double ReferenceDiameter() const;
    void SetOutline(const std::vector<TOutlinePoint>& vertices);
    void WritePositionRows(TTextGrid& grid, const std::vector<double>& x,
                           const std::vector<double>& y) const;
    void WriteThrustRows();
    void SetHeadings(const std::string& thrust, const std::string& lengthUnit);
    void ConvertWorkingCopy(double length, double area, double stress, double force);
    TCapacityParts CapacityParts() const;
};

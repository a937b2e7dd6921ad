#pragma once

#include <functional>
#include <memory>
#include <string>

class TGridTable;
class TInputFileWriter;
class TWordReader;

// The file name of a new model, without a folder: the model has not been
// saved yet.
inline constexpr char NewModelFileName[] = "NewGroup.tv12d";

// The scalar part of the model: option codes, pile-cap data, row counts of the
// main tables, companion file names, title and version tag, and the units
// system. The tabular part is the main window's tables; the two together form
// one model and are always replaced together. Fields are public: the main
// window and the dialogs read and write them directly.
class TGroupData {
public:
    // A new model: closes the child windows, empties every table to its
    // MinRows rows, sets the defaults and the "ALL" rows of the set tables, in
    // the default units of the main window (DefSIUnits). The caller stores it
    // in GroupData after freeing the old model and then calls GetFilenames.
    static std::unique_ptr<TGroupData> Create();

    TGroupData(const TGroupData&) = delete;
    TGroupData& operator=(const TGroupData&) = delete;

    // Resets the object and every table before an input file is read. The
    // model is left in English units; the reader applies the file's units.
    void InitValues();

    // Derives the companion and slab file names from FileName.
    void GetFilenames();
    // True when the name is one of the companion or slab names derived from
    // itself ("Bridge.tv12o", "Model.txt", "Cap.px12d"): a run would write
    // over the input file.
    static bool IsOwnCompanionName(const std::string& Name);

    // The units system: True SI (kN, m, mm), False English (lbs or kips, ft,
    // in). Writing switches the tables, converts the scalar fields that carry
    // units and refreshes the dialogs that show them.
    bool SIUnits() const { return fSIUnits; }
    void SetSIUnits(bool value);

    // Forces of the loading shown in kips: the global model is in English units
    // with UseKipsLoading 1 (whatever object is asked).
    bool UseKipsLoad() const;
    // Pounds to kips when UseKipsLoad holds, and back.
    double AdjustLoad(double value) const;
    double ReAdjustLoad(double value) const;
    // Feet to inches in English units (this object's units), and back.
    double AdjustDepth(double value) const;
    double ReAdjustDepth(double value) const;
    // Millimetres to metres in SI units.
    double AdjustDim(double value) const;

    // Soil-type codes: the file's (older) numbering to the current one and
    // back; anything outside 1 to 18 gives 1.
    static int GetNewSoilType(int OldType);
    static int GetOldSoilType(int NewType);

    // ---- Upgrades of a model read from an older input file ----
    // Each brings the model in memory one version forward, from the shape the
    // reader of the older version or the previous upgrade leaves; the file
    // opening runs them in ascending order after the reader. None of them
    // reads a file, asks the user or shows a message.
    // Versions 4 to 7: one load case from the global solution controls and
    // loads, the version-8 layout and property tables with shared cross
    // sections, p-y printing depths, soil layers and distributed-load sets.
    // A soil layer whose type names no property table raises EInOutError
    // before anything is changed.
    void ConvertToVersion8();
    // The stored lengths to the units of version 9: section dimensions from
    // metres to millimetres in SI units; inches to feet in English units.
    void ConvertToVersion9();
    // Modulus and nonlinear-EI sets from the segments into the cross sections
    // (a section is copied where segments sharing it need other values), and
    // the 3-D pile heads with the section rotation. A segment that names no
    // cross section, or copies beyond the rows Sections holds, raise
    // EInOutError before anything but the sections' agreement with their
    // definitions is changed.
    void ConvertToVersion10();
    // The new cross-section columns with the bar and strand tables, the
    // two-sided moment-curvature tables, the number of user sets, the single
    // soil-movement profile as sets used by every load case, and the cap-soil
    // values of an embedded cap in the form that keeps them.
    void ConvertToVersion11();
    // The "ALL" rows of the set tables, case and combination status and
    // printing codes, and the soil layers in the new table and numbering.
    void ConvertToVersion12();
    // The section test of the upgrade to version 10: 0 when the 1-based
    // section isection suits a segment with modulus young, EIyy set iy and
    // EIzz set iz; otherwise -1 when it is the last of its chain of copies,
    // else the number of the next section of the chain.
    int CheckCurSection(int isection, int iy, int iz, double young) const;
    // Column index1 of Tables at xx of column index0 (ascending), linear
    // between rows. At a depth that rows hold exactly, yy, the other end of
    // the interval being evaluated, chooses the side: the first of those rows
    // for an interval above, the last for one below. 0 for a table without
    // rows.
    static double Interpol2(int index0, int index1, double xx, double yy, const TGridTable& Tables);
    // ---- End of the upgrades ----

    // Writes the whole model to FileName in the current format. The file is
    // replaced only when it has been written completely; on a failure the
    // error passes on, the old file stays and the changed flag stays set.
    void Save();
    // The bytes Save writes, with the same changes to the model; raises what
    // Save raises before it writes.
    std::string FileBytes();
    // Writes the model to FileName in the layout of versions 8 and 9, under a
    // version-9 tag, in the units that layout stores; the printing codes and
    // the flag of the user's moment-curvature sets in their older form. The
    // current model's cap-soil values of KCAP 3 and its soil-movement sets
    // have no place there. Version is left as it is. No command calls it.
    void SaveVersion9();
    // Reads the body of a version-12 (or 11) file: the reader stands right
    // after the version tag on line 2. A word-reader error is shown, stops
    // the reading and keeps what was read.
    void ReadVersion12(TWordReader& Reader);

    // ---- Opening an input file ----
    // A model read from the file FName:
    // the reader of the version family its tag names, then the upgrades that
    // bring it to the current version; every table ends with at least its
    // MinRows rows. TorviPrev is the caller's code of the kind of file (the
    // open dialog's file type, or the extension's code); only 7 (a version-4
    // file) changes the reading. A file that could not be read completely
    // opens with what was read, the error shown once, and the model marked
    // changed. A model that the upgrades cannot bring to the current version
    // opens nothing: the error is shown, the tables are those of a new model
    // and the result is nullptr. The caller stores the model in GroupData and
    // calls GetFilenames.
    static std::unique_ptr<TGroupData> CreateFromFile(const std::string& FName, int TorviPrev);
    // The same from the text of a file (UTF-8) held in memory, named FName.
    static std::unique_ptr<TGroupData> CreateFromText(const std::string& FName,
                                                      const std::string& Text);
    // The file read was of version 8 or later / older than version 8.
    bool VersionGT7() const;
    bool VersionNGT7() const;
    // The readers of the older versions and the upgrades by one version each.
    void ReadVersion11(TWordReader& Reader);
    void ReadVersion10(TWordReader& Reader);
    void ReadVersion9(TWordReader& Reader);
    void ReadVersion8(TWordReader& Reader);
    void ReadVersion7(TWordReader& Reader);
    // Versions 4 to 6; the short layout of version 4 only when IsTorvi4 is False.
    void ReadPreviousVersion7(TWordReader& Reader, bool IsTorvi4);
    // Set by a reader that has read its file to the end; False after a read
    // that stopped at an error.
    bool FileReadCompletely = false;
    // ---- End of opening an input file ----

    // ---- One-sided and two-sided moment-curvature tables ----
    // Each fills one form of a pair from the other: the target table takes
    // the source's row count, then every set table of the converted columns
    // (column 0; the per-section tables also column 1 in three-dimensional
    // analysis) takes the source's rows, one per axial load. A one-sided curve
    // is mirrored through the origin into a two-sided one; a two-sided curve
    // gives its branch from the first point of zero curvature, or, when it has
    // none, the origin followed by its points of positive curvature.
    // User sets, NonLinearEI1 to NonLinearEI4; only the 0-based outer row i1
    // (the row counts are made equal first).
    void ConvertNLE1E4n(int i1);
    // User sets: NonLinearEI1 to NonLinearEI4, and back.
    void ConvertNLE1E4();
    void ConvertNLE4E1();
    // Generated curves: NonLinearEI2 to NonLinearEI3 (the negative moment is
    // minus the moment), and back (the moment is the positive moment).
    void ConvertNLE2E3();
    void ConvertNLE3E2();
    // Elasto-plastic curves: NonLinearEI2_EP to NonLinearEI3_EP (both yield
    // indexes from the one), and back (the yield index from column 4, "index
    // yielding neg").
    void ConvertNLE2E3_EP();
    void ConvertNLE3E2_EP();
    // ---- End of the moment-curvature tables ----

private:
    // Every field zero, False or empty.
    TGroupData() = default;

    void SetDefaults();
    static std::unique_ptr<TGroupData>
    CreateFromReader(const std::string& FName, int TorviPrev,
                     const std::function<TWordReader()>& MakeReader);
    // The current file, from the title to "* End of file".
    void WriteFile(TInputFileWriter& Out);
    // InitValues up to the emptied tables, which a file being read fills.
    void ResetBeforeReading();
    void ConvertScalarUnits(bool toSI);
    void RefreshUnitDialogs() const;

    bool fSIUnits = false;

public:
    // Units and file identity.
    std::string FileName;
    std::string FileNameOutp;
    std::string FileNamePlot;
    std::string FileNamePrnt;
    std::string FileNameAllP;
    std::string FileNameGlob;
    std::string FileNameCurr;
    std::string FileNameStif;
    std::string FileNameStff;
    std::string FileNameStfn;
    std::string FileNameIter;
    std::string FileNameBend;
    std::string FileNameFail;
    std::string FileNameLoad;
    std::string FileNameSoil;
    std::string FileNameNote;
    std::string FileNameStat;
    std::string FileNameSumm;
    std::string FileNameSuLC;
    std::string FileNameSprn;
    std::string FileNameFlex;
    std::string FileNameStop;
    std::string FileNameCurv;
    std::string FileNameTzdt;
    std::string FileSlabName;
    std::string FileSlabBeam;
    std::string FileSlabCont;
    std::string FileSlabEcho;
    std::string FileSlabDisp;
    std::string FileSlabCutt;
    std::string FileSlabInpt;
    std::string FileSlabElem;
    std::string FileSlabNode;
    std::string FileSlabOupt;
    std::string FileSlabMsge;
    std::string FileSlabSumm;
    std::string FileSlabTcut;
    std::string FileSlabTmp2;
    std::string FileSlabTmp3;
    std::string FileSlabTmp4;
    std::string Title;
    std::string Version;

    // Analysis options.
    int RFAL = 0;
    int KAX = 0;
    int KTM = 0;
    int MIXPY = 0;
    int K2D3D = 0;
    int K2DFLEX = 0;
    int KNLEI = 0;
    int KSYMEI = 0;
    int UseKipsLoading = 0;
    int MSOIL = 0;
    int IEXTEND = 0;
    int IBATT = 0;
    int ILAYERING = 0;
    int ISAMESOIL = 0;
    int IGENLD = 0;
    int KLP = 0;
    int KDATA = 0;
    int IFA = 0;
    int IFAD = 0;
    int KEAP = 0;
    int KCAP = 0;
    int KCAPGEN = 0;
    int KCAPRECT = 0;
    int KCAPAUTODRAW = 0;
    int FLEXCAP = 0;
    int KODERIGID = 0;
    int KSHEARDEF = 0;
    int KSECONDORDER = 0;

    // Embedded cap.
    int CAPAnalysis = 0;
    int CAPSetRedFact = 0;
    int CAPSoil = 0;
    int CAPNsprs = 0;
    double CAPK50 = 0.0;
    double CAPFult = 0.0;
    double CAPymax = 0.0;

    // Static or cyclic loading and distributed loads.
    int KCYCL = 0;
    int RCYCL = 0;
    int IW = 0;

    // Load cases, combinations and sets.
    int NLCASES = 0;
    int NLCOMBS = 0;
    int NDLSETS = 0;
    int NSMSETS = 0;
    int NEISETS = 0;
    int KodeCASESEnv = 0;
    int KodeCOMBSEnv = 0;
    int KodeCASESEnvPrint = 0;
    int KodeCOMBSEnvPrint = 0;
    int KodeCASESEnvPrintInc = 0;
    int KodeCOMBSEnvPrintInc = 0;

    // Row counts of the main tables.
    int NPILESG = 0;
    int NPILEST = 0;
    int NPILEPR = 0;
    int NSECTPR = 0;
    int NSOILLY = 0;
    int NPLATEPR = 0;
    int NNODESC = 0;
    int NPLATES = 0;
    int NBEAMS = 0;
    int NSPRNODE = 0;
    int NSPRPLATE = 0;
    int NSPRBEAM = 0;
    int NRIGID = 0;

    // Data-entered flags.
    bool KodeNpile = false;
    bool KodeNprop = false;
    bool KodeNsoil = false;
    bool KodeNpltpr = false;
    bool KodeNnodes = false;
    bool KodeNplate = false;
    bool KodeNbeams = false;
    bool KodeNSPRNODE = false;
    bool KodeNSPRPLATE = false;
    bool KodeNSPRBEAM = false;
    bool KodeNRIGID = false;

    // Version family of the file read (all False for files older than 8).
    bool Version8 = false;
    bool Version9 = false;
    bool Version10 = false;
    bool Version11 = false;
    bool Version12 = false;

    // Soil response output.
    int KodeBin = 0;
    int KodeSoilR = 0;
    int NodeSoilR = 0;
    int KodeLatR = 0;
    int KodeAxiR = 0;

    // Template parameters (never read or written by the program).
    int Tmplt_geoType = 0;
    int Tmplt_units = 0;
    int Tmplt_captype = 0;
    int Tmplt_addplates = 0;
    int Tmplt_addbeams = 0;
    double Tmplt_spacingY = 0.0;
    double Tmplt_spacingZ = 0.0;
    double Tmplt_centerX = 0.0;
    double Tmplt_centerY = 0.0;
    double Tmplt_centerZ = 0.0;

    // Working fields of the readers and the writer, and the section switch.
    int SOILTYPE = 0;
    int NEWSOILTYPE = 0;
    int OLDSOILTYPE = 0;
    int NVARSOIL = 0;
    int KSECT = 0;

    // Solution controls of files older than version 8.
    int MAXFD = 0;
    int MAXIT = 0;
    double TOLFD = 0.0;
    double TOLP = 0.0;
    double DELTAT = 0.0;
    double DELTATMIN = 0.0;
    double ALRF = 0.0;

    // Cap loads, cap geometry and the flexible cap.
    double FV1 = 0.0;
    double FV2 = 0.0;
    double FV3 = 0.0;
    double FV4 = 0.0;
    double FV5 = 0.0;
    double FV6 = 0.0;
    double CapFactor = 0.0;
    double CapL = 0.0;
    double CapW = 0.0;
    double CapD = 0.0;
    double CapEQD = 0.0;
    double CapTOP = 0.0;
    double CenterY = 0.0;
    double CenterZ = 0.0;
    int NelemY = 0;
    int NelemZ = 0;
    int FlexType = 0;
    int NMatch = 0;
    int CapThin = 0;
    int GNumber = 0;
    int GBNumber = 0;
    int GBAuto = 0;
    int NBSection = 0;
    int GBAdd = 0;
    double CapYoung = 0.0;
    double CapPoisson = 0.0;
    int KPYOP = 0;
    int IGP = 0;
    double IFADY = 0.0;
    double IFADZ = 0.0;
    int IFADIAM = 0;
};

// The one model of the program. Only the main window creates, replaces and
// frees it; it frees the old model before it creates the new one, so nothing
// may keep a reference across that. Empty before the first model and after
// the main window closes.
extern std::unique_ptr<TGroupData> GroupData;

// Stores the number of soil-movement sets in the model's NSMSETS; nothing
// without a model.
void SetNSMSets(int n);

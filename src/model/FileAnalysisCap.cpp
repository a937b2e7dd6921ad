/*
 * Writes and reads two parts of the model file: the analysis line with its switches, and the pile
 * cap with its surfaces, soil values and flexible-cap data. The values carry no keys, so each
 * reader takes them in the order of its writer and uses the file's version and the line's word
 * count to pass over those that older files lack. The analysis line must be read first, because
 * the cap depends on the KCAP, FLEXCAP and unit system it sets. Writing follows the current layout
 * and also changes the model and tables in places.
 */
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"
#include "model/ModelTables.h"

namespace {

// Word counts of the analysis line: releases of version 12 added KSYMEI, then
// KSHEARDEF and KSECONDORDER, then KODERIGID; the full line has 27 words.
constexpr int kWordsWithSymmetry = 23;
// The reader tests for more words than these numbers, so each is the longest line that still lacks
// the values: 24 words include KSYMEI, 26 also KSHEARDEF and KSECONDORDER, 27 also KODERIGID.
constexpr int kWordsWithBeamOptions = 24;
constexpr int kWordsWithRigidMethod = 26;
// Version 10 added UseKipsLoading within the version: 21 words with it.
constexpr int kVersion10WordsWithKips = 20;

// Word counts of the cap line: KCAPRECT, CAPSetRedFact, then KCAPAUTODRAW with
// the centre of the pile group came later.
constexpr int kCapWordsWithRectangle = 6;
// Tested with "more than" as well: 6 words are the five dimensions and KCAPGEN, 7 add KCAPRECT, 8
// add CAPSetRedFact, and longer lines go on to KCAPAUTODRAW and the centre.
constexpr int kCapWordsWithRedFactSet = 7;
constexpr int kCapWordsWithCentre = 8;

// Decides whether a line with IFADY and IFADZ follows the analysis line. Writer and reader both
// ask here, so that they agree on that line's presence.
bool ReferenceMovementGiven(const TGroupData& m) {
    return m.IFA == 3 || m.IFA == 4;
}

void WriteCapSurfaces(TInputFileWriter& Out, const TGridTable& surfaces) {
    Out.J({IntToStr(surfaces.RowCount())});
    for (int row = 0; row < surfaces.RowCount(); ++row) {
        const TGridTable& corners = NestedTable(surfaces, 0, row);
        Out.J({IntToStr(corners.RowCount()), CellText(surfaces, 1, row)});
        for (int corner = 0; corner < corners.RowCount(); ++corner)
            Out.J(CellTexts(corners, corner, ColumnRange(0, 3)));
    }
}

// The number of cap-soil values after the cap surfaces. Up to version 10 an
// embedded cap analysed by springs (KCAP 2) carried its soil model and
// parameters; from version 11 on KCAP 2 carries the analysis and the number of
// springs only, and KCAP 3 all six.
int CapSoilValueCount(const TGroupData& m, int version) {
    if (version <= 10)
        return m.KCAP == 2 ? 6 : 0;
    return m.KCAP == 2 ? 2 : m.KCAP == 3 ? 6 : 0;
}

} // namespace

// Mirrors WriteCapSurfaces. The corner count stands before column 1 on the surface's line, so it
// is held until that cell is read, and only then are the corners filled.
void ReadCapSurfaces(TWordReader& In, TGridTable& surfaces) {
    ReadTableRows(In, surfaces, [&](int row) {
        TGridTable& corners = NestedTable(surfaces, 0, row);
        const int count = ReadRowCount(In, corners);
        ReadCell(In, surfaces, 1, row);
        ReadRows(corners, count,
                 [&](int corner) { ReadCells(In, corners, corner, ColumnRange(0, 3)); });
    });
}

void WriteCapSoil(TInputFileWriter& Out, const TGroupData& m) {
    Out.J({IntToStr(m.CAPAnalysis), IntToStr(m.CAPSoil), IntToStr(m.CAPNsprs),
           FloatToStrG8(m.CAPK50), FloatToStrG8(m.CAPFult), FloatToStrG8(m.CAPymax)});
}

void ReadCapSoil(TWordReader& In, TGroupData& m) {
    m.CAPAnalysis = In.ReadInteger();
    m.CAPSoil = In.ReadInteger();
    m.CAPNsprs = In.ReadInteger();
    m.CAPK50 = In.ReadFloat();
    m.CAPFult = In.ReadFloat();
    m.CAPymax = In.ReadFloat();
}

// Gives a cap that is not flexible its defaults, as the file holds no values for it. The modulus
// depends on the unit system, which must be set by then.
void ResetFlexibleCap(TGroupData& m, int version) {
    m.CenterY = m.CenterZ = 0.0;
    m.NelemY = m.NelemZ = version >= 12 ? 4 : 0;
    m.CapYoung = m.SIUnits() ? 20000000.0 : 3000000.0;
    m.CapPoisson = 0.3;
    // For older files the fields below keep the values they had.
    if (version < 12)
        return;
    m.FlexType = 0;
    m.NMatch = 1;
    m.CapThin = m.GNumber = m.GBNumber = m.GBAuto = m.NBSection = m.GBAdd = 0;
}

void ReadFlexibleCapBeforeVersion12(TWordReader& In, TGroupData& m) {
    m.CenterY = In.ReadFloat();
    m.CenterZ = In.ReadFloat();
    m.NelemY = In.ReadInteger();
    m.NelemZ = In.ReadInteger();
    m.CapYoung = In.ReadFloat();
    m.CapPoisson = In.ReadFloat();
}

// Sets the parameters that the analysis line does not carry, overwriting what the model held. It
// runs at the end of the reading because the visibility of the soil movement column depends on the
// K2D3D just read.
void FinishAnalysisParameters(TModelFile& File) {
    TGroupData& m = File.Model;
    m.KCYCL = m.RCYCL = m.IW = m.KEAP = 0;
    m.KDATA = m.K2DFLEX = 1;
    m.MAXFD = m.MAXIT = 100;
    m.TOLFD = m.TOLP = 0.0001;
    m.DELTAT = m.DELTATMIN = 1.0;
    m.FV1 = m.FV2 = m.FV3 = m.FV4 = m.FV5 = m.FV6 = 0.0;
    PileGroup2DTableVisibility(m);
    PileSectTableVisibility();
    PileGroup3DTableVisibility(m);
    File.Tables.SoilMove->Columns(2).SetVisible(m.K2D3D == 3);
}

void WriteAnalysisParameters(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& m = File.Model;
    // KNLEI serves only as the carrier of the row count here: with three rows in the table the
    // ninth word is 3, and the model is back at 1 once the words are collected.
    m.KNLEI = File.Tables.NonLinearEI4->RowCount();
    if (m.K2D3D == 2)
        m.FLEXCAP = 0;
    TInputFileWriter::TValues line;
    for (int value : {m.SIUnits() ? 2 : 1,
                      m.K2D3D,
                      m.KCAP,
                      m.FLEXCAP,
                      m.KLP,
                      m.KAX,
                      m.KTM,
                      m.IFA,
                      m.KNLEI,
                      m.KSYMEI,
                      m.RFAL,
                      m.KPYOP,
                      m.KSECT,
                      m.IFADIAM,
                      m.IBATT,
                      m.ILAYERING,
                      m.ISAMESOIL,
                      m.IGENLD,
                      m.IEXTEND,
                      m.UseKipsLoading})
        line.push_back(IntToStr(value));
    m.KNLEI = 1;
    // Set before the second group of words is collected, so the saved line ends with 1 whatever
    // the model held.
    m.KodeBin = 1;
    for (int value :
         {m.KSHEARDEF, m.KSECONDORDER, m.KODERIGID, m.IFAD, m.MSOIL, m.KodeSoilR, m.KodeBin})
        line.push_back(IntToStr(value));
    Out.J(line);
    if (ReferenceMovementGiven(m))
        Out.J({FloatToStrG8(m.IFADY), FloatToStrG8(m.IFADZ)});
}

void ReadAnalysisParameters(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    const int version = File.FormatVersion;
    // Only 2 means SI; every other number selects English units.
    m.SetSIUnits(In.ReadInteger() == 2);
    for (int* field : {&m.K2D3D, &m.KCAP, &m.FLEXCAP, &m.KLP, &m.KAX, &m.KTM, &m.IFA})
        *field = In.ReadInteger();
    // This word is the number of rows in the user's table, not a value for KNLEI, which becomes 1
    // below.
    const int eiRows = ReadRowCount(In, *File.Tables.NonLinearEI1);
    File.Tables.NonLinearEI1->SetRowCount(eiRows);
    // Version 10 kept the user's moment-curvature sets in the one-sided form only.
    if (version >= 11)
        File.Tables.NonLinearEI4->SetRowCount(eiRows);
    m.KNLEI = 1;
    // The count decides which optional words to take. A version 12 line of 26 words gives KSYMEI
    // (26 > 23) and the two beam options (26 > 24), but not KODERIGID, which needs 27.
    const int words = In.CurrentLineWordCount();
    if (version >= 11 && words > kWordsWithSymmetry)
        m.KSYMEI = In.ReadInteger();
    for (int* field : {&m.RFAL, &m.KPYOP, &m.KSECT, &m.IFADIAM, &m.IBATT})
        *field = In.ReadInteger();
    if (version >= 11) {
        m.ILAYERING = In.ReadInteger();
        m.ISAMESOIL = In.ReadInteger();
    }
    m.IGENLD = In.ReadInteger();
    m.IEXTEND = In.ReadInteger();
    if (version >= 11 || words > kVersion10WordsWithKips)
        m.UseKipsLoading = In.ReadInteger();
    if (version >= 12 && words > kWordsWithBeamOptions) {
        m.KSHEARDEF = In.ReadInteger();
        m.KSECONDORDER = In.ReadInteger();
    }
    if (version >= 12 && words > kWordsWithRigidMethod)
        m.KODERIGID = In.ReadInteger();
    m.IFAD = In.ReadInteger();
    // Soil movements are held as sets; no current model includes them here.
    // Version 10 had one profile, which the upgrade to version 11 makes sets.
    const int soilMovement = In.ReadInteger();
    // The word is taken in either case to keep KodeSoilR and KodeBin in step; a version 11 file
    // with 2 here still gives 0.
    m.MSOIL = version <= 10 ? soilMovement : 0;
    m.KodeSoilR = In.ReadInteger();
    m.KodeBin = In.ReadInteger();
    if (ReferenceMovementGiven(m)) {
        m.IFADY = In.ReadFloat();
        m.IFADZ = In.ReadFloat();
    }
    FinishAnalysisParameters(File);
}

void WritePileCapDimensions(TInputFileWriter& Out, TModelFile& File) {
    const TGroupData& m = File.Model;
    // The centre always has its one row; a table emptied without being
    // raised again gets it with the defaults.
    TGridTable& centre = *File.Tables.CenterGroupTable;
    if (centre.RowCount() < 1)
        centre.SetRowCount(1);
    TInputFileWriter::TValues line;
    for (double value : {m.CapL, m.CapW, m.CapD, m.CapEQD, m.CapTOP})
        line.push_back(FloatToStrG8(value));
    for (int value : {m.KCAPRECT, m.KCAPGEN, m.CAPSetRedFact, m.KCAPAUTODRAW})
        line.push_back(IntToStr(value));
    for (const std::string& value : CellTexts(centre, 0, ColumnRange(0, 2)))
        line.push_back(value);
    Out.J(line);
    if (m.KCAPGEN == 1)
        WriteCapSurfaces(Out, *File.Tables.CapSurfaces);
    // The writer asks with the current version, the reader with the file's, since the same KCAP
    // can stand for different counts.
    const int capSoilValues = CapSoilValueCount(m, kCurrentFormatVersion);
    if (capSoilValues == 2)
        Out.J({IntToStr(m.CAPAnalysis), IntToStr(m.CAPNsprs)});
    else if (capSoilValues == 6)
        WriteCapSoil(Out, m);
}

void ReadPileCapDimensions(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    const int version = File.FormatVersion;
    for (double* field : {&m.CapL, &m.CapW, &m.CapD, &m.CapEQD, &m.CapTOP})
        *field = In.ReadFloat();
    // KCAPRECT stands before KCAPGEN, so its presence must be settled first. A version 12 line of
    // 7 words has it (7 > 6) but no CAPSetRedFact, which needs 8.
    if (version >= 12 && In.CurrentLineWordCount() > kCapWordsWithRectangle)
        m.KCAPRECT = In.ReadInteger();
    m.KCAPGEN = In.ReadInteger();
    const int words = In.CurrentLineWordCount();
    if (version >= 12 && words > kCapWordsWithRedFactSet)
        m.CAPSetRedFact = In.ReadInteger();
    if (version >= 12 && words > kCapWordsWithCentre) {
        m.KCAPAUTODRAW = In.ReadInteger();
        TGridTable& centre = *File.Tables.CenterGroupTable;
        // The row must exist before its cells can be filled.
        centre.SetRowCount(1);
        ReadCells(In, centre, 0, ColumnRange(0, 2));
    }
    if (m.KCAPGEN == 1)
        ReadCapSurfaces(In, *File.Tables.CapSurfaces);
    // With KCAP 2 a version 10 file has six values here and a version 11 file two; a wrong count
    // would shift everything read after it.
    const int capSoilValues = CapSoilValueCount(m, version);
    if (capSoilValues == 2) {
        m.CAPAnalysis = In.ReadInteger();
        m.CAPNsprs = In.ReadInteger();
    } else if (capSoilValues == 6) {
        ReadCapSoil(In, m);
    }
    // With FLEXCAP 1, files up to version 11 hold six more values here. From version 12 on,
    // nothing is read or reset at this point.
    if (m.FLEXCAP != 1)
        ResetFlexibleCap(m, version);
    else if (version <= 11)
        ReadFlexibleCapBeforeVersion12(In, m);
}

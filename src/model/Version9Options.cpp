#include "model/Version9Layout.h"

namespace Version9Layout {

namespace {

// The version of this layout, for the pieces it shares with the current file.
constexpr int kLayoutVersion = 9;

// The analysis line holds the units code and eleven options; later releases
// of version 8 added four more.
constexpr int kWordsWithoutSoilOptions = 12;
// The cap line holds the three dimensions; later releases added KCAPGEN.
constexpr int kCapWordsWithoutShape = 3;

bool ReferenceMovementGiven(const TGroupData& m) {
    return m.IFA == 3;
}

// A cap analysed by springs with soil parameters of its own (KCAP 3) is, in
// this layout, KCAP 2 followed by its parameters; opening makes it 3 again.
int StoredCapCode(const TGroupData& m) {
    return m.KCAP == 3 ? 2 : m.KCAP;
}

} // namespace

TStoredUnits StoredUnits(const TGroupData& Model) {
    if (Model.SIUnits())
        return {1.0, 1.0, 1.0, 1e-3, 1e-6, 1e-12};
    return {12.0, 1.0 / 1728.0, 1.0 / 144.0, 1.0, 1.0, 1.0};
}

TInputFileWriter::TValues ScaledCells(const TGridTable& Table, int Row, TCellRuns Runs,
                                      const std::function<double(int Col)>& FactorOf) {
    TInputFileWriter::TValues values;
    for (const TCellRun& run : Runs)
        for (int col = run.First; col <= run.Last; ++col)
            values.push_back(run.Form == TCellForm::Int
                                 ? IntToStr(Table.GetIntValue(col, Row))
                                 : FloatToStrG8(Table.GetFloatValue(col, Row) * FactorOf(col)));
    return values;
}

// KNLEI and MSOIL are this layout's flags of the user's moment-curvature sets
// and of the soil-movement profile, which a current model holds as NEISETS
// and as soil-movement sets; the writer sets them for the sections that
// follow (SaveVersion9 gives the model their current values back).
void WriteAnalysisParameters(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& m = File.Model;
    m.KNLEI = m.NEISETS > 0 ? 1 : 0;
    m.MSOIL = OneSoilMovementProfile(m, File.Tables) ? 1 : 0;
    TInputFileWriter::TValues line;
    for (int value :
         {m.SIUnits() ? 2 : 1, m.K2D3D, StoredCapCode(m), m.FLEXCAP, m.KLP, m.KAX, m.KTM, m.IFA,
          m.KNLEI, m.RFAL, m.KPYOP, m.KSECT, m.IFAD, m.MSOIL, m.KodeSoilR, m.KodeBin})
        line.push_back(IntToStr(value));
    Out.J(line);
    if (ReferenceMovementGiven(m))
        Out.J({FloatToStrG8(m.IFADY), FloatToStrG8(m.IFADZ)});
}

void ReadAnalysisParameters(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    m.SetSIUnits(In.ReadInteger() == 2);
    for (int* field : {&m.K2D3D, &m.KCAP, &m.FLEXCAP, &m.KLP, &m.KAX, &m.KTM, &m.IFA, &m.KNLEI,
                       &m.RFAL, &m.KPYOP, &m.KSECT})
        *field = In.ReadInteger();
    if (In.CurrentLineWordCount() > kWordsWithoutSoilOptions)
        for (int* field : {&m.IFAD, &m.MSOIL, &m.KodeSoilR, &m.KodeBin})
            *field = In.ReadInteger();
    if (ReferenceMovementGiven(m)) {
        m.IFADY = In.ReadFloat();
        m.IFADZ = In.ReadFloat();
    }
    FinishAnalysisParameters(File);
}

// Written without KCAPGEN: a general cap shape has no place in this layout.
void WritePileCapDimensions(TInputFileWriter& Out, TModelFile& File) {
    const TGroupData& m = File.Model;
    const double length = StoredUnits(m).Length;
    Out.J({FloatToStrG8(m.CapL * length), FloatToStrG8(m.CapW * length),
           FloatToStrG8(m.CapD * length)});
    if (StoredCapCode(m) == 2)
        WriteCapSoil(Out, m);
    if (m.FLEXCAP == 1)
        Out.J({FloatToStrG8(m.CenterY), FloatToStrG8(m.CenterZ), IntToStr(m.NelemY),
               IntToStr(m.NelemZ), FloatToStrG8(m.CapYoung), FloatToStrG8(m.CapPoisson)});
}

void ReadPileCapDimensions(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    for (double* field : {&m.CapL, &m.CapW, &m.CapD})
        *field = In.ReadFloat();
    if (In.CurrentLineWordCount() > kCapWordsWithoutShape)
        m.KCAPGEN = In.ReadInteger();
    if (m.KCAPGEN == 1)
        ReadCapSurfaces(In, *File.Tables.CapSurfaces);
    // The cap-soil values belong to the springs of an embedded cap here.
    if (m.KCAP == 2)
        ReadCapSoil(In, m);
    if (m.FLEXCAP == 1)
        ReadFlexibleCapBeforeVersion12(In, m);
    else
        ResetFlexibleCap(m, kLayoutVersion);
}

} // namespace Version9Layout

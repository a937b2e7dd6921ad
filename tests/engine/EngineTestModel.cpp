/*
 * Builds a small pile group model in memory, cell by cell, and runs it either directly or through
 * the engine library. The constructor empties the case, combination and pile tables, the setters
 * fill section, property and soil, and the Add methods append rows and return numbers from 1 that
 * later calls take back. Values go to the tables behind MainTables() while the row counts go to
 * fModel, so both must change together. Analysis() reads the two into an analysis model for
 * TTestRun; Save() writes them to the file that a call of the library works on.
 */
#include "EngineTestModel.h"

#include "ModelReading.h"
#include "model/LoadTableColumns.h"
#include "run/DynamicLibrary.h"
#include "support/FileModel.h"
#include "tables/MainTables.h"

namespace {

// The stored order of the six values of a load and of the record: X, Y, RZ,
// Z, RY, RX.
constexpr int kStored[6] = {Cap::X, Cap::Y, Cap::RZ, Cap::Z, Cap::RY, Cap::RX};

// The table returned is the one the cell points to, so what callers write lands in the model. The
// outer row must exist first, which is why they set its row count before coming here.
TGridTable& Nested(TGridTable& table, int col, int row) {
    return *table.GetDataValue(col, row);
}

} // namespace

TEngineTestModel::TEngineTestModel(bool threeD, bool si) : fModel(NewFileModel()) {
    TGroupData& g = *fModel;
    if (si)
        g.SetSIUnits(true);
    g.K2D3D = threeD ? 3 : 2;
    // A new model asks for generated group effects, the batter adjustment and
    // the layering correction; the piles of these tests stand on the curves
    // of the soil as it is unless a test asks for one of them.
    g.IFA = 0;
    g.IBATT = 0;
    g.ILAYERING = 0;
    // A new model also generates axial curves from the soil; the piles of
    // these tests are held at their tips unless a test asks for the curves.
    g.IGENLD = 0;
    g.KodeNpile = g.KodeNprop = g.KodeNsoil = true;
    // Both the 2D and the 3D pile tables are emptied, with their counts, so that AddPile appends
    // from row 0 whichever layout the model uses.
    TMainTables& t = MainTables();
    t.LoadCases->SetRowCount(0);
    t.LoadComb->SetRowCount(0);
    t.PileGroup2D->SetRowCount(0);
    t.Pile2DXY->SetRowCount(0);
    t.PileGroup3D->SetRowCount(0);
    t.Pile3Dxyzt->SetRowCount(0);
    g.NLCASES = g.NLCOMBS = g.NPILESG = g.NPILEST = 0;
}

// Keeps a single section in row 0, so a second call overwrites the first. The one inertia goes
// into both columns 13 and 14, which makes the section equally stiff about its two axes.
void TEngineTestModel::SetSection(double young, double area, double inertia, double gj,
                                  double diameter) {
    TGridTable& s = *MainTables().Sections;
    s.SetRowCount(1);
    fModel->NSECTPR = 1;
    s.SetIntValue(1, 0, 1); // circular
    s.SetFloatValue(3, 0, diameter);
    s.SetFloatValue(4, 0, 0.0);
    s.SetFloatValue(12, 0, area);
    s.SetFloatValue(13, 0, inertia);
    s.SetFloatValue(14, 0, inertia);
    s.SetFloatValue(16, 0, gj);
    s.SetFloatValue(38, 0, young);
}

void TEngineTestModel::SetProperty(double length, int increments) {
    TGridTable& p = *MainTables().PileType;
    p.SetRowCount(1);
    fModel->NPILEPR = 1;
    p.SetIntValue(1, 0, increments);
    p.SetFloatValue(2, 0, length);
    // One segment runs from 0 to the full length, so the whole pile has the same section.
    TGridTable& segments = Nested(p, 0, 0);
    segments.SetRowCount(1);
    segments.SetFloatValue(0, 0, 0.0);
    segments.SetFloatValue(1, 0, length);
    segments.SetIntValue(2, 0, 1);
}

// One layer from 0 to 10000 holds every pile of these tests within it. Its two parameter rows are
// the top and the bottom of the layer, with k in column 3.
void TEngineTestModel::SetSoil(double kTop, double kBottom, int soilType) {
    TGridTable& layers = *MainTables().NewerSoilLayer;
    layers.SetRowCount(1);
    fModel->NSOILLY = 1;
    layers.SetIntValue(0, 0, soilType);
    layers.SetFloatValue(1, 0, 0.0);
    layers.SetFloatValue(2, 0, 10000.0);
    TGridTable& parameters = Nested(layers, 3, 0);
    parameters.SetRowCount(2);
    parameters.SetFloatValue(3, 0, kTop);
    parameters.SetFloatValue(3, 1, kBottom);
}

// Needs SetSoil first, which creates the layer and the two rows written here.
void TEngineTestModel::SetSoilValue(int column, double top, double bottom) {
    TGridTable& parameters = Nested(*MainTables().NewerSoilLayer, 3, 0);
    parameters.SetFloatValue(column, 0, top);
    parameters.SetFloatValue(column, 1, bottom);
}

// The layout follows K2D3D as the constructor set it. A 2D model takes no Z, Beta, Theta, HeadYY
// or SpringYY from the pile, and a 3D model takes no Count.
int TEngineTestModel::AddPile(const TPile& pile) {
    TMainTables& t = MainTables();
    if (fModel->K2D3D == 3) {
        TGridTable& layout = *t.PileGroup3D;
        TGridTable& heads = *t.Pile3Dxyzt;
        const int r = layout.RowCount();
        layout.SetRowCount(r + 1);
        heads.SetRowCount(r + 1);
        fModel->NPILEST = r + 1;
        layout.SetIntValue(0, r, pile.HeadZZ);
        layout.SetIntValue(1, r, pile.HeadYY);
        layout.SetIntValue(2, r, 1);
        layout.SetFloatValue(6, r, pile.SpringZZ);
        layout.SetFloatValue(7, r, pile.SpringYY);
        const double values[] = {pile.X,    pile.Y,     pile.Z,     pile.Alpha,
                                 pile.Beta, pile.Theta, pile.Ground};
        for (int c = 0; c < 7; ++c)
            heads.SetFloatValue(c, r, values[c]);
        return r + 1;
    }
    TGridTable& layout = *t.PileGroup2D;
    TGridTable& heads = *t.Pile2DXY;
    const int r = layout.RowCount();
    layout.SetRowCount(r + 1);
    heads.SetRowCount(r + 1);
    // Counts rows, not piles: two rows with a Count of 3 give 2 here.
    fModel->NPILESG = r + 1;
    layout.SetIntValue(0, r, pile.HeadZZ);
    layout.SetIntValue(1, r, pile.Count);
    layout.SetIntValue(2, r, 1);
    layout.SetFloatValue(5, r, pile.SpringZZ);
    const double values[] = {pile.X, pile.Y, pile.Alpha, pile.Ground};
    for (int c = 0; c < 4; ++c)
        heads.SetFloatValue(c, r, values[c]);
    return r + 1;
}

int TEngineTestModel::AddCase(const std::string& name, int printCode) {
    TGridTable& cases = *MainTables().LoadCases;
    const int r = cases.RowCount();
    cases.SetRowCount(r + 1);
    fModel->NLCASES = r + 1;
    cases.SetStringValue(CaseCol::Name, r, name);
    cases.SetIntValue(CaseCol::Cyclic, r, 1);
    // 0 means the case is analysed; a test switches it off by setting 1.
    cases.SetIntValue(CaseCol::RunAnalysis, r, 0);
    cases.SetIntValue(CaseCol::PrintingCode, r, printCode);
    cases.SetIntValue(CaseCol::ConcLoadNumber, r, 0);
    return r + 1;
}

void TEngineTestModel::AddLoad(int loadCase, const TVector6& load, const TPoint& at) {
    TGridTable& cases = *MainTables().LoadCases;
    const int r = loadCase - 1;
    // The stored count is also the next free row, so each call adds a load to the case: the first
    // goes to row 0, the second to row 1.
    const int n = cases.GetIntValue(CaseCol::ConcLoadNumber, r);
    TGridTable& loads = Nested(cases, CaseCol::ConcLoads, r);
    loads.SetRowCount(n + 1);
    for (int k = 0; k < 6; ++k)
        loads.SetFloatValue(k, n, load[kStored[k]]);
    for (int k = 0; k < 3; ++k)
        loads.SetFloatValue(6 + k, n, at[k]);
    cases.SetIntValue(CaseCol::ConcLoadNumber, r, n + 1);
}

// Each component is either a displacement, flag 0, or a load, flag 1. The flags fill columns 0 to
// 5, the values columns 6 to 17 in pairs, and the point columns 18 to 20.
void TEngineTestModel::SetRecord(int loadCase, const std::array<bool, 6>& displacement,
                                 const TVector6& values, const TPoint& at) {
    TGridTable& cases = *MainTables().LoadCases;
    const int r = loadCase - 1;
    cases.SetIntValue(CaseCol::SpecifiedDisp, r, 1);
    TGridTable& record = Nested(cases, CaseCol::DispLoads, r);
    record.SetRowCount(1);
    for (int k = 0; k < 6; ++k) {
        const int c = kStored[k];
        record.SetIntValue(k, 0, displacement[c] ? 0 : 1);
        // The displacement takes the first column of its pair and the load the second. For RZ, k
        // is 2, so a displacement goes to column 10 and a load to column 11.
        record.SetFloatValue(6 + 2 * k + (displacement[c] ? 0 : 1), 0, values[c]);
    }
    for (int k = 0; k < 3; ++k)
        record.SetFloatValue(18 + k, 0, at[k]);
}

void TEngineTestModel::SetCaseInt(int loadCase, int column, int value) {
    MainTables().LoadCases->SetIntValue(column, loadCase - 1, value);
}

void TEngineTestModel::SetCaseFloat(int loadCase, int column, double value) {
    MainTables().LoadCases->SetFloatValue(column, loadCase - 1, value);
}

// The factors replace those of an earlier call, and the count in the case row is kept equal to the
// rows of the nested table.
void TEngineTestModel::SetPushOver(int loadCase, const std::vector<double>& factors) {
    TGridTable& cases = *MainTables().LoadCases;
    const int r = loadCase - 1;
    cases.SetIntValue(CaseCol::PushOverKode, r, 1);
    cases.SetIntValue(CaseCol::PushOverNumber, r, static_cast<int>(factors.size()));
    TGridTable& table = Nested(cases, CaseCol::PushOverFactors, r);
    table.SetRowCount(static_cast<int>(factors.size()));
    for (size_t k = 0; k < factors.size(); ++k)
        table.SetFloatValue(0, static_cast<int>(k), factors[k]);
}

int TEngineTestModel::AddComb(const std::vector<std::pair<int, double>>& entries, int printCode) {
    TGridTable& combs = *MainTables().LoadComb;
    const int r = combs.RowCount();
    combs.SetRowCount(r + 1);
    fModel->NLCOMBS = r + 1;
    combs.SetIntValue(CombCol::Cyclic, r, 1);
    combs.SetIntValue(CombCol::RunAnalysis, r, 0);
    combs.SetIntValue(CombCol::PrintingCode, r, printCode);
    combs.SetIntValue(CombCol::CaseNumber, r, static_cast<int>(entries.size()));
    TGridTable& list = Nested(combs, CombCol::Cases, r);
    list.SetRowCount(static_cast<int>(entries.size()));
    for (size_t k = 0; k < entries.size(); ++k) {
        // The case number is stored as AddCase returned it, counted from 1, with its factor beside
        // it.
        list.SetIntValue(0, static_cast<int>(k), entries[k].first);
        list.SetFloatValue(1, static_cast<int>(k), entries[k].second);
    }
    return r + 1;
}

TAnalysisModel TEngineTestModel::Analysis() const {
    return ReadAnalysisModel(*fModel, MainTables());
}

void TEngineTestModel::Save(const std::string& path) {
    // The name is set before GetFilenames, which takes no path of its own.
    fModel->FileName = path;
    fModel->GetFilenames();
    fModel->Save();
}

// Analysis is built on the members Model and Control, not on the argument, so both must be
// declared before it in the class. The run takes place here, and results can be read as soon as
// the object exists.
TTestRun::TTestRun(const TAnalysisModel& analysis)
    : Model(analysis), Control("", ""), Analysis(Model, Control) {
    Analysis.Run();
}

// The names come from the model, so Save has to set its file name first. The control file is
// written without a stop request; a test that wants one writes it after this call.
TEngineFileNames PrepareEngineRun(const TGroupData& model, const std::filesystem::path& folder) {
    TEngineFileNames names = EngineFileNamesOf(model);
    WriteEngineNamesFile((folder / EngineNamesFileName).string(), names);
    WriteEngineControl(names.Companion('y'), false);
    return names;
}

std::int32_t CallEngineLibrary(const std::string& library, const std::filesystem::path& folder,
                               std::int32_t kodein) {
    TDynamicLibrary engine(library);
    // The library is opened before the folder changes, so a relative library path still refers to
    // the caller's folder.
    engine.Open();
    auto* entry = engine.FindFunction<TEngineEntryPoint>(EngineEntryPointName);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The engine looks for its names file in the current folder. That folder belongs to the whole
    // process, so other threads need full paths until it is set back after the call.
    std::filesystem::current_path(folder);
    const std::int32_t result = entry(kodein, 0);
    std::filesystem::current_path(previous);
    return result;
}

// Piles stand 4 apart along Y from 0, so three of them are at 0, 4 and 8. No load case is added;
// the test does that itself.
void TEngineTestModel::FillPileRow(int piles, int increments) {
    SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    SetProperty(60.0, increments);
    SetSoil(100.0, 100.0);
    for (int p = 0; p < piles; ++p) {
        TPile pile;
        pile.Y = 4.0 * p;
        AddPile(pile);
    }
}

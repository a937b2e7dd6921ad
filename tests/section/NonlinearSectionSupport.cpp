/*
 * Builds a model with one nonlinear section for a test and hands it to an engine. The setters
 * write into a record table nested in the single row of the Sections table, and Load has a new
 * engine read that row, so they must run before Load for the engine to see their values. TearDown
 * drops the engine and the model and empties the program folder, so that the next test starts from
 * its own.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "platform/ProgramFolder.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <filesystem>

void TNonlinearSectionTest::SetUp() {
    GroupData = TGroupData::Create();
    Sections().SetRowCount(1);
    Sections().SetIntValue(SectionColumn::Nonlinear, 0, 1);
    SetProgramFolder(BuildProgramFolder());
}

void TNonlinearSectionTest::TearDown() {
    Engine.reset();
    GroupData.reset();
    SetProgramFolder("");
}

TGridTable& TNonlinearSectionTest::Sections() {
    return *MainTables().Sections;
}

TGridTable& TNonlinearSectionTest::Record() {
    return *Sections().GetDataValue(SectionColumn::Record, 0);
}

namespace {

// The count column and the table's row count come from the same list, so they cannot disagree. X
// is stored under YCoord and Y under ZCoord: a bar {1, -7, 12} gets area 1, YCoord -7 and ZCoord
// 12.
void FillBars(TGridTable& record, int countColumn, int tableColumn,
              const std::vector<TNonlinearSectionTest::TBar>& bars) {
    record.SetIntValue(countColumn, 0, int(bars.size()));
    TGridTable& table = *record.GetDataValue(tableColumn, 0);
    table.SetRowCount(int(bars.size()));
    for (int i = 0; i < int(bars.size()); ++i) {
        table.SetFloatValue(BarCol::Area, i, bars[i].Area);
        table.SetFloatValue(BarCol::YCoord, i, bars[i].X);
        table.SetFloatValue(BarCol::ZCoord, i, bars[i].Y);
    }
}

} // namespace

void TNonlinearSectionTest::SetBars(const std::vector<TBar>& bars) {
    FillBars(Record(), NLCol::nreinf, NLCol::CoordsReinf, bars);
}

void TNonlinearSectionTest::SetStrands(const std::vector<TBar>& strands) {
    FillBars(Record(), NLCol::nstrand, NLCol::CoordsStrand, strands);
}

void TNonlinearSectionTest::SetThrusts(const std::vector<double>& thrusts) {
    SetI(NLCol::nthrust, int(thrusts.size()));
    TGridTable& table = *Record().GetDataValue(NLCol::Thrusts, 0);
    table.SetRowCount(int(thrusts.size()));
    for (int t = 0; t < int(thrusts.size()); ++t)
        table.SetFloatValue(0, t, thrusts[t]);
}

void TNonlinearSectionTest::Rectangle(double b, double h, double barArea, double cover) {
    SetI(NLCol::isection, nkRectangularConcrete);
    SetF(NLCol::Width, b);
    SetF(NLCol::Height, h);
    SetF(NLCol::coverreinf, cover);
    // For b 20, h 30 and cover 3 the bars sit at x = -7 and 7, y = -12 and 12. An area of 0 still
    // writes an empty list, which clears the bars of an earlier call.
    const double x = b / 2 - cover;
    const double y = h / 2 - cover;
    if (barArea > 0)
        SetBars({{barArea, -x, -y}, {barArea, x, -y}, {barArea, -x, y}, {barArea, x, y}});
    else
        SetBars({});
}

TMCEng& TNonlinearSectionTest::LoadRectangle(double b, double h) {
    Rectangle(b, h);
    TMCEng& e = Load();
    // Set after Load, which replaces the engine and any value set on it before.
    e.mypkode = 2;
    return e;
}

void TNonlinearSectionTest::Pipe(double D, double t) {
    SetI(NLCol::isection, nkSteelPipe);
    SetF(NLCol::DiameterSteel, D);
    SetF(NLCol::ThicknessSteel, t);
}

TMCEng& TNonlinearSectionTest::Load(int kodeunits) {
    // This destroys the previous engine, so a reference from an earlier Load must not be used any
    // more.
    Engine = std::make_unique<TMCEng>();
    Engine->kodeunits = kodeunits;
    // Section numbers count from 1 and table rows from 0: section 1 is row 0.
    Engine->sectionnumber = 1;
    Loaded = Engine->GetSectionValues(1);
    return *Engine;
}

std::string BuildProgramFolder() {
    return std::filesystem::path(TORVI_STEEL_SHAPES_FILE).parent_path().string();
}

std::string W1ShapeRecordText() {
    // Each SI value stands 42 fields after its US value: area 10 in field 5, 6450 in field 47.
    return ShapeRecordText("W", {{1, "W1"},
                                 {5, "10"},
                                 {6, "12"},
                                 {11, "6"},
                                 {16, "0.3"},
                                 {19, "0.5"},
                                 {38, "300"},
                                 {42, "20"},
                                 {47, "6450"},
                                 {48, "305"},
                                 {53, "152"},
                                 {58, "7.6"},
                                 {61, "12.7"},
                                 {80, "125"},
                                 {84, "8.3"}});
}

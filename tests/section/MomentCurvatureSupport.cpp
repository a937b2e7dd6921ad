/*
 * Runs the moment-curvature engine on section 1 and gives tests its two kinds of outcome: report
 * files in the temporary folder and curves nested in the shared result tables, which SetUp leaves
 * empty until Compute has run.
 */
#include "MomentCurvatureSupport.h"

#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

void TMomentCurvatureTest::SetUp() {
    TNonlinearSectionTest::SetUp();
    TMainTables& t = MainTables();
    // The tables are reached through MainTables() rather than owned by the fixture, so rows of an
    // earlier test could remain without this.
    for (TGridTable* table : {t.NonLinearEI2, t.NonLinearEI3, t.NonLinearEI2_EP, t.NonLinearEI3_EP})
        table->SetRowCount(0);
}

void TMomentCurvatureTest::Axes(bool z, bool y) {
    SetI(NLCol::mzkode, z ? 1 : 0);
    SetI(NLCol::mykode, y ? 1 : 0);
}

int TMomentCurvatureTest::Compute(int kodeunits) {
    Engine = std::make_unique<TMCEng>();
    Engine->kodeunits = kodeunits;
    Engine->sectionnumber = 1;
    Engine->sectionname = "Pier";
    return Engine->ComputeMomentCurvature(true, 0, 0, Folder.File("Pier"));
}

std::string TMomentCurvatureTest::ReportPath(const std::string& extension) const {
    return Folder.File("Pier" + extension);
}

std::vector<std::string> TMomentCurvatureTest::Report(const std::string& extension) const {
    return SplitLines(ReadTextFile(ReportPath(extension)));
}

TGridTable& TMomentCurvatureTest::OneSided(int axis) {
    // The column selects the axis, and row 0 belongs to section 1, the number Compute gives the
    // engine.
    return *MainTables().NonLinearEI2->GetDataValue(axis, 0);
}

TGridTable& TMomentCurvatureTest::TwoSided(int axis) {
    return *MainTables().NonLinearEI3->GetDataValue(axis, 0);
}

TGridTable& TMomentCurvatureTest::OneSidedEP(int axis) {
    return *MainTables().NonLinearEI2_EP->GetDataValue(axis, 0);
}

TGridTable& TMomentCurvatureTest::TwoSidedEP(int axis) {
    return *MainTables().NonLinearEI3_EP->GetDataValue(axis, 0);
}

TGridTable& TMomentCurvatureTest::Curve(TGridTable& sets, int thrust) {
    // The curve sits in the last column, whatever the table's width, so one helper serves all four
    // tables.
    return *sets.GetDataValue(sets.ColCount() - 1, thrust);
}

std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

#include "run/RunChecks.h"

#include "model/GrpData.h"
#include "model/MainServices.h"
#include "run/EngineProtocol.h"
#include "section/MCEngine.h"
#include "section/SectionColumns.h"
#include "tables/Table.h"
#include "tables/MainTables.h"

#include <filesystem>

namespace {

bool IsRow(const TGridTable& table, int pile) {
    return pile >= 1 && pile <= table.RowCount();
}

// 1 when any selected pile's value differs from the first selected pile's.
template <class TValue>
int AnyDiffers(const TGridTable& table, std::span<const int> selected, TValue value) {
    if (selected.empty() || !IsRow(table, selected.front()))
        return 0;
    const auto first = value(table, selected.front() - 1);
    for (const int pile : selected.subspan(1))
        if (IsRow(table, pile) && value(table, pile - 1) != first)
            return 1;
    return 0;
}

const TGridTable& LayoutTable(const TMainTables& tables, bool twoD) {
    return twoD ? *tables.PileGroup2D : *tables.PileGroup3D;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::absolute(a).lexically_normal() ==
           std::filesystem::absolute(b).lexically_normal();
}

} // namespace

bool AnyNonlinearSections(const TMainTables& tables) {
    const TGridTable& sections = *tables.Sections;
    for (int row = 0; row < sections.RowCount(); ++row) {
        if (sections.GetIntValue(SectionColumn::Nonlinear, row) != 1)
            continue;
        const TGridTable* record = sections.GetDataValue(SectionColumn::Record, row);
        if (record && record->RowCount() > 0 && record->GetIntValue(0, 0) != nkUserEI)
            return true;
    }
    return false;
}

void GenerateAxialDispOption(TGroupData& model) {
    model.IGENLD = model.IGENLD == 1 ? 0 : 1;
    MainServices().SetDataChanged(true);
}

int CheckPiles1(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    return AnyDiffers(LayoutTable(tables, twoD), selected,
                      [ACol](const TGridTable& t, int r) { return t.GetIntValue(ACol, r); });
}

int CheckPiles2(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    return AnyDiffers(LayoutTable(tables, twoD), selected,
                      [ACol](const TGridTable& t, int r) { return t.GetFloatValue(ACol, r); });
}

int CheckPiles3(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    const TGridTable& coordinates = twoD ? *tables.Pile2DXY : *tables.Pile3Dxyzt;
    return AnyDiffers(coordinates, selected,
                      [ACol](const TGridTable& t, int r) { return t.GetFloatValue(ACol, r); });
}

std::string InputNameRefusal(const TGroupData& model) {
    const TEngineFileNames names = EngineFileNamesOf(model);
    for (const auto& [letter, name] : names.Companions)
        if (!name.empty() && SameFile(name, names.Input))
            return "The input file " + names.Input +
                   "\rhas the name of one of its own result files, which the analysis would "
                   "overwrite.\rPlease save the model under another name (for example with the "
                   "extension .tv12d) and run again";
    return {};
}

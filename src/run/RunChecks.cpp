/*
 * Answers what is asked of a model before a run, and switches one of its options. The checks read
 * the tables and file names and leave the model as it is; GenerateAxialDispOption alone changes it
 * and marks the data as changed. For the two checks that return text, an empty result means there
 * is no objection.
 */
#include "run/RunChecks.h"

#include "model/EngineProtocol.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/RunRefusals.h"
#include "model/SectionColumns.h"
#include "section/MCEngine.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <filesystem>

namespace {

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Recognises one file under two names, such as a link, but only when it exists. Otherwise the
    // names are compared as text, where "/m/a/../Model.txt" equals "/m/Model.txt".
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
        // A row marked nonlinear may have no record table or an empty one; the kind in its first
        // cell is read only after both are ruled out.
        const TGridTable* record = sections.GetDataValue(SectionColumn::Record, row);
        if (record && record->RowCount() > 0 && record->GetIntValue(0, 0) != nkUserEI)
            return true;
    }
    return false;
}

void GenerateAxialDispOption(TGroupData& model) {
    // Any value but 1 counts as off: 0 and 2 both become 1, and 1 becomes 0.
    model.IGENLD = model.IGENLD == 1 ? 0 : 1;
    MainServices().SetDataChanged(true);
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

std::vector<std::string> RunCheckLines(const TGroupData& model, const TMainTables& tables) {
    std::vector<std::string> lines;
    for (const TRunRefusal& refusal : RunRefusals(model, tables))
        lines.push_back(RefusalLine(refusal));
    return lines;
}

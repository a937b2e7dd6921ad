#include "run/RunMomentCurvature.h"

#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "section/MCEngine.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

bool ComputedSection(const TGridTable& sections, int row) {
    if (sections.GetIntValue(SectionColumn::Nonlinear, row) != 1)
        return false;
    const TGridTable* record = sections.GetDataValue(SectionColumn::Record, row);
    return record && record->RowCount() > 0 && record->GetIntValue(0, 0) != nkUserEI;
}

} // namespace

bool ComputeRunMomentCurvature(const TGroupData& model, const TMainTables& tables,
                               bool showerror) {
    const TGridTable& sections = *tables.Sections;
    try {
        WriteFileBytesAtomically(model.FileNameBend, "");
        for (int row = 0; row < sections.RowCount(); ++row) {
            if (!ComputedSection(sections, row))
                continue;
            // A fresh engine for every section: it keeps nothing between
            // computations.
            TMCEng engine;
            engine.kodeunits = model.SIUnits() ? 2 : 1;
            engine.sectionnumber = row + 1;
            engine.sectionname = sections.GetStringValue(SectionColumn::Name, row);
            if (engine.ComputeMomentCurvature(showerror, row, 1, model.FileNameBend) == 0)
                return false;
        }
    } catch (const EFileError& error) {
        if (showerror)
            ShowError(std::string(error.what()) + "\rPlease check and try again");
        return false;
    }
    return true;
}

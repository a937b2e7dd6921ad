#include "run/RunMomentCurvature.h"

#include "model/GrpData.h"
#include "model/ReportFolder.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ParallelFor.h"
#include "platform/TextFile.h"
#include "section/MCEngine.h"
#include "section/SectionColumns.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <memory>
#include <vector>

namespace {

bool ComputedSection(const TGridTable& sections, int row) {
    if (sections.GetIntValue(SectionColumn::Nonlinear, row) != 1)
        return false;
    const TGridTable* record = sections.GetDataValue(SectionColumn::Record, row);
    return record && record->RowCount() > 0 && record->GetIntValue(0, 0) != nkUserEI;
}

} // namespace

bool ComputeRunMomentCurvature(const TGroupData& model, const TMainTables& tables, bool showerror,
                               int workers) {
    const TGridTable& sections = *tables.Sections;
    try {
        const std::string report = ModelReportPath(&model, model.FileNameBend);
        // A fresh engine for every section: it keeps nothing between
        // computations.
        std::vector<std::unique_ptr<TMCEng>> engines;
        for (int row = 0; row < sections.RowCount(); ++row) {
            if (!ComputedSection(sections, row))
                continue;
            auto engine = std::make_unique<TMCEng>();
            engine->kodeunits = model.SIUnits() ? 2 : 1;
            engine->sectionnumber = row + 1;
            engine->sectionname = sections.GetStringValue(SectionColumn::Name, row);
            if (!engine->PrepareComputation(report))
                return false;
            engines.push_back(std::move(engine));
        }
        // Each section is stored, and its reports written, as soon as it and
        // the sections before it are computed, while the others compute.
        TAtomicFileWriter file(report);
        std::vector<TMCSectionCurves> curves(engines.size());
        std::vector<int> results(engines.size(), 1);
        ParallelFor(
            static_cast<int>(engines.size()),
            [&](int i) { curves[i] = engines[i]->ComputeCurves(1); },
            [&](int i) {
                engines[i]->StoreCurves(curves[i]);
                for (const TMCDirectionCurves& direction : curves[i].directions)
                    file.Write(direction.reportBytes);
                results[i] = curves[i].result;
                curves[i] = {};
            },
            workers);
        file.Commit();
        if (showerror)
            for (std::size_t i = 0; i < engines.size(); ++i)
                if (results[i] != 1)
                    engines[i]->ShowErrors(results[i]);
    } catch (const EFileError& error) {
        if (showerror)
            ShowError(std::string(error.what()) + "\rPlease check and try again");
        return false;
    }
    return true;
}

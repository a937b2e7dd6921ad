#include "run/RunMomentCurvature.h"

#include "model/GrpData.h"
#include "model/ReportFolder.h"
#include "model/SectionColumns.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ParallelFor.h"
#include "platform/TextFile.h"
#include "section/MCEngine.h"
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

using TEngines = std::vector<std::unique_ptr<TMCEng>>;

// A fresh engine for every section, loaded and checked: it keeps nothing
// between computations. False, the check having said why, when a section
// fails it.
bool PrepareEngines(const TGroupData& model, const TGridTable& sections, const std::string& report,
                    TEngines& engines) {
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
    return true;
}

// One axis and direction of a section on an engine of its own, prepared for
// it, so that its thrusts and those of every other direction compute side by
// side; and the tasks, a thrust each, in the order of the sections, their
// directions and thrusts.
struct TDirectionWork {
    int Section = 0; // in the list of engines
    int kodeaxis = 0;
    bool LastOfSection = false;
    std::unique_ptr<TMCEng> Engine;
    std::vector<TMCThrustCurve> Thrusts;
};
struct TThrustTask {
    int Direction = 0;
    int t = 0; // from 1
};
struct TRunWork {
    std::vector<TDirectionWork> Directions;
    std::vector<TThrustTask> Tasks;
};

TRunWork PlanWork(const TEngines& engines) {
    TRunWork work;
    for (int section = 0; section < static_cast<int>(engines.size()); ++section) {
        const TMCEng& engine = *engines[section];
        for (const TMCEng::TDirection& d : engine.RequestedDirections()) {
            auto prepared = std::make_unique<TMCEng>(engine);
            prepared->PrepareDirection(d.mypkode);
            for (int t = 1; t <= engine.nthrust; ++t)
                work.Tasks.push_back({static_cast<int>(work.Directions.size()), t});
            work.Directions.push_back({section, d.kodeaxis, false, std::move(prepared),
                                       std::vector<TMCThrustCurve>(engine.nthrust)});
        }
        if (!work.Directions.empty() && work.Directions.back().Section == section)
            work.Directions.back().LastOfSection = true;
    }
    return work;
}

} // namespace

bool ComputeRunMomentCurvature(const TGroupData& model, const TMainTables& tables, bool showerror,
                               int workers) {
    try {
        const std::string report = ModelReportPath(&model, model.FileNameBend);
        TEngines engines;
        if (!PrepareEngines(model, *tables.Sections, report, engines))
            return false;
        TRunWork work = PlanWork(engines);
        // A section is stored, and its reports written, as soon as its last
        // thrust and every thrust before it are computed, while the others
        // compute.
        TAtomicFileWriter file(report);
        std::vector<int> results(engines.size(), 1);
        TMCSectionCurves section;
        auto done = [&](int i) {
            TDirectionWork& direction = work.Directions[work.Tasks[i].Direction];
            if (work.Tasks[i].t != direction.Engine->nthrust)
                return;
            section.directions.push_back(direction.Engine->FinishDirection(
                direction.kodeaxis, 1, std::move(direction.Thrusts)));
            direction.Engine.reset();
            if (!direction.LastOfSection)
                return;
            section.result = TMCEng::ResultOf(section.directions);
            engines[direction.Section]->StoreCurves(section);
            for (const TMCDirectionCurves& computed : section.directions)
                file.Write(computed.reportBytes);
            results[direction.Section] = section.result;
            section = {};
        };
        ParallelFor(
            static_cast<int>(work.Tasks.size()),
            [&](int i) {
                const TThrustTask& task = work.Tasks[i];
                TDirectionWork& direction = work.Directions[task.Direction];
                direction.Thrusts[task.t - 1] = direction.Engine->ComputeThrustCurve(task.t);
            },
            done, workers);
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

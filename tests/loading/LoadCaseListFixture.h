#pragma once

#include "app/ProgramSettings.h"
#include "loading/ControlOptions.h"
#include "loading/LoadCaseList.h"
#include "loading/LoadRows.h"
#include "loading/LoadingWindow.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"

#include <memory>
#include <string>

// The main window as the load-case list sees it: new cases take the program
// defaults; renumberings are counted.
class TFakeLoadingWindow : public ILoadingWindow {
public:
    void InitLoadCaseValues(int i) override {
        ::InitLoadCaseValues(*MainTables().LoadCases, i, TProgramSettings{}, false);
    }
    void EquivDistLoadCaseComb2() override { ++EquivalentLoads; }
    void CaseResultsInvalidated() override { ++Invalidated; }
    TProgramSettings& ControlDefaults() override { return Defaults; }
    TControlOptionMarks& ControlMarks() override { return Marks; }
    void SetControlOptionsAllLoads() override {
        ::SetControlOptionsAllLoads(*MainTables().LoadCases, *MainTables().LoadComb, Defaults,
                                    Marks, GroupData && GroupData->SIUnits());
        ++CopiedToAll;
    }

    int EquivalentLoads = 0;
    int Invalidated = 0;
    int CopiedToAll = 0;
    TProgramSettings Defaults;
    TControlOptionMarks Marks;
};

// A new model with n cases named "C1" ... "Cn", each with scale factor k and
// load type k - 1, every second one skipped, and one concentrated load Fx = k
// so that a test sees whole rows move.
struct TLoadCaseModel {
    TRecordingMainServices Services;
    std::unique_ptr<TGroupData> Model = TGroupData::Create();
    TGridTable& Cases = *MainTables().LoadCases;
    TGridTable& Combs = *MainTables().LoadComb;
    TFakeLoadingWindow Window;

    void MakeCases(int n) {
        Model->NLCASES = n;
        Cases.SetRowCount(n);
        for (int k = 1; k <= n; ++k) {
            Cases.SetStringValue(CaseCol::Name, k - 1, "C" + std::to_string(k));
            Cases.SetFloatValue(CaseCol::ScaleFactor, k - 1, k);
            Cases.SetIntValue(CaseCol::LoadType, k - 1, k - 1);
            Cases.SetIntValue(CaseCol::RunAnalysis, k - 1, (k + 1) % 2);
            Cases.SetIntValue(CaseCol::Status, k - 1, 1);
            Cases.SetIntValue(CaseCol::ConcLoadNumber, k - 1, 1);
            Cases.GetDataValue(CaseCol::ConcLoads, k - 1)->SetFloatValue(0, 0, k);
        }
        Services.SetDataChanged(false);
    }

    // The Fx of case k's concentrated load: the case that stands there.
    double Fx(int k) const {
        return Cases.GetDataValue(CaseCol::ConcLoads, k - 1)->GetFloatValue(0, 0);
    }
};

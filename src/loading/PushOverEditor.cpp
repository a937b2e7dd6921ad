/*
 * Holds the push-over options of one load case between Activate, which reads them from its row,
 * and Store, which writes them back. The factors live as editable texts in Factors and become
 * numbers only in Store. Without an existing row neither method touches the table.
 */
#include "loading/PushOverEditor.h"

#include "loading/CaseRowStore.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "tables/Table.h"

TPushOverEditor::TPushOverEditor(TGridTable& LoadCases) : fLoadCases(LoadCases) {}

std::string TPushOverEditor::Caption(int loadcase, const std::string& casename) {
    return "Incremental/PushOver Data for Load Case: " + std::to_string(loadcase) + " (" +
           casename + ")";
}

bool TPushOverEditor::CaseExists() const {
    return fCase >= 1 && fCase <= fLoadCases.RowCount();
}

void TPushOverEditor::Activate(int loadcase) {
    fCase = loadcase;
    if (!CaseExists())
        return;
    const int row = fCase - 1;
    const int n = fLoadCases.GetIntValue(CaseCol::PushOverNumber, row);
    fPerform = n > 0;
    // The stored count is used only from 1 to MaxPoints; otherwise the full list of zeros is set
    // up below, before any nested factor is read.
    if (n >= 1 && n <= MaxPoints) {
        Factors.ShowValues(CaseFactors(fLoadCases, row, CaseCol::PushOverFactors, n));
        for (int k = 0; k < ConstantCount; ++k)
            Constant[static_cast<size_t>(k)] =
                fLoadCases.GetIntValue(CaseCol::ConstantUx + k, row) > 0;
        return;
    }
    Factors.SetPoints(MaxPoints);
    Factors.ZeroValues();
    Constant.fill(false);
}

void TPushOverEditor::SetPerform(bool on) {
    fPerform = on;
    if (on)
        Factors.GenerateArithmetic();
    else
        ZeroValues();
}

void TPushOverEditor::ZeroValues() {
    Factors.ZeroValues();
    Constant.fill(false);
}

// Constants hidden in two dimensions are still written by Store.
bool TPushOverEditor::ConstantShown(int constant, int K2D3D) {
    return K2D3D == 3 || (constant != ConstUz && constant != ConstRotY && constant != ConstRotX);
}

void TPushOverEditor::Store() {
    if (!CaseExists())
        return;
    // Values() converts the texts and can throw, so it runs before the first write to keep the row
    // whole.
    const std::vector<double> factors = Factors.Values();
    TCaseRowStore store(fLoadCases, fCase - 1);
    // The count becomes 0 when the analysis is off, and by that Activate later finds it off.
    store.SetInt(CaseCol::PushOverNumber, fPerform ? Factors.Points() : 0);
    store.SetFactors(CaseCol::PushOverFactors, factors);
    for (int k = 0; k < ConstantCount; ++k)
        store.SetInt(CaseCol::ConstantUx + k, Constant[static_cast<size_t>(k)] ? 1 : 0);
    store.SetInt(CaseCol::PushOverKode, fPerform ? 1 : 0);
    if (store.Changed())
        MainServices().SetDataChanged(true);
}

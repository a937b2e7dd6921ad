#include "loading/ControlOptions.h"

#include "app/ProgramSettings.h"
#include "loading/LoadTableColumns.h"
#include "tables/Table.h"

std::array<TControlOption, 12> ControlOptions(const TProgramSettings& Defaults, bool SIUnits) {
    using M = TControlOptionMarks;
    const TProgramSettings& d = Defaults;
    return {{
        {CaseCol::NumProcs, CombCol::NumProcs, d.DefNumProcs, &M::DefNumProcsB},
        {CaseCol::MaxIterGroup, CombCol::MaxIterGroup, d.DefMAXFD, &M::DefMAXFDB},
        {CaseCol::MaxIterPile, CombCol::MaxIterPile, d.DefMAXIT, &M::DefMAXITB},
        {CaseCol::TolEquilibrium, CombCol::TolEquilibrium, d.DefTOLFD, &M::DefTOLFDB},
        {CaseCol::TolPileDeflection, CombCol::TolPileDeflection, SIUnits ? d.DefTOLPSI : d.DefTOLP,
         &M::DefTOLPB},
        {CaseCol::InitialStep, CombCol::InitialStep, d.DefDELTAT, &M::DefDeltaTB},
        {CaseCol::MinimumStep, CombCol::MinimumStep, d.DefDELTATMIN, &M::DefDeltaTMINB},
        {CaseCol::ConType, CombCol::ConType, d.DefConType, &M::DefConTypeB},
        {CaseCol::TolCapDeflection, CombCol::TolCapDeflection,
         SIUnits ? d.DefTOLFD1SI : d.DefTOLFD1, &M::DefTOLFD1B},
        {CaseCol::TolCapRotation, CombCol::TolCapRotation, d.DefTOLFD2, &M::DefTOLFD2B},
        {CaseCol::AxialPiles, CombCol::AxialPiles, d.DefAxialPiles, &M::DefAxialPilesB},
        {CaseCol::AdjustEI, CombCol::AdjustEI, d.DefAdjustEI, &M::DefAdjustEIB},
    }};
}

void WriteControlOption(TGridTable& Table, int Row, int Column,
                        const std::variant<int, double>& Value) {
    if (const int* integer = std::get_if<int>(&Value))
        Table.SetIntValue(Column, Row, *integer);
    else
        Table.SetFloatValue(Column, Row, std::get<double>(Value));
}

void SetControlOptionsAllLoads(TGridTable& LoadCases, TGridTable& LoadComb,
                               const TProgramSettings& Defaults, const TControlOptionMarks& Marks,
                               bool SIUnits) {
    const auto options = ControlOptions(Defaults, SIUnits);
    for (int row = 0; row < LoadCases.RowCount(); ++row)
        for (const TControlOption& option : options)
            if (Marks.*option.Mark)
                WriteControlOption(LoadCases, row, option.CaseColumn, option.Default);
    for (int row = 0; row < LoadComb.RowCount(); ++row)
        for (const TControlOption& option : options)
            if (Marks.*option.Mark)
                WriteControlOption(LoadComb, row, option.CombColumn, option.Default);
}

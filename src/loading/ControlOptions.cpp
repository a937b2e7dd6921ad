#include "loading/ControlOptions.h"

#include "model/ControlDefaults.h"
#include "model/LoadTableColumns.h"
#include "tables/Table.h"

namespace {

constexpr double kMetresPerInch = 0.0254;

// Where the program default of each option is kept; a length tolerance has
// an English and an SI default.
struct TDefaultField {
    int TControlDefaults::*Integer = nullptr;
    double TControlDefaults::*Real = nullptr;
    double TControlDefaults::*RealSI = nullptr;
};

const std::array<TDefaultField, ControlOption::Count>& DefaultFields() {
    using S = TControlDefaults;
    static const std::array<TDefaultField, ControlOption::Count> fields{{
        {&S::DefNumProcs},
        {&S::DefMAXFD},
        {&S::DefMAXIT},
        {nullptr, &S::DefTOLFD},
        {nullptr, &S::DefTOLP, &S::DefTOLPSI},
        {nullptr, &S::DefDELTAT},
        {nullptr, &S::DefDELTATMIN},
        {&S::DefConType},
        {nullptr, &S::DefTOLFD1, &S::DefTOLFD1SI},
        {nullptr, &S::DefTOLFD2},
        {&S::DefAxialPiles},
        {&S::DefAdjustEI},
    }};
    return fields;
}

} // namespace

std::array<TControlOption, ControlOption::Count> ControlOptions(const TControlDefaults& Defaults,
                                                                bool SIUnits) {
    using M = TControlOptionMarks;
    const TControlDefaults& d = Defaults;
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
                               const TControlDefaults& Defaults, const TControlOptionMarks& Marks,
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

void SetControlOptionDefault(TControlDefaults& Defaults, int Option, double Value, bool SIUnits) {
    const TDefaultField& field = DefaultFields().at(static_cast<size_t>(Option));
    if (field.Integer) {
        Defaults.*field.Integer = static_cast<int>(Value);
    } else if (!field.RealSI) {
        Defaults.*field.Real = Value;
    } else if (SIUnits) {
        Defaults.*field.RealSI = Value;
        Defaults.*field.Real = Value / kMetresPerInch;
    } else {
        Defaults.*field.Real = Value;
        Defaults.*field.RealSI = Value * kMetresPerInch;
    }
}

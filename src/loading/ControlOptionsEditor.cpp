#include "loading/ControlOptionsEditor.h"

#include "loading/LoadingWindow.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/Table.h"

#include <cmath>
#include <variant>

namespace {

constexpr double kSmallestTolerance = 1e-08;
constexpr double kLargestTolerance = 10.0;
constexpr double kSmallestStep = 0.01;
constexpr double kLargestStep = 1.0;
// The integer options: the ranges of their table columns.
constexpr double kMaxProcessors = 100;
constexpr double kMinIterations = 2;
constexpr double kMaxIterations = 10000;

bool IsCheck(int option) {
    return ControlOptionFields().at(static_cast<size_t>(option)).Entry == TOptionEntry::Check;
}

double AsNumber(const std::variant<int, double>& value) {
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

std::string DefaultText(const std::variant<int, double>& value) {
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    return FloatToTextGeneral(std::get<double>(value), 15, UserNumberFormat().DecimalSeparator);
}

} // namespace

const std::array<TControlOptionField, ControlOption::Count>& ControlOptionFields() {
    using E = TOptionEntry;
    static const std::array<TControlOptionField, ControlOption::Count> fields{{
        {"deNumProcs", "Number of Processors", E::Number, 0, kMaxProcessors, 0, false,
         "CheckBox11"},
        {"deMaxFD", "Maximum Iterations on Pile Group", E::Integer, kMinIterations, kMaxIterations,
         100, false, "CheckBox3"},
        {"deMaxIT", "Maximum Iterations on Individual Pile", E::Integer, kMinIterations,
         kMaxIterations, 100, false, "CheckBox4"},
        {"deTOLFD", "- Primary relative criteria (DU/U)", E::Number, kSmallestTolerance,
         kLargestTolerance, 0.0001, false, "CheckBox5"},
        {"deTOLP", "Tolerance of Pile Deflection", E::Number, kSmallestTolerance, kLargestTolerance,
         0.0001, true, "CheckBox8"},
        {"deDeltaT", "Initial Step Increment", E::Number, kSmallestStep, kLargestStep, 1.0, false,
         "CheckBox9"},
        {"deMinDeltaT", "Minimun Step Increment", E::Number, kSmallestStep, kLargestStep, 1.0,
         false, "CheckBox10"},
        {"CheckBox1", "- Alternative absolute criteria", E::Check, 0, 1, 0, false, "CheckBox13"},
        {"deTOLFD1", "Tolerance of Cap Deflection ", E::Number, kSmallestTolerance,
         kLargestTolerance, 0.0001, true, "CheckBox6"},
        {"DeTOLFD2", "Tolerance of Cap Rotation (rad)", E::Number, kSmallestTolerance,
         kLargestTolerance, 1e-06, false, "CheckBox7"},
        {"CheckBox2", "Include Axial Load Variation Along Piles", E::Check, 0, 1, 0, false,
         "CheckBox12"},
        {"CheckBox15", "Use EI from Previous Iteration (Nonlinear EI)", E::Check, 0, 1, 0, false,
         "CheckBox14"},
    }};
    return fields;
}

TControlOptionsEditor::TControlOptionsEditor(TGridTable& LoadCases, TGridTable& LoadComb,
                                             ILoadingWindow& Window,
                                             const TControlOptionsMode& Mode)
    : fLoadCases(LoadCases), fLoadComb(LoadComb), fWindow(Window), fMode(Mode) {
    for (int option = 0; option < ControlOption::Count; ++option)
        fValues[option] = ControlOptionFields()[option].Initial;
    fMarks.fill(true);
}

TGridTable* TControlOptionsEditor::Target(int& row, bool& combination) const {
    if (fMode.defvalues)
        return nullptr;
    combination = fMode.loadcase < 1;
    TGridTable& table = combination ? fLoadComb : fLoadCases;
    row = (combination ? fMode.loadcomb : fMode.loadcase) - 1;
    return row >= 0 && row < table.RowCount() ? &table : nullptr;
}

void TControlOptionsEditor::Activate(bool SIUnits) {
    fSIUnits = SIUnits;
    const auto options = ControlOptions(fWindow.ControlDefaults(), SIUnits);
    int row = 0;
    bool combination = false;
    const TGridTable* table = Target(row, combination);
    if (!fMode.defvalues && !table)
        return;
    for (int option = 0; option < ControlOption::Count; ++option) {
        const TControlOption& o = options[option];
        double value = AsNumber(o.Default);
        if (table) {
            const int column = combination ? o.CombColumn : o.CaseColumn;
            value = std::holds_alternative<int>(o.Default) ? table->GetIntValue(column, row)
                                                           : table->GetFloatValue(column, row);
        }
        fValues[option] = IsCheck(option) ? (value == 1.0 ? 1.0 : 0.0) : value;
    }
}

void TControlOptionsEditor::Commit() {
    if (fMode.defvalues) {
        for (int option = 0; option < ControlOption::Count; ++option)
            SetControlOptionDefault(fWindow.ControlDefaults(), option, fValues[option], fSIUnits);
        return;
    }
    int row = 0;
    bool combination = false;
    TGridTable* table = Target(row, combination);
    if (!table)
        return;
    bool changed = false;
    const auto options = ControlOptions(fWindow.ControlDefaults(), fSIUnits);
    for (int option = 0; option < ControlOption::Count; ++option) {
        const TControlOption& o = options[option];
        const int column = combination ? o.CombColumn : o.CaseColumn;
        if (std::holds_alternative<int>(o.Default)) {
            const int value = static_cast<int>(std::trunc(fValues[option]));
            changed = changed || table->GetIntValue(column, row) != value;
            table->SetIntValue(column, row, value);
        } else {
            changed = changed || table->GetFloatValue(column, row) != fValues[option];
            table->SetFloatValue(column, row, fValues[option]);
        }
    }
    if (changed)
        MainServices().SetDataChanged(true);
}

std::string TControlOptionsEditor::Caption() const {
    if (fMode.defvalues)
        return "Default Control Options";
    if (fMode.loadcase >= 1)
        return "Control Options for Load Case: " + std::to_string(fMode.loadcase) + " (" +
               fMode.casename + ")";
    return "Control Options for Load Comb.: " + std::to_string(fMode.loadcomb) + " (" +
           fMode.combname + ")";
}

std::string TControlOptionsEditor::ToolTip(int option) const {
    if (fMode.defvalues)
        return {};
    const TControlOption o =
        ControlOptions(fWindow.ControlDefaults(), fSIUnits).at(static_cast<size_t>(option));
    if (IsCheck(option))
        return AsNumber(o.Default) == 1.0 ? "Default: yes" : "Default: no";
    return "Default:" + DefaultText(o.Default);
}

std::string TControlOptionsEditor::ProcessorsLabel(unsigned processors) {
    return "Number of Processors (nmax," + std::to_string(processors) + ")";
}

void TControlOptionsEditor::StoreMarkedDefaults() {
    for (int option = 0; option < ControlOption::Count; ++option)
        if (fMarks[option])
            SetControlOptionDefault(fWindow.ControlDefaults(), option, fValues[option], fSIUnits);
}

void TControlOptionsEditor::SetMarkedAsDefaults() {
    if (fMode.defvalues)
        return;
    Commit();
    StoreMarkedDefaults();
    ShowInformation("Marked Values were set as default values.\r");
}

void TControlOptionsEditor::CopyMarkedToAll() {
    const auto options = ControlOptions(fWindow.ControlDefaults(), fSIUnits);
    TControlOptionMarks& marks = fWindow.ControlMarks();
    for (int option = 0; option < ControlOption::Count; ++option)
        marks.*options[option].Mark = fMarks[option];
    StoreMarkedDefaults();
    fWindow.SetControlOptionsAllLoads();
    MainServices().SetDataChanged(true);
    ShowInformation("Marked Values were copied.\r");
}

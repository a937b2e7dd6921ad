/*
 * Registers, by name, the factories that build the loading dialogs, and wraps each new dialog in a
 * window object whose fields an opener sets and reads as text names with variant values. For the
 * two mode-based dialogs a field name is looked up in a table of member pointers, so a written
 * value lands directly in the dialog's own mode record and no second copy has to be kept in step.
 * The factories hold the main window by raw pointer but look up the model anew when they run.
 */
#include "loading/ui/LoadingDialogs.h"

#include "loading/ui/CaseOptionDialogs.h"
#include "loading/ui/CombLoadDialog.h"
#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/LoadCasesDialog.h"
#include "loading/ui/LoadDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loads/ui/PlateLoadsDialog.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"

#include <map>
#include <variant>

namespace {

// Serves both an unknown name and a value of the wrong type. Because it is marked noreturn, the
// value-returning Field() below can end in this call without a return statement.
[[noreturn]] void NoSuchField(const std::string& dialog, const std::string& name) {
    throw EAssertionFailed(dialog + " has no field " + name + " of that kind");
}

class TLoadCasesWindow : public TQtDialogWindow {
public:
    using TQtDialogWindow::TQtDialogWindow;
    void SetField(const std::string& name, const TDialogValue&) override {
        NoSuchField("TdlgLoadCases", name);
    }
    TDialogValue Field(const std::string& name) const override {
        NoSuchField("TdlgLoadCases", name);
    }
};

// A dialog whose public fields are the members of its opener's mode record
// (TDialog::Mode()), by name.
template <class TDialog, class TMode> class TModeWindow : public TQtDialogWindow {
public:
    using TField = std::variant<int TMode::*, bool TMode::*, std::string TMode::*>;
    using TFields = std::map<std::string, TField>;

    // The table is kept by reference, so it must outlive the window; the static tables below do.
    TModeWindow(TDialog* dialog, const char* name, const TFields& fields)
        : TQtDialogWindow(dialog), fName(name), fFields(fields) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        // The visitor is instantiated once for each member type a field may have. T is that type
        // with the reference stripped, since applying a member pointer to a temporary gives an
        // rvalue reference.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(TMode{}.*member)>;
                // The types must match exactly, with no conversion: the int 1 written to the bool
                // field defvalues throws and leaves the record unchanged.
                const T* typed = std::get_if<T>(&value);
                if (!typed)
                    NoSuchField(fName, name);
                Mode().*member = *typed;
            },
            Member(name));
    }
    TDialogValue Field(const std::string& name) const override {
        return std::visit([&](auto member) { return TDialogValue(Mode().*member); }, Member(name));
    }

private:
    // The downcast is unchecked and relies on the constructor accepting only a TDialog. The result
    // is a mutable reference even from a const window, because the record belongs to the dialog.
    TMode& Mode() const {
        auto* dialog = static_cast<TDialog*>(Dialog());
        if (!dialog)
            throw EAssertionFailed("The " + fName + " dialog no longer exists");
        return dialog->Mode();
    }
    const TField& Member(const std::string& name) const {
        const auto found = fFields.find(name);
        if (found == fFields.end())
            NoSuchField(fName, name);
        return found->second;
    }

    std::string fName;
    const TFields& fFields;
};

using TOutputVariablesWindow = TModeWindow<TDlgOutputVariables, TOutputVarMode>;
using TOptionsWindow = TModeWindow<TDlgOptions, TControlOptionsMode>;

// Built on the first call and kept until the program ends, so the windows may refer to it.
const TOutputVariablesWindow::TFields& OutputVariablesFields() {
    using M = TOutputVarMode;
    static const TOutputVariablesWindow::TFields fields{
        {"loadcase", &M::loadcase}, {"loadcomb", &M::loadcomb},   {"casename", &M::casename},
        {"combname", &M::combname}, {"defvalues", &M::defvalues}, {"envelopes", &M::envelopes},
    };
    return fields;
}

const TOptionsWindow::TFields& OptionsFields() {
    using M = TControlOptionsMode;
    static const TOptionsWindow::TFields fields{
        {"loadcase", &M::loadcase}, {"loadcomb", &M::loadcomb},   {"casename", &M::casename},
        {"combname", &M::combname}, {"defvalues", &M::defvalues},
    };
    return fields;
}

} // namespace

// The window is captured as a raw pointer, so it must stay alive until a call with nullptr
// replaces the factories.
void InstallLoadingDialogs(ILoadingWindow* window) {
    InstallCaseOptionDialogs(window != nullptr);
    InstallPlateLoadsDialog(window != nullptr);
    // Returns before the factories below are registered, since they dereference the window.
    if (!window) {
        for (const char* name : {"TdlgLoadCases", "TDlgOutputVariables", "TDlgOptions"})
            RegisterDialogFactory(name, {});
        return;
    }
    RegisterDialogFactory("TdlgLoadCases", [window]() -> std::unique_ptr<IDialogWindow> {
        // Tested at each opening, because a model may come or go after the registration.
        if (!GroupData)
            return nullptr;
        auto* dialog = new TdlgLoadCases(MainTables(), *GroupData, *window, DialogParent());
        // Runs after this factory has returned, hence the captures by value. The model is read
        // again at that time instead of being captured here.
        dialog->SetCaseEditor([dialog, window](int casenumber, const std::string& casename) {
            if (GroupData)
                EditLoadCase(dialog, MainTables(), *GroupData, *window, casenumber, casename);
        });
        dialog->SetCombinationsEditor([dialog, window] {
            if (GroupData)
                EditLoadCombinations(dialog, MainTables(), *GroupData, *window);
        });
        return std::make_unique<TLoadCasesWindow>(dialog);
    });
    RegisterDialogFactory("TDlgOutputVariables", []() -> std::unique_ptr<IDialogWindow> {
        if (!GroupData)
            return nullptr;
        // The mode starts with its default values; the opener fills it through the window's fields
        // before the dialog shows.
        return std::make_unique<TOutputVariablesWindow>(
            new TDlgOutputVariables(MainTables(), {}, DialogParent()), "TDlgOutputVariables",
            OutputVariablesFields());
    });
    RegisterDialogFactory("TDlgOptions", [window]() -> std::unique_ptr<IDialogWindow> {
        if (!GroupData)
            return nullptr;
        TMainTables& tables = MainTables();
        return std::make_unique<TOptionsWindow>(
            new TDlgOptions(*tables.LoadCases, *tables.LoadComb, *window, {}, DialogParent()),
            "TDlgOptions", OptionsFields());
    });
}

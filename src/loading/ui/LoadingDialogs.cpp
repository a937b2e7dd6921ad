#include "loading/ui/LoadingDialogs.h"

#include "loading/ui/LoadCasesDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"

#include <map>
#include <variant>

namespace {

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

using TModeField = std::variant<int TOutputVarMode::*, bool TOutputVarMode::*,
                                std::string TOutputVarMode::*>;

const std::map<std::string, TModeField>& ModeFields() {
    static const std::map<std::string, TModeField> fields{
        {"loadcase", &TOutputVarMode::loadcase}, {"loadcomb", &TOutputVarMode::loadcomb},
        {"casename", &TOutputVarMode::casename}, {"combname", &TOutputVarMode::combname},
        {"defvalues", &TOutputVarMode::defvalues}, {"envelopes", &TOutputVarMode::envelopes},
    };
    return fields;
}

class TOutputVariablesWindow : public TQtDialogWindow {
public:
    using TQtDialogWindow::TQtDialogWindow;

    void SetField(const std::string& name, const TDialogValue& value) override {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(TOutputVarMode{}.*member)>;
                const T* typed = std::get_if<T>(&value);
                if (!typed)
                    NoSuchField("TDlgOutputVariables", name);
                Mode().*member = *typed;
            },
            Member(name));
    }
    TDialogValue Field(const std::string& name) const override {
        return std::visit([&](auto member) { return TDialogValue(Mode().*member); },
                          Member(name));
    }

private:
    TOutputVarMode& Mode() const {
        auto* dialog = static_cast<TDlgOutputVariables*>(Dialog());
        if (!dialog)
            throw EAssertionFailed("The TDlgOutputVariables dialog no longer exists");
        return dialog->Mode();
    }
    static const TModeField& Member(const std::string& name) {
        const auto found = ModeFields().find(name);
        if (found == ModeFields().end())
            NoSuchField("TDlgOutputVariables", name);
        return found->second;
    }
};

} // namespace

void InstallLoadingDialogs(ILoadingWindow* window) {
    if (!window) {
        RegisterDialogFactory("TdlgLoadCases", {});
        RegisterDialogFactory("TDlgOutputVariables", {});
        return;
    }
    RegisterDialogFactory("TdlgLoadCases", [window]() -> std::unique_ptr<IDialogWindow> {
        if (!GroupData)
            return nullptr;
        return std::make_unique<TLoadCasesWindow>(
            new TdlgLoadCases(MainTables(), *GroupData, *window, DialogParent()));
    });
    RegisterDialogFactory("TDlgOutputVariables", []() -> std::unique_ptr<IDialogWindow> {
        if (!GroupData)
            return nullptr;
        return std::make_unique<TOutputVariablesWindow>(
            new TDlgOutputVariables(MainTables(), {}, DialogParent()));
    });
}

/*
 * Gives commands that know the window only by name access to one long-lived diagram window. The
 * registered factory makes that window at the first opening and wraps it in a new TPlotMCWindow at
 * each one. The wrapper turns a field name into a member of the window's TMCDiagrams through the
 * table in Fields(), so all openers read and write the same values. InstallPlotMCDlg(true) has to
 * run before the factory can be found.
 */
#include "section/ui/SectionDiagramDialog.h"

#include "model/DialogFactories.h"
#include "model/ui/KeptDialogWindow.h"
#include "model/ui/QtDialogWindow.h"
#include "section/ui/DlgPlotMC.h"

#include <QPointer>
#include <map>
#include <variant>

namespace {

const char* const kName = "TPlotMCDlg";

// The QPointer turns null when the window is destroyed, whoever does it, so the factory then makes
// a new window instead of wrapping a dangling pointer.
QPointer<TPlotMCDlg>& Window() {
    static QPointer<TPlotMCDlg> window;
    return window;
}

using TField = std::variant<bool TMCDiagrams::*, int TMCDiagrams::*, std::string TMCDiagrams::*>;

const std::map<std::string, TField>& Fields() {
    static const std::map<std::string, TField> fields{
        {"plotgener", &TMCDiagrams::plotgener},
        {"plotStressStrain", &TMCDiagrams::plotStressStrain},
        {"more255", &TMCDiagrams::more255},
        {"typestress", &TMCDiagrams::typestress},
        {"kodeunits", &TMCDiagrams::kodeunits},
        {"mzkode", &TMCDiagrams::mzkode},
        {"mykode", &TMCDiagrams::mykode},
        {"mzkodes", &TMCDiagrams::mzkodes},
        {"mykodes", &TMCDiagrams::mykodes},
        {"isection", &TMCDiagrams::isection},
        {"kaxis", &TMCDiagrams::kaxis},
        {"krange", &TMCDiagrams::krange},
        {"filename", &TMCDiagrams::filename},
    };
    return fields;
}

// The commands' hold on the one window; the window outlives it.
class TPlotMCWindow : public TKeptDialogWindow {
public:
    explicit TPlotMCWindow(TPlotMCDlg* window) : TKeptDialogWindow(window, kName) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(TMCDiagrams{}.*member)>;
                // The value must hold exactly the member's type, with no conversion: an int given
                // for the bool plotgener yields null here and goes to NoSuchField, as an unknown
                // name does.
                const T* typed = std::get_if<T>(&value);
                if (!typed)
                    NoSuchField(name);
                Data().*member = *typed;
            },
            Member(name));
    }
    TDialogValue Field(const std::string& name) const override {
        return std::visit([&](auto member) { return TDialogValue(Data().*member); }, Member(name));
    }

private:
    TMCDiagrams& Data() const { return static_cast<TPlotMCDlg&>(Dialog()).Diagrams(); }
    const TField& Member(const std::string& name) const {
        const auto found = Fields().find(name);
        if (found == Fields().end())
            NoSuchField(name);
        return found->second;
    }
};

} // namespace

void InstallPlotMCDlg(bool install) {
    if (!install) {
        RegisterDialogFactory(kName, {});
        // Deleting null does nothing, so this also works before the first opening or when called
        // twice.
        delete Window().data();
        return;
    }
    RegisterDialogFactory(kName, []() -> std::unique_ptr<IDialogWindow> {
        if (!Window())
            Window() = new TPlotMCDlg(DialogParent());
        return std::make_unique<TPlotMCWindow>(Window().data());
    });
}

TPlotMCDlg* PlotMCDlg() {
    return Window().data();
}

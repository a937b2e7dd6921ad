#include "section/ui/SectionDiagramDialog.h"

#include "model/DialogFactories.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "section/ui/DlgPlotMC.h"

#include <QPointer>
#include <map>
#include <variant>

namespace {

const char* const kName = "TPlotMCDlg";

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

[[noreturn]] void NoSuchField(const std::string& name) {
    throw EAssertionFailed(std::string(kName) + " has no field " + name + " of that kind");
}

// The commands' hold on the one window; the window outlives it.
class TPlotMCWindow : public IDialogWindow {
public:
    explicit TPlotMCWindow(TPlotMCDlg* window) : fWindow(window) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(TMCDiagrams{}.*member)>;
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
    void ShowModal() override {
        if (fWindow)
            fWindow->exec();
    }
    void Show() override {
        if (!fWindow)
            return;
        fWindow->show();
        fWindow->raise();
        fWindow->activateWindow();
    }
    bool Closed() const override { return !fWindow || !fWindow->isVisible(); }

private:
    TMCDiagrams& Data() const {
        if (!fWindow)
            throw EAssertionFailed("The TPlotMCDlg window no longer exists");
        return fWindow->Diagrams();
    }
    static const TField& Member(const std::string& name) {
        const auto found = Fields().find(name);
        if (found == Fields().end())
            NoSuchField(name);
        return found->second;
    }

    QPointer<TPlotMCDlg> fWindow;
};

} // namespace

void InstallPlotMCDlg(bool install) {
    if (!install) {
        RegisterDialogFactory(kName, {});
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

// The commands' hold on the one single-pile import window.
#include "exchange/ui/MCSetsDlg.h"
#include "model/DialogFactories.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"

#include <QPointer>

namespace {

const char* const kName = "TDlgMCSets";

QPointer<TDlgMCSets>& Window() {
    static QPointer<TDlgMCSets> window;
    return window;
}

// The public fields by name: the mode and the filter index of the last input file.
int& IntField(TSinglePileImport& import, const std::string& name) {
    if (name == "CurveType")
        return import.CurveType;
    if (name == "ndxtype")
        return import.ndxtype;
    throw EAssertionFailed(std::string(kName) + " has no field " + name);
}

// The window outlives this hold on it.
class TMCSetsWindow : public IDialogWindow {
public:
    explicit TMCSetsWindow(TDlgMCSets* window) : fWindow(window) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        const int* typed = std::get_if<int>(&value);
        if (!typed)
            throw EAssertionFailed(std::string(kName) + " has no field " + name + " of that kind");
        IntField(Import(), name) = *typed;
    }
    TDialogValue Field(const std::string& name) const override { return IntField(Import(), name); }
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
    TSinglePileImport& Import() const {
        if (!fWindow)
            throw EAssertionFailed("The TDlgMCSets window no longer exists");
        return fWindow->Import();
    }

    QPointer<TDlgMCSets> fWindow;
};

} // namespace

void RegisterMCSetsDialog() {
    RegisterDialogFactory(kName, []() -> std::unique_ptr<IDialogWindow> {
        if (!Window())
            Window() = new TDlgMCSets(DialogParent());
        return std::make_unique<TMCSetsWindow>(Window().data());
    });
}

TDlgMCSets* MCSetsDlg() {
    return Window().data();
}

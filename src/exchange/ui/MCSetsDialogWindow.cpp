// The commands' hold on the one single-pile import window.
#include "exchange/ui/MCSetsDlg.h"
#include "model/DialogFactories.h"
#include "model/ui/KeptDialogWindow.h"
#include "model/ui/QtDialogWindow.h"

namespace {

const char* const kName = "TDlgMCSets";

// A QPointer turns null when its window is destroyed, so a later request makes a new window
// instead of using a dangling pointer.
QPointer<TDlgMCSets>& Window() {
    static QPointer<TDlgMCSets> window;
    return window;
}

// The public fields: the mode and the filter index of the last input file.
class TMCSetsWindow : public TKeptDialogWindow {
public:
    explicit TMCSetsWindow(TDlgMCSets* window) : TKeptDialogWindow(window, kName) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        const int* typed = std::get_if<int>(&value);
        // NoSuchField must not return: typed is null here, and Member would otherwise end without
        // a reference.
        if (!typed)
            NoSuchField(name);
        Member(name) = *typed;
    }
    TDialogValue Field(const std::string& name) const override { return Member(name); }

private:
    int& Member(const std::string& name) const {
        TSinglePileImport& import = static_cast<TDlgMCSets&>(Dialog()).Import();
        if (name == "CurveType")
            return import.CurveType;
        if (name == "ndxtype")
            return import.ndxtype;
        NoSuchField(name);
    }
};

} // namespace

void RegisterMCSetsDialog() {
    RegisterDialogFactory(kName, []() -> std::unique_ptr<IDialogWindow> {
        // The first request makes the window and later ones reuse it. The wrapper is new at each
        // request, but the mode and filter index live in the window's import object and so carry
        // over.
        if (!Window())
            Window() = new TDlgMCSets(DialogParent());
        return std::make_unique<TMCSetsWindow>(Window().data());
    });
}

TDlgMCSets* MCSetsDlg() {
    // Null until the factory has made the window.
    return Window().data();
}

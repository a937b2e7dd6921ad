/*
 * Makes the foundation-stiffness and push-over dialogs available by name through registered
 * factories. Each factory wraps a new dialog in a window object whose loadcase and casename can be
 * set and read as named fields.
 */
#include "loading/ui/CaseOptionDialogs.h"

#include "loading/ui/FoundStiffDialog.h"
#include "loading/ui/PushOverDialog.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"

namespace {

// A case options dialog, whose public fields are loadcase and casename.
template <class TDialog> class TCaseOptionsWindow : public TQtDialogWindow {
public:
    TCaseOptionsWindow(TDialog* dialog, const char* name)
        : TQtDialogWindow(dialog), fName(name) {}

    // The value must also hold the field's exact type: a string given for loadcase ends in
    // NoSuchField, just like an unknown name.
    void SetField(const std::string& name, const TDialogValue& value) override {
        if (name == "loadcase" && std::holds_alternative<int>(value))
            Typed().loadcase = std::get<int>(value);
        else if (name == "casename" && std::holds_alternative<std::string>(value))
            Typed().casename = std::get<std::string>(value);
        else
            NoSuchField(name);
    }
    TDialogValue Field(const std::string& name) const override {
        if (name == "loadcase")
            return Typed().loadcase;
        if (name == "casename")
            return Typed().casename;
        NoSuchField(name);
    }

private:
    // Dialog() is checked at each access because the dialog can be gone while this wrapper
    // remains; the null pointer then becomes an exception.
    TDialog& Typed() const {
        auto* dialog = static_cast<TDialog*>(Dialog());
        if (!dialog)
            throw EAssertionFailed("The " + fName + " dialog no longer exists");
        return *dialog;
    }
    [[noreturn]] void NoSuchField(const std::string& name) const {
        throw EAssertionFailed(fName + " has no field " + name + " of that kind");
    }

    std::string fName;
};

// The lambda keeps only the pointer name, so the text must outlive the factory, as a string
// literal does. GroupData and the tables are looked up when a dialog is created, not at
// registration; without a model the result is nullptr.
template <class TDialog> TDialogFactory CaseOptionsFactory(const char* name) {
    return [name]() -> std::unique_ptr<IDialogWindow> {
        if (!GroupData)
            return nullptr;
        return std::make_unique<TCaseOptionsWindow<TDialog>>(
            new TDialog(*MainTables().LoadCases, *GroupData, DialogParent()), name);
    };
}

} // namespace

// With install false, both names are registered again with an empty factory in place of the real
// one.
void InstallCaseOptionDialogs(bool install) {
    RegisterDialogFactory("TdlgFoundStiff",
                          install ? CaseOptionsFactory<TdlgFoundStiff>("TdlgFoundStiff")
                                  : TDialogFactory{});
    RegisterDialogFactory("TdlgPushOver", install ? CaseOptionsFactory<TdlgPushOver>("TdlgPushOver")
                                                  : TDialogFactory{});
}

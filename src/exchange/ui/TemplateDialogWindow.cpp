// The template dialog as the template commands see it: its fields by name.
#include "exchange/ui/NewTemplate.h"

#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"

#include <QAbstractButton>
#include <QPointer>
#include <string_view>

namespace {

struct TIntField {
    std::string_view Name;
    int TDlgTemplate::*Member;
};
constexpr TIntField kIntFields[] = {
    {"sectiontype", &TDlgTemplate::sectiontype},
    {"defunits", &TDlgTemplate::defunits},
    {"propertytype", &TDlgTemplate::propertytype},
    {"propertyplatetype", &TDlgTemplate::propertyplatetype},
    {"propertybeamtype", &TDlgTemplate::propertybeamtype},
};

struct TBoolField {
    std::string_view Name;
    bool TDlgTemplate::*Member;
};
constexpr TBoolField kBoolFields[] = {
    {"newmodel", &TDlgTemplate::newmodel}, {"vismodel", &TDlgTemplate::vismodel},
    {"vismodel2", &TDlgTemplate::vismodel2}, {"vismodel3", &TDlgTemplate::vismodel3},
    {"act", &TDlgTemplate::act},           {"PressOK", &TDlgTemplate::PressOK},
};

template <class Field, std::size_t N>
const Field* FieldNamed(const Field (&fields)[N], const std::string& name) {
    for (const Field& field : fields)
        if (field.Name == name)
            return &field;
    return nullptr;
}

class TTemplateWindow : public TQtDialogWindow {
public:
    explicit TTemplateWindow(TDlgTemplate* dialog) : TQtDialogWindow(dialog), fDialog(dialog) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        TDlgTemplate& d = Dialog();
        if (const TIntField* f = FieldNamed(kIntFields, name); f && std::holds_alternative<int>(value))
            d.*(f->Member) = std::get<int>(value);
        else if (const TBoolField* b = FieldNamed(kBoolFields, name);
                 b && std::holds_alternative<bool>(value))
            d.*(b->Member) = std::get<bool>(value);
        else if (d.HasValue(name) && std::holds_alternative<double>(value))
            d.SetValue(name, std::get<double>(value));
        else
            throw EAssertionFailed("TDlgTemplate has no field " + name + " of that kind");
    }

    TDialogValue Field(const std::string& name) const override {
        const TDlgTemplate& d = Dialog();
        if (const TIntField* f = FieldNamed(kIntFields, name))
            return d.*(f->Member);
        if (const TBoolField* b = FieldNamed(kBoolFields, name))
            return d.*(b->Member);
        if (d.HasValue(name))
            return d.Value(name);
        if (const QAbstractButton* button = d.Button(name))
            return button->isChecked();
        throw EAssertionFailed("TDlgTemplate has no field " + name);
    }

private:
    TDlgTemplate& Dialog() const {
        if (!fDialog)
            throw EAssertionFailed("The TDlgTemplate dialog no longer exists");
        return *fDialog;
    }

    QPointer<TDlgTemplate> fDialog;
};

} // namespace

void RegisterTemplateDialog() {
    RegisterDialogFactory("TDlgTemplate", []() -> std::unique_ptr<IDialogWindow> {
        return std::make_unique<TTemplateWindow>(new TDlgTemplate(DialogParent()));
    });
}

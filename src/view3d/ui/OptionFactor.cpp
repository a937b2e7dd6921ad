/*
 * Ties a number field and its spin buttons to one field of the view. Load and Step write the text,
 * and TextChanged commits it, so typed, loaded and stepped values take the same path. The
 * remembered value survives unreadable text and is where the next step starts.
 */
#include "view3d/ui/OptionFactor.h"

#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "tables/SpinLadder.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

char Separator() {
    return UserNumberFormat().DecimalSeparator;
}

} // namespace

TOptionFactor::TOptionFactor(QWidget* owner, const char* editName, const char* spinName,
                             double T3DViewRecord::*field)
    : QObject(owner), Edit(new QLineEdit(owner)),
      Spin(NewSpinButtons(this, spinName, [this](int step) { Step(step > 0); })),
      fField(field) {
    Edit->setObjectName(QString::fromLatin1(editName));
    Edit->setFixedWidth(65);
    RepeatWhileHeld(Spin);
    connect(Edit, &QLineEdit::textChanged, this, &TOptionFactor::TextChanged);
    connect(Edit, &QLineEdit::editingFinished, this, &TOptionFactor::Finished);
}

// Without a view the text returns to the remembered value. If the text changes, the number as
// formatted is what gets committed.
void TOptionFactor::Load() {
    if (const TDlg3DView* view = Dlg3DView())
        fRemembered = view->*fField;
    Edit->setText(QString::fromStdString(ContourFieldText(fRemembered)));
}

void TOptionFactor::SetEnabled(bool enabled) {
    Edit->setEnabled(enabled);
    Spin.Up->setEnabled(enabled);
    Spin.Down->setEnabled(enabled);
}

void TOptionFactor::TextChanged(const QString& text) {
    double value = 0.0;
    // Empty or unreadable text leaves both the remembered value and the view untouched.
    if (text.isEmpty() || !TryTextToFloat(text.toStdString(), value, Separator()))
        return;
    fRemembered = value;
    if (TDlg3DView* view = Dlg3DView()) {
        view->*fField = value;
        view->RedrawComplete();
    }
}

void TOptionFactor::Finished() {
    const std::string text = Edit->text().toStdString();
    // The result is dropped; the conversion is repeated for the error it raises.
    if (!text.empty())
        RunReported([&] { TextToFloat(text, Separator()); });
}

void TOptionFactor::Step(bool up) {
    fRemembered = UpDownFactorValue(up, fRemembered);
    Edit->setText(QString::fromStdString(ContourFieldText(fRemembered)));
}

#include "tables/ui/DataEdit.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/QtText.h"
#include "tables/EntryValue.h"
#include "tables/Evaluate.h"
#include "tables/Units.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The default bounds; also what an infinite value or bound becomes, so that
// every bound can be shown in a message.
constexpr double kLimit = kEntryLimit;
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

double Finite(double value) {
    return std::isinf(value) ? std::copysign(kLimit, value) : value;
}

bool IsOperatorKey(QChar c) {
    return QStringLiteral("+-/*^=%!").contains(c);
}

} // namespace

TDataEdit::TDataEdit(QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent), fMinVal(-kLimit), fMaxVal(kLimit) {}

double TDataEdit::Number() const {
    return EvaluateExpression(FromQString(text()));
}

double TDataEdit::ShownValueOrNaN() const {
    try {
        return Number();
    } catch (const EAssignError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

void TDataEdit::SetNumber(double value) {
    if (std::isnan(value))
        return;
    if (!fInitializing)
        value = std::max(std::min(value, fMaxVal), fMinVal);
    setText(NumberText(Finite(value)));
}

// A bad text cannot be compared with the bound; it is left for the check to report.
void TDataEdit::SetMinVal(double value) {
    if (std::isnan(value))
        return;
    value = Finite(value);
    if (fInitializing) {
        fMinVal = value;
        return;
    }
    value = std::min(value, fMaxVal);
    if (fIntegerOnly)
        value = std::clamp(value, kInt32Min, kInt32Max);
    fMinVal = value;
    if (value > ShownValueOrNaN())
        SetNumber(value);
}

void TDataEdit::SetMaxVal(double value) {
    if (std::isnan(value))
        return;
    value = Finite(value);
    if (fInitializing) {
        fMaxVal = value;
        return;
    }
    value = std::max(value, fMinVal);
    if (fIntegerOnly)
        value = std::clamp(value, kInt32Min, kInt32Max);
    if (value < ShownValueOrNaN())
        SetNumber(value);
    fMaxVal = value;
}

void TDataEdit::SetIntegerOnly(bool integerOnly) {
    fIntegerOnly = integerOnly;
    if (integerOnly && !fInitializing) {
        SetMaxVal(fMaxVal);
        SetMinVal(fMinVal);
    }
}

void TDataEdit::SetCaption(const QString& caption) {
    fCaption = caption;
    RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& unitsString) {
    fUnitsString = unitsString;
    RefreshLabel();
}

void TDataEdit::SetUnits(int units) {
    fUnits = std::clamp(units, 1, 3);
    RefreshLabel();
}

QLabel* TDataEdit::EditLabel() const {
    return fEditLabel;
}

void TDataEdit::SetEditLabel(QLabel* label) {
    fEditLabel = label;
    if (label)
        label->setBuddy(this);
    RefreshLabel();
}

void TDataEdit::RefreshLabel() {
    if (!fEditLabel)
        return;
    fEditLabel->setEnabled(isEnabled());
    if (fUnitsString.isEmpty()) {
        fEditLabel->setText(fCaption);
        return;
    }
    const QString units =
        fUnits == 3 ? fUnitsString : ToQString(UnitsLabel(FromQString(fUnitsString), fUnits));
    fEditLabel->setText(fCaption + QStringLiteral(" (") + units + QStringLiteral(")"));
}

// "$" and the hexadecimal digits of the rounded value, a negative one as its
// 64-bit two's complement; values beyond 64 bits are shown in decimal.
QString TDataEdit::NumberText(double value) const {
    const double rounded = std::nearbyint(value);
    if (fHex && rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0) {
        const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded));
        return QStringLiteral("$") +
               QString::number(bits, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return ToQString(FloatToTextGeneral(value, kEntryDigits, UserNumberFormat().DecimalSeparator));
}

void TDataEdit::Evaluate() {
    CheckEntry();
}

bool TDataEdit::CloseQuery() {
    CheckEntry();
    return fOK;
}

void TDataEdit::CheckEntry() {
    // The message box of a refusal takes the focus; that must not check again.
    if (fChecking)
        return;
    QScopedValueRollback<bool> checking(fChecking, true);
    fOK = false;
    double value = 0;
    try {
        value = Number();
    } catch (const EAssignError& error) {
        Refuse(fIntegerOnly ? "Entry must be a valid integer." : error.Message());
        return;
    }
    if (fIntegerOnly && value != std::trunc(value)) {
        Refuse("Entry must be an integer.");
        return;
    }
    if (value < fMinVal) {
        SetNumber(fMinVal);
        Refuse("Entry must be greater than or equal to " + FromQString(NumberText(fMinVal)));
        return;
    }
    if (value > fMaxVal) {
        SetNumber(fMaxVal);
        Refuse("Entry must be less than or equal to " + FromQString(NumberText(fMaxVal)));
        return;
    }
    setText(NumberText(value));
    fOK = true;
    emit EntryAccepted();
}

void TDataEdit::Refuse(const std::string& message) {
    ShowInformation(message);
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CheckEntry();
        selectAll();
        event->accept();
        return;
    }
    // An operator typed over the selected value is applied to it: '*2' after
    // tabbing into a field that holds 5 gives '5*2'.
    const QString typed = event->text();
    if (typed.size() == 1 && IsOperatorKey(typed[0]) && hasSelectedText() &&
        selectedText() == text())
        end(false);
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    fHasFocus = true;
}

// Only a move of the focus inside the window leaves the field: switching to
// another window or opening a context menu does not.
void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!fHasFocus)
        return;
    fHasFocus = false;
    CheckEntry();
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RefreshLabel();
}

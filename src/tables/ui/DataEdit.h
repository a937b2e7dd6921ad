#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QLabel;

// The entry field through which every dialog takes a number. The user may type
// any expression ('2*12.5', 'sqrt2'); when the field loses the focus, on Enter,
// and on Evaluate or CloseQuery, it evaluates the text, checks it against its
// rules (integral when IntegerOnly, within MinVal..MaxVal) and rewrites it as
// the plain number with 8 significant digits. A bad entry is reported by the
// field itself in an information message; it corrects what it can (a value
// out of bounds becomes the bound) and takes the focus back. Numbers are shown
// and typed with the user's decimal separator.
//
// A dialog reads the value through Number and calls CloseQuery before it
// accepts its values. An attached label shows Caption and the units of the
// value in the current units system: 'ymax (in)'.
class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDataEdit(QWidget* parent = nullptr);

    // The current text evaluated; raises EAssignError for a bad text.
    double Number() const;
    // Shows a value clamped to MinVal..MaxVal (not clamped while initialising).
    // NaN leaves the text as it is.
    void SetNumber(double value);

    double MinVal() const { return fMinVal; }
    // Kept at or below MaxVal (and in the 32-bit range when IntegerOnly); a
    // shown value below the new bound is raised to it.
    void SetMinVal(double value);
    double MaxVal() const { return fMaxVal; }
    void SetMaxVal(double value);

    bool IntegerOnly() const { return fIntegerOnly; }
    // Setting it brings the bounds into the 32-bit integer range.
    void SetIntegerOnly(bool integerOnly);
    // Values shown as "$" and at least four upper-case hexadecimal digits, from
    // the next write of Number or the next check.
    bool Hex() const { return fHex; }
    void SetHex(bool hex) { fHex = hex; }

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    // A units string of the units tokens ("F/L^2"); empty for a plain number.
    QString UnitsString() const { return fUnitsString; }
    void SetUnitsString(const QString& unitsString);
    // 1 English, 2 SI, 3 the units string as written; other values are brought into 1..3.
    int Units() const { return fUnits; }
    void SetUnits(int units);
    // The label is not owned; it gets the field as its buddy and the field's enabled state.
    QLabel* EditLabel() const;
    void SetEditLabel(QLabel* label);

    // While initialising, a dialog sets its design-time values: Number is shown
    // unclamped, the bounds are stored as given without touching the text, and
    // IntegerOnly leaves the bounds alone.
    void BeginInitialization() { fInitializing = true; }
    void EndInitialization() { fInitializing = false; }

    // Runs the check of the entry (with its message and correction).
    void Evaluate();
    // Runs the check and tells whether the entry was accepted.
    bool CloseQuery();

signals:
    // The entry passed its check (on leaving the field, on Enter, and by
    // Evaluate or CloseQuery); Number then reads the value shown.
    void EntryAccepted();

protected:
    bool OK() const { return fOK; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CheckEntry();
    void Refuse(const std::string& message);
    QString NumberText(double value) const;
    // The current text's value, or NaN when it is no valid entry.
    double ShownValueOrNaN() const;
    void RefreshLabel();

    double fMinVal;
    double fMaxVal;
    bool fIntegerOnly = false;
    bool fHex = false;
    QString fCaption;
    QString fUnitsString;
    int fUnits = 1;
    QPointer<QLabel> fEditLabel;
    bool fInitializing = false;
    bool fOK = false;
    bool fChecking = false;
    bool fHasFocus = false;
};

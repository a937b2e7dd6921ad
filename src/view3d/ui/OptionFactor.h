#pragma once

#include "tables/ui/SpinButtons.h"
#include "view3d/View3DRecord.h"

#include <QObject>

class QLineEdit;
class QString;
class QWidget;

// A size factor of an option window: its text field with the spin buttons
// beside it, and the factor's remembered value (the last one accepted from
// the text or loaded from the view). A text that reads as a number commits
// it to the view's field at each change; one that does not yet ("-", "1e")
// commits nothing, and its conversion error is shown once, when the field
// is left or Enter is pressed. Each arrow steps the remembered value on the
// factor ladder and writes it as the text, which commits it.
class TOptionFactor : public QObject {
public:
    TOptionFactor(QWidget* owner, const char* editName, const char* spinName,
                  double T3DViewRecord::*field);

    QLineEdit* Edit = nullptr;
    TSpinButtons Spin{};

    // The remembered value and the text from the view's field; a text that
    // changes commits as the user's would.
    void Load();
    void SetEnabled(bool enabled);
    double Remembered() const { return fRemembered; }

private:
    void TextChanged(const QString& text);
    void Finished();
    void Step(bool up);

    double T3DViewRecord::*fField;
    double fRemembered = 1.0;
};

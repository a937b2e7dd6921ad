#pragma once

#include "loads/ConcLoad.h"

#include <QDialog>
#include <array>

class QPushButton;
class TCapAxesPicture;
class TDataEdit;
class TEditorActivation;

// "Concentrated Loads on Pile Cap": one concentrated load of a case in nine
// fields, edited, or the equivalent load at the origin of all the case's
// loads, shown only (equivload 1). Its opener writes its grid back, sets
// casenumber, loadnumber and equivload and shows it modally (ShowConLoad). It
// reads the load when it is activated and stores it when it is deactivated
// or closed, unless it shows the equivalent load; a field holding an invalid
// entry keeps it open. It frees itself on closing and then emits Closed.
class TConLoad : public QDialog {
    Q_OBJECT
public:
    explicit TConLoad(QWidget* parent = nullptr);

    int casenumber = 1;
    int loadnumber = 1;
    int equivload = 0;
    // True from the showing of the values to the store.
    bool active = false;

    // Fx, Fy, Mz, Fz, My, Mx, Coordinate X, Y, Z.
    TDataEdit* Field(int field) const { return fFields.at(field); }
    TCapAxesPicture* Image1() const { return fImage1; } // three dimensions
    TCapAxesPicture* Image2() const { return fImage2; } // two dimensions

    void FormActivate();
    void FormDeactivate();
    void Button1Click(); // "Close"

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Store();

    TConLoadEditor fEditor;
    TEditorActivation* fActivation = nullptr;
    std::array<TDataEdit*, TConLoadEditor::FieldCount> fFields{};
    TCapAxesPicture* fImage1 = nullptr;
    TCapAxesPicture* fImage2 = nullptr;
    QPushButton* Button1 = nullptr;
};

// The single-load window over owner, modal, on load loadnumber of case
// casenumber (1-based), or on the case's equivalent load when equivload is 1.
// LoadExists, the opener's flag, is True while the window exists.
void ShowConLoad(QWidget* owner, int casenumber, int loadnumber, int equivload, bool& LoadExists);

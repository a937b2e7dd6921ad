#pragma once

#include "cap/SetMembers.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSetViewBoxes;

// "Edit Pile Set k ( name ) " (plate, node, beam): the members of one named
// set, from the 3D view's selection or a typed list, appended to the set or
// replacing it; the member list in its own editor; the set cleared. Every
// change goes into the set table at once (TSetMembers). Modeless; opened by
// the named-sets window, which it hides while it is open, with the state of
// its highlight box. It refills its caption, display boxes and count at
// every activation, frees itself when it closes and then emits Closed.
class TDlgDefineSet : public QDialog {
    Q_OBJECT
public:
    TDlgDefineSet(int settype, int SetNumber, const std::string& SetName, bool highlight,
                  QWidget* parent);

    const TSetMembers& Members() const { return fMembers; }
    // The highlight and display boxes.
    const TSetViewBoxes& Boxes() const { return *fBoxes; }

    // ---- The window's events ----
    void FormActivate();
    void Button1Click(); // "Add From Selected"
    void Button2Click(); // "Add From Input List"
    void Button3Click(); // "Edit Set"
    void Button5Click(); // "Clear Set"
    void Button4Click(); // "Close"

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormCreate();
    bool Appending() const;
    // The count shown, and the highlight renewed, after the members changed.
    void MembersChanged();

    TSetMembers fMembers;
    QGroupBox* GroupBoxSet = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton* AppendButton = nullptr;
    QRadioButton* ReplaceButton = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    TSetViewBoxes* fBoxes = nullptr;
    QLabel* Label2 = nullptr;
};

#pragma once

#include "loading/SelectLoadCase.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The Select Load Case or Combination dialog: chooses the load case,
// combination or envelope whose results the program shows, with its name
// and analysis status, and makes it the main window's current selection on
// every choice. The main window keeps one for the whole run and shows it
// modally; the dialog owns the main window's selection handed to it.
class TSelectLoadCase : public QDialog {
    Q_OBJECT
public:
    TSelectLoadCase(const TGridTable& LoadCases, const TGridTable& LoadComb,
                    std::unique_ptr<IResultSelectionWindow> Window, QWidget* parent = nullptr);

    const TSelectLoadCaseEditor& Editor() const { return fEditor; }

    void FormActivate();

    QRadioButton* RadioButton1() const { return fCases; }
    QRadioButton* RadioButton2() const { return fCombs; }
    QCheckBox* CheckBoxEnvelopes() const { return fEnvelopes; }
    QComboBox* ComboBox1() const { return fList; }
    QToolButton* SpinUp() const { return fSpinUp; }
    QToolButton* SpinDown() const { return fSpinDown; }
    QLabel* Label1() const { return fNumberLabel; }
    QLabel* Label2() const { return fNameLabel; }
    QLineEdit* Edit1() const { return fName; }
    QLineEdit* Edit2() const { return fStatus; }
    QLabel* Label4() const { return fMessage; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The main window's selection, with the message and the hourglass while
    // the results of a choice are read.
    class TSelectionWindow : public IResultSelectionWindow {
    public:
        TSelectionWindow(TSelectLoadCase& dialog, std::unique_ptr<IResultSelectionWindow> window)
            : fDialog(dialog), fOwned(std::move(window)), fWindow(*fOwned) {}
        const TGroupData* Model() const override { return fWindow.Model(); }
        int CurrentCaseComb() const override { return fWindow.CurrentCaseComb(); }
        void SetCurrentCaseComb(int value) override { fWindow.SetCurrentCaseComb(value); }
        int CurrentLoadCaseComb() const override { return fWindow.CurrentLoadCaseComb(); }
        bool SomeResults() const override { return fWindow.SomeResults(); }
        void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes,
                                 int pushkode, int pushstep) override;

    private:
        TSelectLoadCase& fDialog;
        std::unique_ptr<IResultSelectionWindow> fOwned;
        IResultSelectionWindow& fWindow;
    };

    // Runs a choice of the user and shows what it left.
    template <class F> void Choose(F&& choice);
    void ShowState();
    // Pulls the dialog back inside the main window's bottom and right edges.
    void KeepInsideMainWindow();

    TSelectionWindow fSelection;
    TSelectLoadCaseEditor fEditor;
    QRadioButton* fCases = nullptr;
    QRadioButton* fCombs = nullptr;
    QCheckBox* fEnvelopes = nullptr;
    QComboBox* fList = nullptr;
    QToolButton* fSpinUp = nullptr;
    QToolButton* fSpinDown = nullptr;
    QLabel* fNumberLabel = nullptr;
    QLabel* fNameLabel = nullptr;
    QLineEdit* fName = nullptr;
    QLineEdit* fStatus = nullptr;
    QLabel* fMessage = nullptr;
    bool fPlaced = false;
    bool fShowing = false;
};

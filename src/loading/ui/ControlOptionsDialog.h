#pragma once

#include "loading/ControlOptionsEditor.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class TDataEdit;
class TEditorActivation;

// The Control Options dialog: the analysis control options of one load case,
// of one combination or the program defaults (Mode(), set by the opener
// before showing it), each with a mark by which the marked options are made
// program defaults or copied into every case and combination. It reads what
// it edits when it is activated and stores it when it is deactivated and
// when it closes; a numeric field holding an invalid entry refuses both.
// The Loading for Load Case dialog opens it, and the main window as
// "TDlgOptions" (loading/ui/LoadingDialogs.h).
class TDlgOptions : public QDialog {
    Q_OBJECT
public:
    TDlgOptions(TGridTable& LoadCases, TGridTable& LoadComb, ILoadingWindow& Window,
                const TControlOptionsMode& Mode = {}, QWidget* parent = nullptr);

    TControlOptionsMode& Mode() { return fEditor.Mode(); }
    const TControlOptionsEditor& Editor() const { return fEditor; }

    void FormActivate();
    // False, with nothing stored, while a field refuses its entry.
    bool FormDeactivate();
    void DefaultClick();
    void AllCasesClick();
    void CheckAll(bool value);
    void CheckBox1Click();

    // By option (ControlOption): the numeric field, or nullptr for a check
    // box; the check box of a check option; the mark box.
    TDataEdit* Field(int option) const { return fFields.at(static_cast<size_t>(option)); }
    QCheckBox* CheckOption(int option) const { return fChecks.at(static_cast<size_t>(option)); }
    QCheckBox* MarkBox(int option) const { return fMarks.at(static_cast<size_t>(option)); }
    QPushButton* AllCases() const { return fAllCases; }
    QPushButton* DefaultButton() const { return fDefault; }
    QPushButton* MarkAllButton() const { return fMarkAll; }
    QPushButton* UnmarkAllButton() const { return fUnmarkAll; }

    void done(int result) override;

private:
    QWidget* CreateOptions();
    // Every field accepts its entry; then the values go into the working copy.
    bool ReadFields();
    void ShowValues();
    void ShowMarks();

    TControlOptionsEditor fEditor;
    std::array<TDataEdit*, ControlOption::Count> fFields{};
    std::array<QCheckBox*, ControlOption::Count> fChecks{};
    std::array<QCheckBox*, ControlOption::Count> fMarks{};
    QLabel* fProcessorsLabel = nullptr;
    QPushButton* fAllCases;
    QPushButton* fDefault;
    QPushButton* fMarkAll;
    QPushButton* fUnmarkAll;
    QPushButton* fClose;
    TEditorActivation* fActivation;
};

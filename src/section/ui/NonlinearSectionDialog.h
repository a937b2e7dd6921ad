#pragma once

#include "section/NonlinearSection.h"
#include "section/NonlinearSectionPanels.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TDataEdit;
class TEditorActivation;
class TGridTable;
class TPaintBox;

// The nonlinear section editor "Section": one row of Sections edited in the
// working copy TNonlinearSection, shown in the panels of its kind, drawn to
// scale on the left. The list of sections sets sectionnumber and sectionname
// and shows it modally; it loads the row each time it is activated and stores
// it, marking the model changed when anything differs, when it loses the
// focus and when it closes. It frees itself on closing and emits Closed.
//
// The window only shows the working copy and forwards: Update (AddBtnClick)
// first takes every entry field whose text the user changed, refusing with
// the field's own message when one does not evaluate (the working copy is
// then left as it was), then runs the working copy's Update and shows what
// it derived.
class TSectionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSectionDlg(QWidget* parent = nullptr);

    int sectionnumber = 1; // the row + 1
    std::string sectionname;
    // The window answers its controls' events only while this is on.
    bool formactivated = false;

    TNonlinearSection& Section() { return fSection; }
    const TNonlinearSection& Section() const { return fSection; }
    TDataEdit* Field(TSectionEntry entry) const { return fEdits[static_cast<int>(entry)]; }

    // ---- The window's events ----
    void FormActivate();
    void FormDeactivate();
    // The Update command; false when an entry field refused its text.
    bool AddBtnClick();
    // The kind buttons (1 to 10) and "Axial Thrust".
    void RectangleBtnClick(int kind);
    void ThrustBtnClick();
    // An item of "Section Items" (from 0) chosen.
    void SectionListBoxClick(int row);
    void Button2Click(); // "Close Window"
    void ComboBox1Change(int index);
    int sectionnumbercopy = -1;
    void Button4Click();  // "Show Diagrams"
    void Button7Click();  // "Show Stress Curve"
    void Button5Click();  // "Copy"
    void Button3Click();  // "User Defined EI Sets"
    void Button8Click();  // "Edit Bar Positions"
    void Button9Click();  // "Edit Strand Positions"
    void Button10Click(); // "Edit Thrust Forces"
    // The section file (their buttons are hidden).
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    // A spin button of a count field.
    void SpinClick(TSectionEntry entry, bool up);

    // ---- Showing the working copy ----
    // Every control shows the working copy (the full refresh, ShowWindows).
    void ShowWindows();
    // The panel of the item or mode and the visibility rules (ChangeWindow).
    void ChangeWindow();
    // Takes the controls into the working copy: false, with the field's
    // message and nothing taken, when an entry does not evaluate.
    bool ReadControls();

    // The paint event of the drawing box.
    void PaintBox1Paint(QPainter& canvas);
    TPaintBox* DrawingBox() const { return PaintBox1; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormCreate();
    QWidget* CreateKindButtons();
    QWidget* CreateItemArea();
    QWidget* CreateFoot();
    QWidget* CreatePanel(TNLPanel panel);
    void AddEntry(QWidget& panel, TSectionEntry entry);
    void AddPanelExtras(TNLPanel panel, QWidget& widget);
    void ConnectControls();
    QPushButton* Button(const char* name) const;
    // A control's event: while the window answers events, the controls into
    // the working copy, the action, then everything shown anew.
    void Act(const std::function<void()>& action);
    // A command: the same, whatever formactivated holds.
    void Command(const std::function<void()>& action);
    void EditTable(TGridTable& table, void (TNonlinearSection::*write)(TGridTable&) const,
                   const std::function<void()>& read);
    QTableWidget* NewGrid(const char* name, int columns);
    QCheckBox* NewCheck(const char* name, const char* caption);
    QButtonGroup* NewRadioGroup(QWidget& panel, const char* name,
                                std::initializer_list<const char*> captions);
    QComboBox* NewCombo(QWidget& panel, const char* name, const char* caption);
    void SetEntryUnits();
    void ShowEntries();
    void ShowChoices();
    void ShowGrid(QTableWidget& grid, const TTextGrid& text);
    void ShowGrids();
    void ShowKindButtons();
    void ShowSectionItems();
    void ShowSteelShapeNames();
    void ReadChoices();
    void StoreSection();
    void RepaintDrawing();

    TNonlinearSection fSection;
    TEditorActivation* fActivation = nullptr;
    bool fLoaded = false;

    std::array<TDataEdit*, kSectionEntryCount> fEdits{};
    // The value each field was last given and the text it showed for it: a
    // field whose text is unchanged still holds that value exactly.
    std::array<double, kSectionEntryCount> fShownValues{};
    std::array<QString, kSectionEntryCount> fShownTexts{};
    std::map<TNLPanel, QWidget*> fPanels;

    TPaintBox* PaintBox1 = nullptr;
    std::array<QToolButton*, 10> fKindButtons{};
    QToolButton* ThrustBtn = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label20 = nullptr;
    QListWidget* SectionListBox = nullptr;
    QPushButton* Button7 = nullptr; // "Show Stress Curve"
    QGroupBox* SectionGrp = nullptr;
    QButtonGroup* fSteelGroup = nullptr;
    QCheckBox* FillCoreBtn = nullptr;
    QCheckBox* SmoothBtn = nullptr;
    QCheckBox* EquivEPBtn = nullptr;
    QVBoxLayout* fStack = nullptr;
    // Panel controls.
    QComboBox* DiamReinfCombo = nullptr;
    QComboBox* DiamTransCombo = nullptr;
    QComboBox* StrandTypeCombo = nullptr;
    QComboBox* DiamStrandCombo = nullptr;
    QComboBox* TypeComboBox = nullptr;
    QComboBox* NameComboBox = nullptr;
    QButtonGroup* fReinfLayout = nullptr;
    QButtonGroup* fStrandLayout = nullptr;
    QButtonGroup* fSpiralGroup = nullptr;
    QButtonGroup* fThrustMode = nullptr;
    QCheckBox* ConfinedBtn = nullptr;
    QCheckBox* SetLegsBtn = nullptr;
    QCheckBox* StrainHardBtn = nullptr;
    QCheckBox* HBtn = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* ThrustZeroValueBtn = nullptr;
    QCheckBox* MzBtn = nullptr;
    QCheckBox* MyBtn = nullptr;
    std::array<QCheckBox*, 4> fAutoBoxes{}; // CheckBox1 to CheckBox4
    QTableWidget* ReinfGrid = nullptr;
    QTableWidget* StrandGrid = nullptr;
    QTableWidget* ThrustGrid = nullptr;
    QTableWidget* PropertiesGrid = nullptr;
    QLabel* Label89 = nullptr;
    QLabel* Label91 = nullptr;
    QPushButton* Button4 = nullptr; // "Show Diagrams"
    QPushButton* Button2 = nullptr; // "Close Window"
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button5 = nullptr; // "Copy"
};

// Registers the editor with the list of cross sections.
void RegisterNonlinearSectionDialog();

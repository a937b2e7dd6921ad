#pragma once

#include "view3d/ViewOptionServices.h"
#include "view3d/ui/ToolWindow.h"

#include <string>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TOptionFactor;

// The view fields and names of one diagram window: the piles' or the cap
// beams'.
struct TDiagramWindowDef {
    const char* Name;
    const char* Caption;
    // "Pile" or "Beam", in the captions.
    const char* Item;
    int ClientWidth;
    int ClientHeight;
    bool T3DViewRecord::*Flag;
    bool T3DViewRecord::*Show;
    bool T3DViewRecord::*Values;
    bool T3DViewRecord::*OnlyMaxs;
    int T3DViewRecord::*OnlyView;
    int T3DViewRecord::*Scale;
    double T3DViewRecord::*Factor;
    // The members drawn as wires while the diagrams are shown, and the
    // main window's memory of who switched them.
    bool T3DViewRecord::*Wire;
    int& (IViewOptionServices::*Memory)();
};

// What the pile and beam diagram windows share: "Show ... Diagrams" with
// the quantity list, its spin button and units, the values and extremes
// options with the extreme labels, the scaling and the size factor, and
// "Close". Each change commits its field and redraws the view.
class TDiagramsWindow : public TToolWindow {
    Q_OBJECT
public:
    explicit TDiagramsWindow(const TDiagramWindowDef& def);

    void FormActivate() override;
    void SetMaxMinLabels();
    void WriteLabelUnits();

    QCheckBox* CheckBoxPileDiagrams = nullptr;
    QComboBox* ComboBoxPileDiagrams = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBoxDistValues = nullptr;
    QCheckBox* CheckBoxOnlyMaxs = nullptr;
    QRadioButton* RadioButtonAllPiles = nullptr;
    QRadioButton* RadioButtonViewPiles = nullptr;
    QRadioButton* RadioButtonSelectedPiles = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* RadioGroupDistScale = nullptr;
    QButtonGroup* ScaleButtons = nullptr;
    TOptionFactor* Factor = nullptr;
    QPushButton* Button3 = nullptr;

    void CheckBoxPileDiagramsClick();
    void ComboBoxPileDiagramsChange();
    // The down arrow moves to the next item, the up arrow to the previous.
    void SpinButtonComboBoxClick(bool UpClick);

protected:
    // The slot below the factor, for the pile window's groups.
    QVBoxLayout* Below() const { return fBelow; }
    // Fills the list and selects the view's quantity (-1 for none) without
    // a handler.
    virtual void FillList() = 0;
    // Stores the quantity of a list item.
    virtual void StoreQuantity(TDlg3DView& view, int index) = 0;
    virtual std::string UnitsText() const = 0;
    // The maximum and minimum texts of a basis (0 all, 1 visible, 2 selected).
    virtual std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                              int basis) const = 0;
    // The pile window's own groups, from the view.
    virtual void LoadOwnGroups(const TDlg3DView&) {}
    // A titled group of radio buttons numbered from 0, committing into an
    // Integer field of the view.
    QGroupBox* RadioGroup(const char* name, const QString& title, const QStringList& items,
                          int T3DViewRecord::*field, QButtonGroup*& buttons);

private:
    void BuildControls();
    void EnableControls();
    int Basis() const;
    void CheckBoxClick(bool T3DViewRecord::*field, bool checked);
    void BasisClick(int basis);

    const TDiagramWindowDef& fDef;
    QVBoxLayout* fBelow = nullptr;
    QWidget* fSpinUp = nullptr;
    QWidget* fSpinDown = nullptr;
};

// Selects a radio button of a group by its number; none outside the group.
void CheckButton(QButtonGroup& buttons, int id);

#pragma once

#include "cap/ViewSelection.h"
#include "view3d/CapResultRules.h"
#include "view3d/ui/ToolWindow.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TDataEdit;

// What one cap result window reads and writes of the view.
struct TCapResultWindowDef {
    const char* Name;
    const char* Caption;
    const char* NumberCaption;
    const char* PointCaption;
    const char* NumbersCaption;
    const char* Types[2];
    // The view's number of the first type: plates 2 (slab forces), beams 0.
    int FirstType;
    int ClientWidth;
    int ClientHeight;
    bool T3DViewRecord::*Flag;
    bool T3DViewRecord::*ShowNumbers;
    int T3DViewRecord::*ViewType;
    int TViewSelection::*Highlight;
    int TViewSelection::*Point;
};

// What the plate and beam result windows share: the item's number with its
// spin button and position, the point ("Average" or 1 to 9) with its spin
// button, the result type, the six value fields, the numbers check box and
// "Close". The view highlights the current item while the window is open.
class TCapResultWindow : public TToolWindow {
    Q_OBJECT
public:
    explicit TCapResultWindow(const TCapResultWindowDef& def);

    void FormActivate() override;
    void UpdateWindows() override;

    // The number entry, "EditHighlightPile".
    QLineEdit* EditNumber = nullptr;
    QLabel* Label14 = nullptr;
    QComboBox* ComboBoxContourPlot = nullptr;
    QGroupBox* TypeRadioGroup = nullptr;
    QButtonGroup* TypeButtons = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    // Dispx, Dispy, Dispz, RotX, RotY, RotZ.
    std::array<TDataEdit*, 6> Fields{};
    QLabel* LabelNoResults = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button3 = nullptr;

    int CurrentIndex() const { return fIndex; }
    int ResultType() const { return fType; }
    int ResultPoint() const { return fPoint; }

protected:
    virtual TCapItems Items() const = 0;
    virtual std::array<TCapResultField, 6> FieldTexts(int type) const = 0;
    virtual double Value(const TDlg3DView& view, int type, int k, int index, int j) const = 0;
    // The selection's results of the kind were read.
    virtual bool ResultsShown() const = 0;
    // The type the window takes from the view's.
    virtual int TypeOfView(int viewType) const = 0;
    // After the fields: the beam window's position and chart.
    virtual void Refreshed(const TDlg3DView&) {}
    // Below the point box and beside the fields, for the beam window.
    QVBoxLayout* BelowPoint() const { return fBelowPoint; }
    QVBoxLayout* BesideFields() const { return fBesideFields; }
    QVBoxLayout* Right() const { return fRight; }

    void EditHighlightPile(const QString& text) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void EditNumberChange(const QString& text);
    void SpinNumber(bool up);
    void ComboBoxContourPlotChange();
    void SpinPoint(bool up);
    void TypeRadioGroupClick(int id);
    void CheckBox2Click(bool checked);
    void SetCaptions();
    void ShowPosition(int count);

    const TCapResultWindowDef& fDef;
    int fType = 0;
    int fIndex = -1;
    int fPoint = 0;
    QVBoxLayout* fBelowPoint = nullptr;
    QVBoxLayout* fBesideFields = nullptr;
    QVBoxLayout* fRight = nullptr;
};

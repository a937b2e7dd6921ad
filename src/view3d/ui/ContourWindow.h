#pragma once

#include "view3d/ContourFields.h"
#include "view3d/ui/ToolWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
struct TSpinButtons;

// The view fields one contour window sets: those of the pile contour or
// their cap twins.
struct TContourViewFields {
    bool T3DViewRecord::*Show;
    bool T3DViewRecord::*Legend;
    bool T3DViewRecord::*OnlyMaxs;
    int T3DViewRecord::*OnlyView;
    int T3DViewRecord::*Selected;
    std::string T3DViewRecord::*String;
    std::string T3DViewRecord::*UnitsString;
    double T3DViewRecord::*Min;
    double T3DViewRecord::*Max;
    double T3DViewRecord::*Inc;
    int T3DViewRecord::*Div;
};

// What the pile and cap contour windows share: the quantity list with its
// spin button and units, the range fields kept consistent with their spin
// buttons on the ladder, the legend and extremes options with the extreme
// labels, and "Close".
class TContourWindow : public TToolWindow {
    Q_OBJECT
public:
    TContourWindow(const char* name, const QString& caption, bool T3DViewRecord::*flag,
                   const TContourViewFields& fields, const QString& onlyMaxsCaption,
                   const QString& itemName);

    void UpdateWindows() override;
    void SetDefaultValues();
    void SetMaxMinLabels();
    void WriteLabelUnits();

    // The controls, by the names the tests find them under.
    QCheckBox* CheckBoxContourPlot = nullptr;
    QComboBox* ComboBoxContourPlot = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* EditMinValue = nullptr;
    QLineEdit* EditMaxValue = nullptr;
    QLineEdit* EditNumberInc = nullptr;
    QLineEdit* EditIncValue = nullptr;
    QCheckBox* CheckBoxContourLegend = nullptr;
    QCheckBox* CheckBoxOnlyMaxs = nullptr;
    QRadioButton* RadioButtonAllPiles = nullptr;
    QRadioButton* RadioButtonViewPiles = nullptr;
    QRadioButton* RadioButtonSelectedPiles = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button3 = nullptr;

    // The handlers.
    void ComboBoxContourPlotChange();
    void SpinButtonComboBoxUpDownClick(bool UpClick);
    void CheckBoxContourPlotClick();
    void SpinValueClick(QLineEdit& field, double value, bool up);
    void SpinButtonNumberIncClick(bool up);

protected:
    // The layout's slot between the list and the range fields, and the one
    // above the list, for the cap window's selectors.
    QVBoxLayout* AboveList() const { return fAboveList; }
    QVBoxLayout* BelowList() const { return fBelowList; }
    const TContourViewFields& Fields() const { return fFields; }
    // Fills the list and chooses the item at index without a handler.
    void FillList(const std::vector<std::string>& items, int index);
    // The controls enabled by "Show Contour Plot" and the extremes box.
    virtual void EnableControls();
    // The basis buttons and "Show Only ..." from the view.
    void LoadOptions();

    virtual void SetDefaultRange(TDlg3DView& view) = 0;
    virtual std::string UnitsText() const = 0;
    // The maximum and minimum texts of a basis (0 all, 1 visible, 2 selected).
    virtual std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                              int basis) const = 0;
    // The show box was clicked: the view's show field and its twin.
    virtual void ShowChanged(TDlg3DView& view, bool checked) = 0;

    TContourRange fRange;
    int fIndex = 0;

private:
    void BuildControls(const QString& onlyMaxsCaption, const QString& itemName);
    QLineEdit* AddField(QGridLayout& grid, int row, const char* name, const QString& label,
                        const char* spinName, std::function<void(int)> step);
    void EditMinValueChange(const QString& text);
    void EditMaxValueChange(const QString& text);
    void EditNumberIncChange(const QString& text);
    void EditIncValueChange(const QString& text);
    void ShowIncrement(TDlg3DView& view);
    void CheckBoxContourLegendClick();
    void CheckBoxOnlyMaxsClick();
    void BasisClick(int basis);
    int Basis() const;

    TContourViewFields fFields;
    QVBoxLayout* fAboveList = nullptr;
    QVBoxLayout* fBelowList = nullptr;
    std::vector<QWidget*> fRangeControls;
    std::vector<QWidget*> fListControls;
};

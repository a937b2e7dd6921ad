#pragma once

#include "section/MCDiagrams.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TDiagramChartView;

// The moment-curvature diagram window: moment, bending stiffness and the
// interaction diagram of one section, or one material law. An opener sets
// the public fields of Diagrams() (plotgener, plotStressStrain, filename,
// kodeunits, ...) and shows it; each showing sets the window up for its mode:
// general (any section, from the model's tables), section (the reports of the
// section its editor computed) or stress-strain. The window is made once and
// reused; fields an opener leaves keep their values.
class TPlotMCDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPlotMCDlg(QWidget* parent = nullptr);

    TMCDiagrams& Diagrams() { return fData; }
    const TMCDiagrams& Diagrams() const { return fData; }
    // The views of ChartMomentCurv, ChartStiffCurv, ChartStiffMoment,
    // ChartAxialMoment and ChartStressStrain.
    TDiagramChartView& ChartView(int index) const { return *fViews[std::size_t(index)]; }

    // ---- Loading ----
    void FormActivate();
    void CheckSection();
    void CheckOutputFile();
    void AssignSection(int kodeaxis, int koderange);
    void AssignStressStrain();
    void UpdateLegend();

    // ---- Curve lists (0 moment-curvature, 1 stiffness-curvature, 2 stiffness-moment) ----
    void SetKodeLines(int iLines) { ToggleCurve(0, iLines); }
    void SetKodeLinesBC(int iLines) { ToggleCurve(1, iLines); }
    void SetKodeLinesBM(int iLines) { ToggleCurve(2, iLines); }
    void SetLineNames(int iLines) { SetLineName(0, iLines); }
    void SetLineNamesBC(int iLines) { SetLineName(1, iLines); }
    void SetLineNamesBM(int iLines) { SetLineName(2, iLines); }
    void DisplayLines() { ApplyCurveList(0); }
    void DisplayLinesBC() { ApplyCurveList(1); }
    void DisplayLinesBM() { ApplyCurveList(2); }

    // ---- The window's events ----
    void Button1Click(); // "Close Window"
    void MCButtonClick();
    void BCButtonClick() { MCButtonClick(); }
    void InterButtonClick() { MCButtonClick(); }
    void MzRadioBtnClick();
    void MyRadioBtnClick() { MzRadioBtnClick(); }
    void CheckBox1Click() { MzRadioBtnClick(); }
    void LbLinesDblClick() { ToggleCurrentCurve(0); }
    void LbLinesBCDblClick() { ToggleCurrentCurve(1); }
    void lbLInesBMDblClick() { ToggleCurrentCurve(2); }
    void Button2Click(); // "Show All"
    void Button3Click(); // "Hide All"
    void Button4Click(); // "On/Off Sel."
    void Button6Click(); // "Open MC Text"
    void ComboBox1Change(int index);
    void Button5Click() { ExportExcel(0); } // "Current Chart"
    void Button7Click() { ExportExcel(1); } // "All Charts"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    QWidget* CreateSelectors();
    QWidget* CreateSideColumn();
    // The list of the diagram shown (0 to 2); -1 for the interaction diagram.
    int ShownList() const;
    void ToggleCurve(int list, int i);
    void SetLineName(int list, int i);
    void ApplyCurveList(int list);
    void ToggleCurrentCurve(int list);
    void SetAllCurves(bool shown);
    // Fills the three lists from their flags and the series titles.
    void FillCurveLists();
    void ShowCurvePanel();
    // The selectors for the results found: the moment-curvature diagram of
    // the first axis with results, or nothing when there are none.
    void ShowSelectors(bool interaction);
    // Draws the four diagrams and applies the curve lists.
    void DrawDiagrams();
    void ExportExcel(int kode);
    TMCCurveList& CurveList(int list);

    TMCDiagrams fData;
    std::array<TDiagramChartView*, 5> fViews{};
    std::array<QListWidget*, 3> fLists{};
    QRadioButton* MCButton = nullptr;
    QRadioButton* BCButton = nullptr;
    QRadioButton* BMButton = nullptr;
    QRadioButton* InterButton = nullptr;
    QRadioButton* MzRadioBtn = nullptr;
    QRadioButton* MyRadioBtn = nullptr;
    QRadioButton* AllBtn = nullptr;
    QRadioButton* PositiveBtn = nullptr;
    QRadioButton* NegativeBtn = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* fDiagramLabel = nullptr; // "Select Diagram"
    QLabel* fAxisLabel = nullptr;    // "Select Axis"
    QLabel* fRangeLabel = nullptr;   // "Select Range"
    QLabel* fSectionLabel = nullptr; // "Select Section:"
    QWidget* Panel1 = nullptr;       // the curve lists
    QWidget* Panel2 = nullptr;       // the range
    QWidget* Panel3 = nullptr;       // the diagrams
    QWidget* Panel4 = nullptr;       // the axis
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QGroupBox* fExportGroup = nullptr;
};

#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TGraphPlot;
struct TResultGraphs;

// "Export to Excel": the user ticks which of the main window's result graphs
// go into one new workbook. The list holds the graphs whose Graphs menu item
// is enabled, all ticked, rebuilt at every showing.
class TDlgExport : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* NoGraphs = "No result graphs to export for the current selection";

    TDlgExport(TResultGraphs& graphs, QWidget* parent = nullptr);

    // For list line k (from 1) the row of the graph table (from 1) it shows.
    std::array<int, 51> indices{};
    int nplotst = 0;
    // The last export showed only 255 curves of a graph.
    bool more255 = false;

    // Rebuilds the list.
    void FormActivate();
    // The graph of table row irow (from 1); nullptr outside the model's table.
    TGraphPlot* GetPlotPt(int irow) const;
    // The name of the menu item of table row irow; nullptr outside the table.
    const char* GetMenuPt(int irow) const;
    // The number of ticked lines.
    int GetNPlots() const;
    void CheckGenerateBtn();
    // "Select All" and "Unselect All".
    void Button1Click();
    void Button2Click();
    // "Generate Excel File".
    void Button3Click();

    QListWidget* PlotList() const { return CheckListBoxPlots; }
    QCheckBox* MarkersBox() const { return CheckBox1; }
    QPushButton* GenerateButton() const { return Button3; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TickAll(bool ticked);

    TResultGraphs& fGraphs;
    QListWidget* CheckListBoxPlots = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
};

// Registers "TDlgExport" over the main window's graphs (nullptr removes it):
// the window is made at its first showing and kept by the command's slot.
void RegisterDlgExportWindow(TResultGraphs* graphs);

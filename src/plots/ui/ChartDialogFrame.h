#pragma once

#include "plots/ChartPlotSteps.h"
#include "plots/ChartTracking.h"
#include "plots/ChartUnits.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class TPltForm;

// The frame of the push-over and special-plot chart windows: the plot panel
// with the docked curve holder and the lines under it, "PLOT" with its
// pending request, "Export Excel", "CLOSE", the legend and marker switches,
// the pile list with its selection summary, the "&Plot" menu (legend,
// markers, printing) and the "&Units" menu with its unit tables. A window
// gives its conversion, its read and assign steps and its own choices; the
// frame runs the shared commands over them. The window is made once and
// shown modally; each showing docks a fresh holder, which becomes the
// current one (PltForm), and frees it when the showing ends.
class TChartDialogFrame : public QDialog, protected IChartPlotSteps {
    Q_OBJECT
public:
    // name is the window's class name ("TDlgPlotPush"), kind the tracking
    // line it is.
    TChartDialogFrame(const char* name, TChartWindow kind, QWidget* parent);
    ~TChartDialogFrame() override;

    // The holder of the current showing; nullptr between showings.
    TPltForm* Holder() const { return fHolder; }
    bool PltFormCreated() const { return fHolder != nullptr; }
    TChartPending Pending;

    // The shared controls.
    QWidget* Panel1;
    QLabel* Label4;
    QLabel* Label10;
    QLabel* Label13;
    QLabel* Label15;
    QLabel* Label16;
    QPushButton* Button13;
    QPushButton* Button4;
    QPushButton* Button5;
    QGroupBox* GroupBox12;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QGroupBox* GroupBox7;
    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QLabel* Label9;
    QPushButton* Button11;
    QPushButton* Button14;
    QMenu* PlotMenu;
    QMenu* Units1;
    // A menu item by its name ("PlotLegend", "Mark5", "Feetft1"); nullptr
    // for none.
    QAction* MenuItem(const char* name) const;

    // The frame's commands.
    void Button13Click();
    void Button4Click();
    void Button5Click();
    void PlotMenuClick();
    void PlotLegendClick();
    void PlotMarkersClick();
    void Mark0Click(int spacing);
    void PlotPrintClick();
    void Units1Click();
    void DepthVerticalAxisClick();
    void ForceHorizontalAxisClick();
    void LengthHorizontalAxisClick();
    void Inchesin1Click(int index);
    void Pounds1Click(int index);
    void Inchesin3Click(int index);
    void DefaultUnits1Click();
    void CheckBox4Click();
    void ListBox1Click();
    void Button11Click();
    void Button14Click();
    // A change of a variable list by the user.
    void VariableListChanged();

    // The tracking line: the holder's pointer position in plot terms.
    void WriteLabelPoint(double x, double y);

    // Makes the pile list's entries, none selected.
    void SetPileEntries(const QStringList& entries);
    // Which entries of the pile list are selected, in list order.
    std::vector<bool> SelectedPiles() const;

    // Runs when the window becomes active: the holder steps, then the
    // window's own (window classes override it and call ActivateHolder at
    // their point).
    virtual void FormActivate();

protected:
    // The holder steps of activation: a fresh holder for a new showing,
    // docked in the panel and made current; the tracking flag; the model's
    // default units; the marker spacing widened for many piles.
    void ActivateHolder();
    // A client size brought up to the least size (800 x 600 within the
    // screen).
    void SetClientSize(int width, int height);
    // The column left of the plot in which the window places its choices,
    // above the shared options and buttons.
    QVBoxLayout* ChoicesLayout() const { return fChoices; }
    // A stepper beside a one-of list: its arrows move the selection one
    // entry (nothing at the ends) and then run the change step; upIsNext
    // chooses which arrow goes on. Buttons "1" and "n" beside it select the
    // first and last entry and run the change step.
    QWidget* MakeStepper(const std::function<QComboBox*()>& list, bool upIsNext,
                         const std::function<void()>& changed);
    QPushButton* MakeFirstButton(const std::function<QComboBox*()>& list,
                                 const std::function<void()>& changed);
    QPushButton* MakeLastButton(const std::function<QComboBox*()>& list,
                                const std::function<void()>& changed);

    // A group of a variable list with its 2-D and 3-D twins, only the
    // model's dimension shown at a time, and a stepper over the twin shown
    // that then runs the window's request change. A choice in a twin runs
    // VariableListChanged. A wide group gives its list the whole width and
    // puts the stepper under the list's right end.
    struct TVariableTwins {
        const char* Name2D;
        const char* Name3D;
        std::span<const char* const> List2D;
        std::span<const char* const> List3D;
    };
    QGroupBox* VariableGroup(const char* name, const char* caption, const TVariableTwins& twins,
                             QComboBox*& combo2D, QComboBox*& combo3D, const char* stepper,
                             bool upIsNext, bool wide = false);

    // The window's location plot is chosen: x at the bottom, no depth axis.
    virtual bool LocationPlot() const { return false; }
    // The window's plot for various piles is chosen.
    virtual bool VariousPilesPlot() const { return false; }
    // The window's change step for its one-of list.
    virtual void OneOfListChanged() {}
    // A change of the request while the location plot is chosen: the
    // window's flags and "PLOT".
    virtual void RequestChanged() { RequestPlot(Pending, *this); }
    // The showing ends: the holder is freed.
    virtual void FormClose();

    // IChartPlotSteps: reading and assigning do nothing unless the window
    // has such steps; the holder is prepared and regenerated here.
    void ReadResults() override {}
    void AssignResults() override {}
    void PrepareHolder() override;
    void RegenerateHolder() override;
    void EnablePlot(bool enabled) override;

    void done(int result) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreatePlotMenu(QMenuBar* bar);
    void CreateUnitsMenu(QMenuBar* bar);
    // A unit submenu: its items by index with their handler.
    QMenu* CreateUnitMenu(const char* name, const QString& caption,
                          std::span<const TChartUnit> units, const char* suffix,
                          void (TChartDialogFrame::*handler)(int));
    // The item of the index checked, the others not.
    static void CheckIndexItem(QMenu* menu, int index);
    void ShowSelection(const QString& summary);
    // "Export Excel" only while the workbook export is registered.
    void EnableExport();
    void ApplyUnits(const TChartUnits& units);
    TChartUnits HolderUnits() const;
    TChartUnits ModelDefaultUnits() const;
    // The least client size on the window's screen.
    QSize LeastClientSize() const;

    TChartWindow fKind;
    QWidget* fClient;
    QVBoxLayout* fChoices;
    QMenuBar* fMenuBar;
    QMenu* fDepthMenu;
    QMenu* fForceMenu;
    QMenu* fLengthMenu;
    QMenu* fMarkersMenu;
    QPointer<TPltForm> fHolder;
    // The pile list is being set from code: its change is not a click.
    bool fSettingSelection = false;
};

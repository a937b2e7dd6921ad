#pragma once

#include "plots/PlotSpcConversion.h"
#include "plots/PlotSpcRequest.h"
#include "plots/ui/ChartDialogFrame.h"
#include "results/ResultsFile.h"
#include "results/PlotSpcResults.h"

#include <string>

class QRadioButton;

// The special-plot window: one result variable along the piles at a load
// case, combination or envelope; along one pile through the cases,
// combinations or the two envelopes; or a force on the pile cap against its
// movement through the cases. It reads the blocks of its request into a
// record of its own, fills the special-plot graph from them and converts
// that graph into the docked holder.
class TDlgPlotSpc : public TChartDialogFrame {
    Q_OBJECT
public:
    explicit TDlgPlotSpc(QWidget* parent);

    // The main window's result selection, given by the command that shows
    // the window: 1 load cases or 2 combinations, the current number, and
    // whether some case or combination has results.
    int CurrentCaseComb = 1;
    int CurrentLoadCaseComb = 1;
    bool SomeResults = false;
    // Some case or combination varies the axial load along the piles: the
    // full variable lists show, else the reduced ones.
    bool AxialVariationUsed = true;

    // Plot type.
    QGroupBox* GroupBox9;
    QRadioButton* RadioButton8;  // for multiple piles
    QRadioButton* RadioButton7;  // for multiple cases at a specific pile
    QRadioButton* RadioButton11; // for multiple cases at the pile cap
    // Cases or combinations.
    QGroupBox* GroupBox11;
    QRadioButton* RadioButton9;  // load cases
    QRadioButton* RadioButton10; // load combinations
    QCheckBox* CheckEnvelopes;
    // The one case, combination, envelope or pile of the request.
    QGroupBox* GroupBox10;
    QComboBox* ComboBox7;
    QLabel* Label17;
    // The variable lists, 2-D and 3-D twins.
    QGroupBox* GroupBox8;
    QComboBox* ComboBox4;
    QComboBox* ComboBox5;
    QGroupBox* GroupBox21;
    QComboBox* ComboBox17;
    QComboBox* ComboBox18;
    QGroupBox* GroupBox13;
    QComboBox* ComboBox6;
    QComboBox* ComboBox8;
    QGroupBox* GroupBox14;
    QComboBox* ComboBox9;
    QComboBox* ComboBox10;

    void FormActivate() override;
    void RadioButton8Click();
    void RadioButton7Click();
    void RadioButton11Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void CheckEnvelopesClick();
    void UpdateListBox();
    // The gate of the case or pile choice.
    void ComboBox7Change();
    void CheckBox5Click();
    // Builds the request, reads its blocks and fills the graph.
    void ReadData();

    // The request of the controls as the next read sends it.
    TSpecialPlotRequest GetParamData() const;
    // The request read last and what it read.
    const TSpecialPlotRequest& ReadRequest() const { return fReadRequest; }
    const TSpecialPlotResults& SpecialPlotResults() const { return fResults; }
    // "Envelopes" is enabled and checked.
    bool EnvelopesOn() const;

protected:
    bool LocationPlot() const override;
    bool VariousPilesPlot() const override;
    void OneOfListChanged() override { ComboBox7Change(); }
    void RequestChanged() override;
    void ReadResults() override { ReadData(); }
    void ConvertPlot() override;
    void DrawPlot() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateChoices();
    QGroupBox* OneOfGroup();
    bool ThreeD() const;
    int Piles() const;
    QComboBox* Twin(QComboBox* list2D, QComboBox* list3D) const;
    TSpecialPlotType PlotType() const;
    bool Combinations() const;
    const TGridTable& StatusTable() const;
    // The one-of list refilled for the plot type, its first entry chosen.
    void FillOneOf(bool kindChosen);
    void FillCurveList(const TSpecialCurveList& list);
    void ShowGroups();
    void EnableEnvelopes();
    // Appends or removes the two demand/capacity entries of the 3-D lists.
    void SetDemandCapacity(bool listed);
    void KindChosen(bool combinations);
    TSpecialPlotView CurrentView() const;
    // The status line under the plot; empty shows the plot's own lines.
    void SetStatusLine(const std::string& text);
    std::string VariableName(const TSpecialPlotRequest& request) const;

    TResultsFileReader fReader;
    TSpecialPlotResults fResults;
    TSpecialPlotRequest fReadRequest;
    // The view of the curves read last: a unit change before the next read
    // converts them as what they are.
    TSpecialPlotView fReadView;
    bool fHasReadView = false;
    bool fEnvelopesEnabled = false;
    std::string fStatusLine;
};

// Registers the window under "TDlgPlotSpc": made once over the dialogs'
// parent and shown modally by the special plots command, which gives it the
// fields CurrentCaseComb, CurrentLoadCaseComb and SomeResults.
void RegisterSpecialPlotDialog();

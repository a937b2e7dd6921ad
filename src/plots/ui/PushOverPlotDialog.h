#pragma once

#include "plots/PushOverRequest.h"
#include "plots/ui/ChartDialogFrame.h"
#include "plots/ui/PltForm.h"
#include "results/PushOverCase.h"
#include "results/ResultsFile.h"

#include <string>
#include <vector>

class QRadioButton;

// The push-over plot window: one variable along the piles at one push-over
// point, along one pile at every point, or one response curve through the
// points at the cap, a pile head or a node. It reads its case into a record
// of its own, has the special-plot graph filled for its request and
// converts that graph into the docked holder.
class TDlgPlotPush : public TChartDialogFrame {
    Q_OBJECT
public:
    explicit TDlgPlotPush(QWidget* parent);

    // Plot type, location and axes.
    QGroupBox* GroupBox9;
    QRadioButton* RadioButton8; // for various piles
    QRadioButton* RadioButton7; // for various increments at a pile
    QRadioButton* RadioButton11; // at specific locations
    QGroupBox* GroupBox11;
    QRadioButton* RadioButton9; // at the pile cap
    QRadioButton* RadioButton10; // at pile heads
    QRadioButton* RadioButton12; // along piles
    // The increments and the location pile.
    QGroupBox* GroupBox17;
    QLineEdit* Edit4;
    QListWidget* ListBox4;
    QLabel* Label22;
    QPushButton* Button21;
    QPushButton* Button23;
    QGroupBox* GroupBox15;
    QLineEdit* Edit2;
    QListWidget* ListBox2;
    QLabel* Label19;
    QLineEdit* Edit3;
    QListWidget* ListBox3;
    QRadioButton* RadioButton14; // global
    QRadioButton* RadioButton13; // local
    // The one-of lists.
    QGroupBox* GroupBox10;
    QComboBox* ComboBox7;
    QLabel* Label17;
    QGroupBox* GroupBox14;
    QComboBox* ComboBox9;
    QComboBox* ComboBox10;
    QGroupBox* GroupBox18;
    QComboBox* ComboBox12;
    QLabel* Label23;
    QGroupBox* GroupBox16;
    QComboBox* ComboBox11;
    QLabel* Label20;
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
    QGroupBox* GroupBox19;
    QComboBox* ComboBox13;
    QComboBox* ComboBox14;
    QGroupBox* GroupBox22;
    QComboBox* ComboBox19;
    QComboBox* ComboBox20;
    QGroupBox* GroupBox20;
    QComboBox* ComboBox15;
    QComboBox* ComboBox16;
    QGroupBox* GroupBox23;
    QComboBox* ComboBox21;
    QComboBox* ComboBox22;

    void FormActivate() override;
    void RadioButton8Click();
    void ComboBox11Change();
    void ComboBox7Change();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void Button21Click();
    void Button23Click();
    void CheckBox5Click();

    // The request of the controls.
    TPushOverPlotRequest GetParamData() const;
    // The case record the window read last.
    const TPushOverCase& PushOverCase() const { return fRecord; }

protected:
    bool LocationPlot() const override;
    bool VariousPilesPlot() const override;
    void OneOfListChanged() override { ComboBox7Change(); }
    void RequestChanged() override;
    void ReadResults() override;
    void AssignResults() override;
    void ConvertPlot() override;
    void DrawPlot() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateChoices();
    bool ThreeD() const;
    // The variable list of the model's dimension of a twin pair.
    QComboBox* Twin(QComboBox* list2D, QComboBox* list3D) const;
    int SelectedCase() const;
    bool CaseAxial(int ncase) const;
    void FillCases();
    void FillIncrements();
    void FillPiles();
    void FillNodes(int pile);
    void ShowIncrementSummary(const QString& summary);
    void ShowGroups();
    // The status line under the plot; empty shows the plot's own lines.
    void SetStatusLine(const std::string& text);
    std::vector<int> PileIncrements() const;

    std::vector<int> fCases;
    TResultsFileReader fReader;
    TPushOverCase fRecord;
    std::string fReadError;
    std::string fStatusLine;
    // The variable groups shown are those of a case with the axial flag.
    bool fGroupAxial = false;
    bool fSettingLists = false;
};

// Registers the window under "TDlgPlotPush": made once over the dialogs'
// parent and shown modally by the push-over plots command.
void RegisterPushOverPlotDialog();

/*
 * Lets the user choose which pile head quantity the 3D view shows, in which axes, and with which
 * bars, values and filter. The view holds the state: handlers write a choice there, have it redraw
 * and, where the extremes may change, gather them again for the labels. FormActivate runs the
 * other way and copies the view's state into the controls. The list of quantities depends on the
 * axes and on whether the model is 2D, so TwoD and Axes together decide the items, the index limit
 * and the units.
 */
#include "view3d/ui/CapResponseWindow.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "tables/SpinLadder.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/CapResponseQuantities.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The code Axes() returns when the reduction factors are chosen.
constexpr int kReductionFactors = 2;

// Without group data the answer is false, so the 3D lists are used.
bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

QString FieldText(double value) {
    return QString::fromStdString(ContourFieldText(value));
}

// Codes 1 and 2 pick their own button and any other value the first, so a stored 7 still leaves
// one button checked.
void CheckIn(QRadioButton* const (&buttons)[3], int code) {
    buttons[code == 1 ? 1 : code == 2 ? 2 : 0]->setChecked(true);
}

} // namespace

TDlgCapResponse::TDlgCapResponse()
    : TToolWindow("DlgCapResponse", QStringLiteral("Pile Heads Response"),
                  &T3DViewRecord::CapResponseExists) {
    // Must come first, as it creates the combo box filled below.
    BuildControls();
    // The list is as wide as its longest items, those of a 3-D model.
    for (const std::string& item : CapResponseItems(false, 0))
        ComboBoxType->addItem(QString::fromStdString(item));
    // The size is taken while the longest items are in the list; FormActivate later replaces them
    // with those of the current model.
    FitAndPlace({ClientWidth, ClientHeight}, QPointF(0.75, 0.5));
}

void TDlgCapResponse::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    CheckBoxCapResponse = Named("CheckBoxCapResponse",
                                new QCheckBox(QStringLiteral("Show Pile Heads Response")));
    layout->addWidget(CheckBoxCapResponse);
    auto* typeRow = new QHBoxLayout;
    Label11 = Named("Label11", new QLabel(QStringLiteral(" Type")));
    ComboBoxType = Named("ComboBoxType", new QComboBox);
    const TSpinButtons listSpin = NewSpinButtons(
        this, "SpinButtonComboBox", [this](int step) { SpinButtonComboBoxClick(step > 0); });
    SpinButtonComboBoxUp = listSpin.Up;
    SpinButtonComboBoxDown = listSpin.Down;
    typeRow->addWidget(Label11);
    typeRow->addWidget(ComboBoxType, 1);
    typeRow->addLayout(listSpin.Layout);
    layout->addLayout(typeRow);
    Label6 = Named("Label6", new QLabel);
    layout->addWidget(Label6);

    auto* axesRow = new QHBoxLayout;
    LocalAxesRadioButton =
        Named("LocalAxesRadioButton", new QRadioButton(QStringLiteral("Local Axes")));
    GlobalAxesRadioButton =
        Named("GlobalAxesRadioButton", new QRadioButton(QStringLiteral("Global Axes")));
    RedFactorsRadioButton =
        Named("RedFactorsRadioButton", new QRadioButton(QStringLiteral("Reduction Factors")));
    for (QRadioButton* b : {LocalAxesRadioButton, GlobalAxesRadioButton, RedFactorsRadioButton})
        axesRow->addWidget(b);
    // Checked before the signals are connected, so no handler runs for it.
    LocalAxesRadioButton->setChecked(true);
    layout->addLayout(axesRow);

    auto* bars = new QGridLayout;
    CheckBoxBarPlot = Named("CheckBoxBarPlot", new QCheckBox(QStringLiteral("Show Bar Plot")));
    bars->addWidget(CheckBoxBarPlot, 1, 0);
    // Builds one factor column, with the caption in row 0 and the field with its spin buttons in
    // row 1. The member pointer names the stored factor to step, and up and down hand the new
    // buttons back to the caller's members.
    auto factorField = [&](int column, const char* label, const char* name, const char* spinName,
                           double TDlgCapResponse::*factor, QToolButton*& up,
                           QToolButton*& down) {
        auto* field = Named(name, new QLineEdit);
        // field and factor are captured by value because the handler outlives this call, while
        // this->*factor is read at the click and so gives the current factor.
        const TSpinButtons spin = NewSpinButtons(this, spinName, [this, field, factor](int step) {
            SpinFactorClick(*field, this->*factor, step > 0);
        });
        up = spin.Up;
        down = spin.Down;
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addLayout(spin.Layout);
        bars->addWidget(new QLabel(QString::fromLatin1(label)), 0, column);
        bars->addLayout(row, 1, column);
        return field;
    };
    EditLenghtFactor =
        factorField(1, "Bar Length Factor", "EditLenghtFactor", "SpinButtonLenghtFactor",
                    &TDlgCapResponse::fLengthFactor, SpinButtonLenghtFactorUp,
                    SpinButtonLenghtFactorDown);
    EditWidthFactor = factorField(2, "Bar Width Factor", "EditWidthFactor", "SpinButtonWidthFactor",
                                  &TDlgCapResponse::fWidthFactor, SpinButtonWidthFactorUp,
                                  SpinButtonWidthFactorDown);
    layout->addLayout(bars);

    auto* valuesRow = new QHBoxLayout;
    CheckBoxValues = Named("CheckBoxValues", new QCheckBox(QStringLiteral("Show Values")));
    CheckBoxOnlyMaximums =
        Named("CheckBoxOnlyMaximums", new QCheckBox(QStringLiteral("Only Maximums ")));
    valuesRow->addWidget(CheckBoxValues);
    valuesRow->addWidget(CheckBoxOnlyMaximums);
    layout->addLayout(valuesRow);

    // Radio buttons exclude each other within one parent. The group box as parent keeps the filter
    // choice independent of the axes buttons, which sit in the frame.
    GroupBox1 = Named("GroupBox1", new QGroupBox(QStringLiteral("Options")));
    auto* filters = new QVBoxLayout(GroupBox1);
    RadioButtonAllPiles = Named("RadioButtonAllPiles",
                                new QRadioButton(QStringLiteral("Based in Results for All Piles")));
    RadioButtonViewPiles = Named(
        "RadioButtonViewPiles", new QRadioButton(QStringLiteral("Based in Results for Visible Piles")));
    RadioButtonSelectedPiles =
        Named("RadioButtonSelectedPiles",
              new QRadioButton(QStringLiteral("Based in Results for Selected Piles")));
    for (QRadioButton* b : {RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles})
        filters->addWidget(b);
    RadioButtonAllPiles->setChecked(true);
    layout->addWidget(GroupBox1);
    Label8 = Named("Label8", new QLabel);
    Label9 = Named("Label9", new QLabel);
    layout->addWidget(Label8);
    layout->addWidget(Label9);
    CheckBoxPileNumbers =
        Named("CheckBoxPileNumbers", new QCheckBox(QStringLiteral("Show Pile Numbers")));
    layout->addWidget(CheckBoxPileNumbers);

    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    Button3->setAutoDefault(false);
    outer->addWidget(Button3, 0, Qt::AlignHCenter);

    // toggled also fires when code changes the state, not only when the user does.
    connect(CheckBoxCapResponse, &QCheckBox::toggled, this,
            [this] { RunReported([this] { CheckBoxCapResponseClick(); }); });
    // activated fires only for a choice by the user, so refilling the list or setting its index in
    // code does not start the handler.
    connect(ComboBoxType, &QComboBox::activated, this,
            [this] { RunReported([this] { ComboBoxTypeChange(); }); });
    const std::pair<QRadioButton*, int> axes[] = {
        {LocalAxesRadioButton, 0}, {GlobalAxesRadioButton, 1}, {RedFactorsRadioButton, 2}};
    // A change of axes toggles two buttons, one off and one on. The test of on lets only the newly
    // checked one act, with its own copy of the code.
    for (const auto& [button, code] : axes)
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool on) {
            if (on)
                RunReported([this, code] { AxesClick(code); });
        });
    connect(CheckBoxBarPlot, &QCheckBox::toggled, this, &TDlgCapResponse::CheckBoxBarPlotClick);
    connect(EditLenghtFactor, &QLineEdit::textChanged, this,
            &TDlgCapResponse::EditLenghtFactorChange);
    connect(EditWidthFactor, &QLineEdit::textChanged, this,
            &TDlgCapResponse::EditWidthFactorChange);
    connect(CheckBoxValues, &QCheckBox::toggled, this, &TDlgCapResponse::CheckBoxValuesClick);
    connect(CheckBoxOnlyMaximums, &QCheckBox::toggled, this,
            &TDlgCapResponse::CheckBoxOnlyMaximumsClick);
    const std::pair<QRadioButton*, int> filterButtons[] = {
        {RadioButtonAllPiles, 0}, {RadioButtonViewPiles, 1}, {RadioButtonSelectedPiles, 2}};
    for (const auto& [button, code] : filterButtons)
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool on) {
            if (on)
                FilterClick(code);
        });
    connect(CheckBoxPileNumbers, &QCheckBox::toggled, this,
            &TDlgCapResponse::CheckBoxPileNumbersClick);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

// Uses the same codes as CheckIn and AxesClick: 0 for local axes, 1 for global axes and 2 for
// reduction factors.
int TDlgCapResponse::Axes() const {
    if (RedFactorsRadioButton->isChecked())
        return 2;
    return GlobalAxesRadioButton->isChecked() ? 1 : 0;
}

int TDlgCapResponse::Filter() const {
    if (RadioButtonAllPiles->isChecked())
        return 0;
    return RadioButtonViewPiles->isChecked() ? 1 : 2;
}

// With 6 items, 9 becomes 5 and -1 becomes 0. The list must have at least one item, since
// std::clamp needs an upper limit no lower than 0.
int TDlgCapResponse::WithinList(int index) const {
    const int last = static_cast<int>(CapResponseItems(TwoD(), Axes()).size()) - 1;
    return std::clamp(index, 0, last);
}

// Reads the axes buttons, so they must be set before the call. The index is used as given; callers
// limit it with WithinList, and fIndex and the view are left to them.
void TDlgCapResponse::FillList(int index) {
    ComboBoxType->clear();
    for (const std::string& item : CapResponseItems(TwoD(), Axes()))
        ComboBoxType->addItem(QString::fromStdString(item));
    ComboBoxType->setCurrentIndex(index);
}

void TDlgCapResponse::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    // The factors are kept here as well as in the fields, because the spin buttons step from these
    // numbers and not from the text.
    fLengthFactor = view->BarLenghtFactor;
    fWidthFactor = view->BarWidthFactor;
    WriteField(*EditLenghtFactor, FieldText(fLengthFactor));
    WriteField(*EditWidthFactor, FieldText(fWidthFactor));
    CheckBoxCapResponse->setChecked(view->ShowCapResponse);
    CheckBoxBarPlot->setChecked(view->ShowBarCapResponse);
    CheckBoxValues->setChecked(view->ShowValuesCapResponse);
    CheckBoxPileNumbers->setChecked(view->ShowPileNumbers);
    CheckBoxOnlyMaximums->setChecked(view->ShowValuesCapResponseMaximums);
    // Called outright, since a check box that already had the right state sends no toggled signal
    // and its handler would not run.
    EnableControls();
    EnableFactors();
    // The axes have to be checked before the index is limited and the list filled below, as both
    // steps ask Axes() which list applies.
    CheckIn({LocalAxesRadioButton, GlobalAxesRadioButton, RedFactorsRadioButton},
            view->LocalCapResponse);
    CheckIn({RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles},
            view->ShowValuesCapResponseOnlyView);
    // A quantity kept from another list or model is limited to this one.
    fIndex = WithinList(view->CapResponseSelected);
    view->CapResponseSelected = fIndex;
    FillList(fIndex);
    Label8->clear();
    Label9->clear();
    // The extremes are gathered only while the response is shown; otherwise both labels stay
    // empty.
    if (CheckBoxCapResponse->isChecked()) {
        view->GetMaxCapResponse();
        SetMaxMinLabels();
    }
    // Comes after FillList, because the units follow the list's current index.
    WriteLabelUnits();
}

void TDlgCapResponse::EnableControls() {
    const bool on = CheckBoxCapResponse->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ComboBoxType, SpinButtonComboBoxUp, SpinButtonComboBoxDown,
                                         CheckBoxBarPlot, CheckBoxValues, CheckBoxPileNumbers,
                                         LocalAxesRadioButton, GlobalAxesRadioButton})
        control->setEnabled(on);
    // Needs both boxes checked, so CheckBoxValuesClick has to call this method too.
    CheckBoxOnlyMaximums->setEnabled(on && CheckBoxValues->isChecked());
}

// Depends on the bar plot box alone, not on whether the response is shown.
void TDlgCapResponse::EnableFactors() {
    const bool on = CheckBoxBarPlot->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             EditLenghtFactor, SpinButtonLenghtFactorUp, SpinButtonLenghtFactorDown,
             EditWidthFactor, SpinButtonWidthFactorUp, SpinButtonWidthFactorDown})
        control->setEnabled(on);
}

// Keeps the position in the list rather than the quantity: index 4 stays 4 after a change of axes
// if the new list is long enough, and otherwise becomes its last item.
void TDlgCapResponse::UpdateComboBox() {
    TDlg3DView* view = View();
    if (!view)
        return;
    fIndex = WithinList(view->CapResponseSelected);
    FillList(fIndex);
    view->CapResponseSelected = fIndex;
}

// Label8 holds either a message or the maxima and Label9 only the minima, so Label9 is cleared
// first and stays empty on the early returns that follow. The labels come from extremes the view
// already holds, so a handler whose change affects them calls GetMaxCapResponse beforehand.
void TDlgCapResponse::SetMaxMinLabels() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    Label9->clear();
    const std::string none = view->NoResultsText();
    if (!none.empty()) {
        Label8->setText(QString::fromStdString(none));
        return;
    }
    // Tested before the maximums box, so the message appears even when no extremes are asked for.
    if (Axes() == kReductionFactors && !view->HasReductionFactors()) {
        Label8->setText(QStringLiteral("No reduction factors in these results"));
        return;
    }
    if (!CheckBoxOnlyMaximums->isChecked()) {
        Label8->clear();
        return;
    }
    Label8->setText(QString::fromStdString(view->GetCapResponseMaxLabels()));
    Label9->setText(QString::fromStdString(view->GetCapResponseMinLabels()));
}

void TDlgCapResponse::WriteLabelUnits() {
    Label6->setText(QString::fromStdString(
        CapResponseUnits(TwoD(), Axes(), ComboBoxType->currentIndex(), ModelResultUnits())));
}

void TDlgCapResponse::CheckBoxCapResponseClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    view->ShowCapResponse = CheckBoxCapResponse->isChecked();
    EnableControls();
    // Push-over results are switched off by either state of the box, before the redraw.
    view->ShowPushOverResults = false;
    view->RedrawComplete();
    if (CheckBoxCapResponse->isChecked()) {
        view->GetMaxCapResponse();
        SetMaxMinLabels();
    }
}

void TDlgCapResponse::ComboBoxTypeChange() {
    TDlg3DView* view = View();
    const int index = ComboBoxType->currentIndex();
    // currentIndex is -1 when the list has no current item.
    if (!view || index < 0)
        return;
    fIndex = index;
    // Stored before GetMaxCapResponse, so that the extremes are those of the new quantity.
    view->CapResponseSelected = index;
    view->GetMaxCapResponse();
    SetMaxMinLabels();
    WriteLabelUnits();
    view->RedrawComplete();
}

// The clicked button is already checked when toggled arrives, so UpdateComboBox finds the new list
// through Axes(). The extremes and units come after it because the selected index may have moved.
void TDlgCapResponse::AxesClick(int local) {
    TDlg3DView* view = View();
    if (!view)
        return;
    view->LocalCapResponse = local;
    UpdateComboBox();
    view->GetMaxCapResponse();
    SetMaxMinLabels();
    WriteLabelUnits();
    view->RedrawComplete();
}

void TDlgCapResponse::CheckBoxBarPlotClick() {
    if (TDlg3DView* view = View()) {
        view->ShowBarCapResponse = CheckBoxBarPlot->isChecked();
        EnableFactors();
        view->RedrawComplete();
    }
}

// Empty text, a busy window or a missing view gives false and leaves value untouched. Clearing a
// field to type a new number therefore keeps the last factor.
bool TDlgCapResponse::FactorOf(const QString& text, double& value) const {
    if (text.isEmpty() || Busy() || !View())
        return false;
    // The text is read with the user's decimal separator, so 1,5 means one and a half where that
    // is a comma.
    value = TextToFloat(text.toStdString(), UserNumberFormat().DecimalSeparator);
    return true;
}

// Runs on each change of the text, whether typed or set by a spin button, so the view is redrawn
// while the user types.
void TDlgCapResponse::EditLenghtFactorChange(const QString& text) {
    RunReported([&] {
        double value = 0.0;
        if (!FactorOf(text, value))
            return;
        fLengthFactor = value;
        // View() is not null here, since FactorOf gives true only with a view.
        View()->BarLenghtFactor = value;
        View()->RedrawComplete();
    });
}

void TDlgCapResponse::EditWidthFactorChange(const QString& text) {
    RunReported([&] {
        double value = 0.0;
        if (!FactorOf(text, value))
            return;
        fWidthFactor = value;
        View()->BarWidthFactor = value;
        View()->RedrawComplete();
    });
}

// Only the text is set here. The field's textChanged signal then runs the edit handler, which
// stores the new factor and redraws.
void TDlgCapResponse::SpinFactorClick(QLineEdit& field, double factor, bool up) {
    field.setText(FieldText(UpDownFactorValue(up, factor)));
}

void TDlgCapResponse::CheckBoxValuesClick() {
    if (TDlg3DView* view = View()) {
        view->ShowValuesCapResponse = CheckBoxValues->isChecked();
        // Updates the maximums box, which is usable only while values are shown.
        EnableControls();
        SetMaxMinLabels();
        view->RedrawComplete();
    }
}

void TDlgCapResponse::CheckBoxOnlyMaximumsClick() {
    if (TDlg3DView* view = View()) {
        view->ShowValuesCapResponseMaximums = CheckBoxOnlyMaximums->isChecked();
        // Writes the extremes when the box is checked and clears them when it is not.
        SetMaxMinLabels();
        view->RedrawComplete();
    }
}

// The filter codes are 0 for all piles, 1 for visible and 2 for selected ones. The extremes are
// gathered again before the labels are written, as they depend on the piles counted.
void TDlgCapResponse::FilterClick(int filter) {
    if (TDlg3DView* view = View()) {
        view->ShowValuesCapResponseOnlyView = filter;
        view->RedrawComplete();
        view->GetMaxCapResponse();
        SetMaxMinLabels();
    }
}

// Pile numbers do not affect the extremes or units, so a redraw is enough.
void TDlgCapResponse::CheckBoxPileNumbersClick() {
    if (TDlg3DView* view = View()) {
        view->ShowPileNumbers = CheckBoxPileNumbers->isChecked();
        view->RedrawComplete();
    }
}

// Up moves towards the first item: from index 3 it goes to 2, and down goes to 4. At either end
// nothing happens, as the list does not wrap round.
void TDlgCapResponse::SpinButtonComboBoxClick(bool up) {
    const int index = ComboBoxType->currentIndex();
    const int next = up ? index - 1 : index + 1;
    if (index < 0 || next < 0 || next >= ComboBoxType->count())
        return;
    ComboBoxType->setCurrentIndex(next);
    // Setting the index in code does not send activated, so the handler is called here.
    RunReported([this] { ComboBoxTypeChange(); });
}

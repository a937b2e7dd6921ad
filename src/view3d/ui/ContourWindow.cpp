/*
 * Runs a contour window's controls against a view whose fields are reached through the member
 * pointers in fFields, so one set of handlers can serve different contours. The view holds the
 * lasting state, and fRange is a working copy of the minimum, maximum, increment and divisions.
 * SetDefaultValues loads that copy, and the edit handlers change it, write the result back and
 * redraw. Picking a quantity stores the selection, asks the derived class for a range and units,
 * and reloads the fields. Handlers that write to the view return early when there is none.
 */
#include "view3d/ui/ContourWindow.h"

#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "tables/SpinLadder.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/Dlg3DView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString FieldText(double value) {
    return QString::fromStdString(ContourFieldText(value));
}

// Reads the text with the user's decimal separator, so a typed number follows the same convention
// as the user's number format.
double FieldValue(const QString& text) {
    return TextToFloat(text.toStdString(), UserNumberFormat().DecimalSeparator);
}

} // namespace

// Only builds and connects the controls. The virtual hooks can't reach the derived class from
// here, so filling the list and loading the state are left to the derived constructor and
// FormActivate.
TContourWindow::TContourWindow(const char* name, const QString& caption,
                               bool T3DViewRecord::*flag, const TContourViewFields& fields,
                               const QString& onlyMaxsCaption, const QString& itemName)
    : TToolWindow(name, caption, flag), fFields(fields) {
    BuildControls(onlyMaxsCaption, itemName);
}

// Lays out one row of label, field and spin buttons, and registers the field and both buttons in
// fRangeControls so that EnableControls switches them together.
QLineEdit* TContourWindow::AddField(QGridLayout& grid, int row, const char* name,
                                    const QString& label, const char* spinName,
                                    std::function<void(int)> step) {
    auto* field = Named(name, new QLineEdit);
    const TSpinButtons spin = NewSpinButtons(this, spinName, std::move(step));
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(field, row, 1);
    grid.addLayout(spin.Layout, row, 2);
    fRangeControls.insert(fRangeControls.end(), {field, spin.Up, spin.Down});
    return field;
}

void TContourWindow::BuildControls(const QString& onlyMaxsCaption, const QString& itemName) {
    auto* layout = new QVBoxLayout(this);
    CheckBoxContourPlot =
        Named("CheckBoxContourPlot", new QCheckBox(QStringLiteral("Show Contour Plot")));
    layout->addWidget(CheckBoxContourPlot);
    // Stays empty here; widgets added to it later appear between the show box and the list's
    // caption. fBelowList does the same beneath the list.
    fAboveList = new QVBoxLayout;
    layout->addLayout(fAboveList);
    layout->addWidget(new QLabel(itemName));
    auto* listRow = new QHBoxLayout;
    ComboBoxContourPlot = Named("ComboBoxContourPlot", new QComboBox);
    const TSpinButtons listSpin = NewSpinButtons(this, "SpinButtonComboBox", [this](int step) {
        SpinButtonComboBoxUpDownClick(step > 0);
    });
    listRow->addWidget(ComboBoxContourPlot, 1);
    listRow->addLayout(listSpin.Layout);
    layout->addLayout(listRow);
    fListControls = {ComboBoxContourPlot, listSpin.Up, listSpin.Down};
    fBelowList = new QVBoxLayout;
    layout->addLayout(fBelowList);
    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(new QLabel(QStringLiteral("Units")));
    Label6 = Named("Label6", new QLabel);
    unitsRow->addWidget(Label6, 1);
    layout->addLayout(unitsRow);

    layout->addWidget(new QLabel(QStringLiteral("Contour Values")));
    auto* grid = new QGridLayout;
    // Takes the address of the field member, not its value: the step is built before AddField has
    // returned the field, so the pointer is still unset at that moment. Field and range value are
    // both read at the click.
    auto valueStep = [this](QLineEdit** field, double TContourRange::*value) {
        return [this, field, value](int step) { SpinValueClick(**field, fRange.*value, step > 0); };
    };
    EditMinValue = AddField(*grid, 0, "EditMinValue", QStringLiteral("Minimum"),
                            "SpinButtonMinValue", valueStep(&EditMinValue, &TContourRange::Min));
    EditMaxValue = AddField(*grid, 1, "EditMaxValue", QStringLiteral("Maximum"),
                            "SpinButtonMaxValue", valueStep(&EditMaxValue, &TContourRange::Max));
    EditNumberInc = AddField(*grid, 2, "EditNumberInc", QStringLiteral("Divisions"),
                             "SpinButtonNumberInc",
                             [this](int step) { SpinButtonNumberIncClick(step > 0); });
    EditIncValue = AddField(*grid, 3, "EditIncValue", QStringLiteral("Increment"),
                            "SpinButtonIncValue", valueStep(&EditIncValue, &TContourRange::Inc));
    layout->addLayout(grid);

    CheckBoxContourLegend =
        Named("CheckBoxContourLegend", new QCheckBox(QStringLiteral("Show Contour Legend")));
    layout->addWidget(CheckBoxContourLegend);
    auto* options = new QLabel(QStringLiteral("Options"));
    QFont underlined = options->font();
    underlined.setUnderline(true);
    options->setFont(underlined);
    layout->addWidget(options);
    CheckBoxOnlyMaxs = Named("CheckBoxOnlyMaxs", new QCheckBox(onlyMaxsCaption));
    layout->addWidget(CheckBoxOnlyMaxs);
    // The item word follows from the caption: one containing "Plate" gives "Plates", anything else
    // "Piles", so "Show Only Pile(s) with Max/Min Values" leads to "Based in Results for All
    // Piles".
    const QString items = onlyMaxsCaption.contains(QStringLiteral("Plate")) ? QStringLiteral("Plates")
                                                                           : QStringLiteral("Piles");
    RadioButtonAllPiles = Named("RadioButtonAllPiles",
                                new QRadioButton(QStringLiteral("Based in Results for All ") + items));
    RadioButtonViewPiles = Named(
        "RadioButtonViewPiles", new QRadioButton(QStringLiteral("Based in Results for Visible ") + items));
    RadioButtonSelectedPiles =
        Named("RadioButtonSelectedPiles",
              new QRadioButton(QStringLiteral("Based in Results for Selected ") + items));
    // Set before the signals are connected, so BasisClick does not run during construction and
    // write to the view.
    RadioButtonAllPiles->setChecked(true);
    for (QRadioButton* button : {RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles})
        layout->addWidget(button);
    Label8 = Named("Label8", new QLabel);
    Label9 = Named("Label9", new QLabel);
    layout->addWidget(Label8);
    layout->addWidget(Label9);
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    // In a dialog, Enter typed in a field would otherwise press an auto-default button and close
    // the window.
    Button3->setAutoDefault(false);
    layout->addWidget(Button3, 0, Qt::AlignHCenter);

    // A check box emits toggled for setChecked from code as well, when the state changes, so
    // loading the state can run this handler. The list's activated signal comes from the user
    // alone, so code that moves the index calls the handler itself.
    connect(CheckBoxContourPlot, &QCheckBox::toggled, this,
            [this] { RunReported([this] { CheckBoxContourPlotClick(); }); });
    connect(ComboBoxContourPlot, &QComboBox::activated, this,
            [this] { RunReported([this] { ComboBoxContourPlotChange(); }); });
    connect(EditMinValue, &QLineEdit::textChanged, this, &TContourWindow::EditMinValueChange);
    connect(EditMaxValue, &QLineEdit::textChanged, this, &TContourWindow::EditMaxValueChange);
    connect(EditNumberInc, &QLineEdit::textChanged, this, &TContourWindow::EditNumberIncChange);
    connect(EditIncValue, &QLineEdit::textChanged, this, &TContourWindow::EditIncValueChange);
    connect(CheckBoxContourLegend, &QCheckBox::toggled, this,
            &TContourWindow::CheckBoxContourLegendClick);
    connect(CheckBoxOnlyMaxs, &QCheckBox::toggled, this, &TContourWindow::CheckBoxOnlyMaxsClick);
    const std::pair<QRadioButton*, int> basis[] = {
        {RadioButtonAllPiles, 0}, {RadioButtonViewPiles, 1}, {RadioButtonSelectedPiles, 2}};
    // Changing the basis toggles two buttons, one off and one on; only the one going on reports
    // its code, so the view is written once.
    for (const auto& [button, code] : basis)
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool on) {
            if (on)
                BasisClick(code);
        });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

void TContourWindow::UpdateWindows() {
    SetDefaultValues();
    SetMaxMinLabels();
}

// Copies the range from the view into fRange and then into the fields. The view is the source
// here, so edits must already be stored in it.
void TContourWindow::SetDefaultValues() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    fRange = {view->*fFields.Min, view->*fFields.Max, view->*fFields.Inc, view->*fFields.Div};
    // Each setText emits textChanged. While busy, the edit handlers return at once; otherwise
    // writing the minimum would rework the increment and redraw before the other fields are
    // filled.
    TBusy busy(*this);
    EditMinValue->setText(FieldText(fRange.Min));
    EditMaxValue->setText(FieldText(fRange.Max));
    EditNumberInc->setText(QString::number(fRange.Div));
    EditIncValue->setText(FieldText(fRange.Inc));
}

// Codes the basis as the view stores it: 0 for all, 1 for visible, 2 for selected items.
int TContourWindow::Basis() const {
    if (RadioButtonAllPiles->isChecked())
        return 0;
    return RadioButtonViewPiles->isChecked() ? 1 : 2;
}

// Three cases in order: a message from the view about absent results takes the first label, an
// unchecked "only" box leaves both empty, and otherwise the extremes for the chosen basis are
// shown.
void TContourWindow::SetMaxMinLabels() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const std::string none = view->NoResultsText();
    if (!none.empty()) {
        Label8->setText(QString::fromStdString(none));
        Label9->clear();
        return;
    }
    if (!CheckBoxOnlyMaxs->isChecked()) {
        Label8->clear();
        Label9->clear();
        return;
    }
    const auto [maxText, minText] = ExtremeLabels(*view, Basis());
    Label8->setText(QString::fromStdString(maxText));
    Label9->setText(QString::fromStdString(minText));
}

void TContourWindow::WriteLabelUnits() {
    Label6->setText(QString::fromStdString(UnitsText()));
}

// Replaces the whole list. Setting the index does not emit activated, so the view is neither
// changed nor redrawn.
void TContourWindow::FillList(const std::vector<std::string>& items, int index) {
    ComboBoxContourPlot->clear();
    for (const std::string& item : items)
        ComboBoxContourPlot->addItem(QString::fromStdString(item));
    ComboBoxContourPlot->setCurrentIndex(index);
}

void TContourWindow::ComboBoxContourPlotChange() {
    TDlg3DView* view = View();
    const int index = ComboBoxContourPlot->currentIndex();
    if (!view || index < 0)
        return;
    fIndex = index;
    // The selection is stored first because SetDefaultRange receives nothing but the view. The
    // fields are then reloaded from the range it leaves there.
    view->*fFields.Selected = index;
    view->*fFields.String = ComboBoxContourPlot->currentText().toStdString();
    SetDefaultRange(*view);
    SetDefaultValues();
    WriteLabelUnits();
    // Taken from the label, so WriteLabelUnits has to run first or the view would keep the units
    // of the previous quantity.
    view->*fFields.UnitsString = Label6->text().toStdString();
    view->RedrawComplete();
    SetMaxMinLabels();
}

void TContourWindow::SpinButtonComboBoxUpDownClick(bool UpClick) {
    const int index = ComboBoxContourPlot->currentIndex();
    // Up moves to the next higher index and both ends stop without wrapping: with 5 items, up at
    // index 4 gives min(5, 4) = 4, which equals the present index, and nothing happens.
    const int next = UpClick ? std::min(index + 1, ComboBoxContourPlot->count() - 1)
                             : std::max(index - 1, 0);
    if (next == index || next < 0)
        return;
    ComboBoxContourPlot->setCurrentIndex(next);
    RunReported([this] { ComboBoxContourPlotChange(); });
}

void TContourWindow::EnableControls() {
    const bool on = CheckBoxContourPlot->isChecked();
    CheckBoxContourLegend->setEnabled(on);
    for (QWidget* control : fListControls)
        control->setEnabled(on);
    CheckBoxOnlyMaxs->setEnabled(on);
    for (QWidget* control : fRangeControls)
        control->setEnabled(on);
    // The basis buttons need both boxes checked, since the basis only matters when the extremes
    // are shown.
    const bool basis = on && CheckBoxOnlyMaxs->isChecked();
    for (QRadioButton* button : {RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles})
        button->setEnabled(basis);
}

void TContourWindow::LoadOptions() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    CheckBoxOnlyMaxs->setChecked(view->*fFields.OnlyMaxs);
    const int basis = view->*fFields.OnlyView;
    (basis == 1 ? RadioButtonViewPiles : basis == 2 ? RadioButtonSelectedPiles : RadioButtonAllPiles)
        ->setChecked(true);
    // Called explicitly because setChecked emits nothing when the state is already right, and the
    // handlers would then not update the enabling.
    EnableControls();
}

void TContourWindow::CheckBoxContourPlotClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    ShowChanged(*view, CheckBoxContourPlot->isChecked());
    CheckBoxOnlyMaxs->setChecked(view->*fFields.OnlyMaxs);
    EnableControls();
    view->ShowPushOverResults = false;
    // Ends as if the quantity had been picked anew, which redraws and also replaces a typed range
    // with the one from SetDefaultRange.
    ComboBoxContourPlotChange();
}

// Shared end of the minimum, maximum and divisions edits: the increment now in fRange goes to the
// view and to its field before the redraw.
void TContourWindow::ShowIncrement(TDlg3DView& view) {
    view.*fFields.Inc = fRange.Inc;
    WriteField(*EditIncValue, FieldText(fRange.Inc));
    view.RedrawComplete();
}

// Runs at every keystroke, so typing 150 applies 1, 15 and 150 in turn. An empty field is ignored
// and the last value stays in force while the user retypes.
void TContourWindow::EditMinValueChange(const QString& text) {
    TDlg3DView* view = View();
    if (text.isEmpty() || Busy() || !view)
        return;
    RunReported([&] {
        const double value = FieldValue(text);
        ApplyContourMinimum(fRange, value);
        view->*fFields.Min = value;
        ShowIncrement(*view);
    });
}

void TContourWindow::EditMaxValueChange(const QString& text) {
    TDlg3DView* view = View();
    if (text.isEmpty() || Busy() || !view)
        return;
    RunReported([&] {
        const double value = FieldValue(text);
        ApplyContourMaximum(fRange, value);
        view->*fFields.Max = value;
        ShowIncrement(*view);
    });
}

void TContourWindow::EditNumberIncChange(const QString& text) {
    TDlg3DView* view = View();
    if (text.isEmpty() || Busy() || !view)
        return;
    RunReported([&] {
        // A refused number leaves the view and the increment field as they were, with the typed
        // text still standing.
        if (!ApplyContourDivisions(fRange, TextToInt(text.toStdString())))
            return;
        view->*fFields.Div = fRange.Div;
        ShowIncrement(*view);
    });
}

void TContourWindow::EditIncValueChange(const QString& text) {
    TDlg3DView* view = View();
    if (text.isEmpty() || Busy() || !view)
        return;
    RunReported([&] {
        if (!ApplyContourIncrement(fRange, FieldValue(text)))
            return;
        view->*fFields.Inc = fRange.Inc;
        view->*fFields.Div = fRange.Div;
        // Here the divisions follow the increment. ShowIncrement is not used, as it would rewrite
        // the very field the user is typing in.
        WriteField(*EditNumberInc, QString::number(fRange.Div));
        view->RedrawComplete();
    });
}

// Steps from the value in fRange, not from the text, so an emptied field can still be stepped.
// Only the text is set here; the field's textChanged handler stores the value and redraws.
void TContourWindow::SpinValueClick(QLineEdit& field, double value, bool up) {
    field.setText(FieldText(UpDownSpinButtonValue(up, value)));
}

void TContourWindow::SpinButtonNumberIncClick(bool up) {
    RunReported([&] {
        // Unlike the other spin buttons this one starts from the text in the field; the new text
        // again reaches the view through EditNumberIncChange.
        const int n = TextToInt(EditNumberInc->text().toStdString());
        EditNumberInc->setText(QString::number(StepContourDivisions(n, up)));
    });
}

void TContourWindow::CheckBoxContourLegendClick() {
    if (TDlg3DView* view = View()) {
        view->*fFields.Legend = CheckBoxContourLegend->isChecked();
        view->RedrawComplete();
    }
}

void TContourWindow::CheckBoxOnlyMaxsClick() {
    if (TDlg3DView* view = View()) {
        view->*fFields.OnlyMaxs = CheckBoxOnlyMaxs->isChecked();
        view->RedrawComplete();
        // The basis buttons and the extreme labels both depend on this box, so both are brought up
        // to date.
        EnableControls();
        SetMaxMinLabels();
    }
}

// Also reached from LoadOptions when the checked button changes; it then writes back the code just
// read from the view.
void TContourWindow::BasisClick(int basis) {
    if (TDlg3DView* view = View()) {
        view->*fFields.OnlyView = basis;
        view->RedrawComplete();
        SetMaxMinLabels();
    }
}

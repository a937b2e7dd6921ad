/*
 * Builds and runs the controls that the pile and beam diagram windows have in common. The
 * definition passed in holds pointers to members of T3DViewRecord, so one set of handlers can
 * write either window's fields. FormActivate copies the view into the controls; after that a
 * change by the user goes through a handler that stores the field and redraws the view. The
 * handlers ask View() again at each call and do nothing without one. List contents, units and
 * extreme texts come from the derived class through virtual methods, so the constructor only
 * builds the controls and leaves filling them to FormActivate.
 */
#include "view3d/ui/DiagramsWindow.h"

#include "platform/ui/ErrorReport.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/Dlg3DView.h"
#include "view3d/OptionWires.h"
#include "view3d/ui/OptionFactor.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

void CheckButton(QButtonGroup& buttons, int id) {
    if (QAbstractButton* button = buttons.button(id)) {
        button->setChecked(true);
        return;
    }
    // A value outside the group leaves none checked.
    const bool exclusive = buttons.exclusive();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared and then put back as it was. With buttons 0 and 1, an id of 5 finds no button
    // and both end up unchecked. The toggled handler in RadioGroup ignores buttons going off, so
    // the clearing writes nothing to the view.
    buttons.setExclusive(false);
    for (QAbstractButton* button : buttons.buttons())
        button->setChecked(false);
    buttons.setExclusive(exclusive);
}

// The definition is kept by reference, so it must outlive the window.
TDiagramsWindow::TDiagramsWindow(const TDiagramWindowDef& def)
    : TToolWindow(def.Name, QString::fromLatin1(def.Caption), def.Flag), fDef(def) {
    BuildControls();
}

QGroupBox* TDiagramsWindow::RadioGroup(const char* name, const QString& title,
                                       const QStringList& items, int T3DViewRecord::*field,
                                       QButtonGroup*& buttons) {
    QGroupBox* group = TToolWindow::RadioGroup(name, title, items, buttons);
    // Changing the choice toggles two buttons, the old one off and the new one on. Only the one
    // going on is taken, so a change gives one write and one redraw. The base call above has to
    // come first, because it sets the group that is connected here.
    connect(buttons, &QButtonGroup::idToggled, this, [this, field](int id, bool on) {
        TDlg3DView* view = View();
        if (!on || !view)
            return;
        view->*field = id;
        view->RedrawComplete();
    });
    return group;
}

void TDiagramsWindow::BuildControls() {
    // For "Beam" the captions become "Show Beam Diagrams" and "Based in Results for All Beams".
    // The object names set below stay the same for both windows, "Pile" included.
    const QString item = QString::fromLatin1(fDef.Item);
    const QString items = item + QStringLiteral("s");
    auto* layout = new QVBoxLayout(this);
    CheckBoxPileDiagrams = Named("CheckBoxPileDiagrams",
                                 new QCheckBox(QStringLiteral("Show %1 Diagrams").arg(item)));
    layout->addWidget(CheckBoxPileDiagrams);
    layout->addWidget(new QLabel(QStringLiteral("%1 Diagrams Type").arg(item)));
    auto* listRow = new QHBoxLayout;
    ComboBoxPileDiagrams = Named("ComboBoxPileDiagrams", new QComboBox);
    // A positive step counts as an up click, which moves towards the top of the list.
    const TSpinButtons listSpin = NewSpinButtons(this, "SpinButtonComboBox", [this](int step) {
        RunReported([&] { SpinButtonComboBoxClick(step > 0); });
    });
    RepeatWhileHeld(listSpin);
    fSpinUp = listSpin.Up;
    fSpinDown = listSpin.Down;
    listRow->addWidget(ComboBoxPileDiagrams, 1);
    listRow->addLayout(listSpin.Layout);
    layout->addLayout(listRow);
    Label6 = Named("Label6", new QLabel);
    layout->addWidget(Label6);

    auto* options = new QLabel(QStringLiteral("Options"));
    QFont underlined = options->font();
    underlined.setUnderline(true);
    options->setFont(underlined);
    layout->addWidget(options);
    CheckBoxDistValues = Named("CheckBoxDistValues",
                               new QCheckBox(QStringLiteral("Show Maximum Values per %1").arg(item)));
    CheckBoxOnlyMaxs = Named(
        "CheckBoxOnlyMaxs", new QCheckBox(QStringLiteral("Show Only %1(s) with Max/Min Values").arg(item)));
    layout->addWidget(CheckBoxDistValues);
    layout->addWidget(CheckBoxOnlyMaxs);
    RadioButtonAllPiles = Named("RadioButtonAllPiles",
                                new QRadioButton(QStringLiteral("Based in Results for All ") + items));
    RadioButtonViewPiles = Named(
        "RadioButtonViewPiles", new QRadioButton(QStringLiteral("Based in Results for Visible ") + items));
    RadioButtonSelectedPiles = Named(
        "RadioButtonSelectedPiles",
        new QRadioButton(QStringLiteral("Based in Results for Selected ") + items));
    // Added to the window's layout, the three radios become siblings, and Qt's auto-exclusion then
    // keeps at most one of them checked. Basis() depends on that.
    for (QRadioButton* button : {RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles})
        layout->addWidget(button);
    Label3 = Named("Label3", new QLabel);
    Label4 = Named("Label4", new QLabel);
    layout->addWidget(Label3);
    layout->addWidget(Label4);

    auto* scaleRow = new QHBoxLayout;
    RadioGroupDistScale = RadioGroup("RadioGroupDistScale", QStringLiteral("Scaling"),
                                     {QStringLiteral("Scaled"), QStringLiteral("Not Scaled")},
                                     fDef.Scale, ScaleButtons);
    scaleRow->addWidget(RadioGroupDistScale);
    auto* factorColumn = new QVBoxLayout;
    factorColumn->addStretch(1);
    factorColumn->addWidget(new QLabel(QStringLiteral("Size Factor")));
    Factor = new TOptionFactor(this, "EditDistFactor", "SpinButtonDistFactor", fDef.Factor);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(Factor->Edit);
    factorRow->addLayout(Factor->Spin.Layout);
    factorRow->addStretch(1);
    factorColumn->addLayout(factorRow);
    scaleRow->addLayout(factorColumn, 1);
    layout->addLayout(scaleRow);
    // An empty layout between the scaling row and "Close"; what a derived window adds through
    // Below() appears there without disturbing the rest.
    fBelow = new QVBoxLayout;
    layout->addLayout(fBelow);
    layout->addStretch(1);
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    // In a dialog, Enter presses an auto-default button, so Enter typed in the size factor could
    // close the window.
    Button3->setAutoDefault(false);
    layout->addWidget(Button3, 0, Qt::AlignHCenter);

    connect(CheckBoxPileDiagrams, &QCheckBox::toggled, this,
            [this] { RunReported([this] { CheckBoxPileDiagramsClick(); }); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the list in code does not run the handler.
    connect(ComboBoxPileDiagrams, &QComboBox::activated, this,
            [this] { RunReported([this] { ComboBoxPileDiagramsChange(); }); });
    connect(CheckBoxDistValues, &QCheckBox::toggled, this,
            [this](bool on) { CheckBoxClick(fDef.Values, on); });
    // Besides storing its field, this box decides whether the basis radios are enabled and whether
    // the extreme labels have text, so both are refreshed after it.
    connect(CheckBoxOnlyMaxs, &QCheckBox::toggled, this, [this](bool on) {
        CheckBoxClick(fDef.OnlyMaxs, on);
        EnableControls();
        SetMaxMinLabels();
    });
    const std::pair<QRadioButton*, int> basis[] = {
        {RadioButtonAllPiles, 0}, {RadioButtonViewPiles, 1}, {RadioButtonSelectedPiles, 2}};
    for (const auto& [button, code] : basis)
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool on) {
            if (on)
                BasisClick(code);
        });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

void TDiagramsWindow::CheckBoxClick(bool T3DViewRecord::*field, bool checked) {
    if (TDlg3DView* view = View()) {
        view->*field = checked;
        view->RedrawComplete();
    }
}

// The labels take their basis from the radios through Basis(), not from the argument; the new
// radio already counts as checked when its signal arrives.
void TDiagramsWindow::BasisClick(int basis) {
    if (TDlg3DView* view = View()) {
        view->*fDef.OnlyView = basis;
        view->RedrawComplete();
        SetMaxMinLabels();
    }
}

// With no radio checked, as before the first FormActivate, the result is 2.
int TDiagramsWindow::Basis() const {
    if (RadioButtonAllPiles->isChecked())
        return 0;
    return RadioButtonViewPiles->isChecked() ? 1 : 2;
}

void TDiagramsWindow::EnableControls() {
    const bool on = CheckBoxPileDiagrams->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(ComboBoxPileDiagrams), fSpinUp, fSpinDown,
                             static_cast<QWidget*>(CheckBoxDistValues),
                             static_cast<QWidget*>(CheckBoxOnlyMaxs),
                             static_cast<QWidget*>(RadioGroupDistScale)})
        control->setEnabled(on);
    Factor->SetEnabled(on);
    // The basis matters only for the extremes, so its radios need both boxes checked. With the
    // diagrams shown but "Only" unchecked, the list and scaling are enabled and the three radios
    // are not.
    const bool basis = on && CheckBoxOnlyMaxs->isChecked();
    for (QRadioButton* button : {RadioButtonAllPiles, RadioButtonViewPiles, RadioButtonSelectedPiles})
        button->setEnabled(basis);
}

void TDiagramsWindow::SetMaxMinLabels() {
    const TDlg3DView* view = View();
    if (!view || !CheckBoxOnlyMaxs->isChecked()) {
        Label3->clear();
        Label4->clear();
        return;
    }
    // A text here takes the place of the extremes: it goes into the first label and the second is
    // emptied, so no old minimum stays behind.
    const std::string none = view->NoResultsText();
    if (!none.empty()) {
        Label3->setText(QString::fromStdString(none));
        Label4->clear();
        return;
    }
    const auto [maxText, minText] = ExtremeLabels(*view, Basis());
    Label3->setText(QString::fromStdString(maxText));
    Label4->setText(QString::fromStdString(minText));
}

void TDiagramsWindow::WriteLabelUnits() {
    Label6->setText(QString::fromStdString(UnitsText()));
}

void TDiagramsWindow::CheckBoxPileDiagramsClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const bool on = CheckBoxPileDiagrams->isChecked();
    view->*fDef.Show = on;
    // The memory is reached through a pointer to a member function, hence the parentheses around
    // it before the call; the definition thereby selects the piles' or the beams' own memory. This
    // runs before the redraw so that the picture is drawn with the wires already switched.
    SwitchWiresForOption(on, view->*fDef.Wire, (ViewOptionServices().*fDef.Memory)());
    EnableControls();
    SetMaxMinLabels();
    view->ShowPushOverResults = false;
    view->RedrawComplete();
}

void TDiagramsWindow::ComboBoxPileDiagramsChange() {
    TDlg3DView* view = View();
    const int index = ComboBoxPileDiagrams->currentIndex();
    if (!view || index < 0)
        return;
    // ExtremeLabels is given the view and not the list index, so the quantity must be in the view
    // before the labels are written.
    StoreQuantity(*view, index);
    SetMaxMinLabels();
    WriteLabelUnits();
    view->RedrawComplete();
}

void TDiagramsWindow::SpinButtonComboBoxClick(bool UpClick) {
    const int index = ComboBoxPileDiagrams->currentIndex();
    // The list does not wrap. With five items, index 2 goes to 1 on up and 3 on down; up at 0
    // gives -1 and down at 4 gives 5, and both return without a change.
    const int next = UpClick ? index - 1 : index + 1;
    if (index < 0 || next < 0 || next >= ComboBoxPileDiagrams->count())
        return;
    ComboBoxPileDiagrams->setCurrentIndex(next);
    // setCurrentIndex emits no activated signal, so the handler is called directly.
    ComboBoxPileDiagramsChange();
}

void TDiagramsWindow::FormActivate() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    CheckBoxPileDiagrams->setChecked(view->*fDef.Show);
    FillList();
    LoadOwnGroups(*view);
    // setChecked emits toggled when the state differs, so handlers can run while loading; for
    // these two boxes they store the value just read.
    CheckBoxDistValues->setChecked(view->*fDef.Values);
    CheckBoxOnlyMaxs->setChecked(view->*fDef.OnlyMaxs);
    // Only 1 and 2 have radios of their own; 0 and other values select "All".
    const int basis = view->*fDef.OnlyView;
    (basis == 1 ? RadioButtonViewPiles : basis == 2 ? RadioButtonSelectedPiles : RadioButtonAllPiles)
        ->setChecked(true);
    CheckButton(*ScaleButtons, view->*fDef.Scale);
    Factor->Load();
    // This and the labels come last because they read the check boxes and radios loaded above. A
    // label text written by a handler during loading may rest on the old basis, and is replaced
    // here.
    EnableControls();
    SetMaxMinLabels();
    WriteLabelUnits();
}

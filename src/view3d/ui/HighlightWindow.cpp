/*
 * Lets the user pick objects of one kind and passes the pick to a THighlightMarking, which does
 * the marking in the view. The ticked radio gives the mode; ModeChange then shows the number
 * field, the typed list or the set names, and the handler of that control marks what is entered.
 * Closing the window in highlight mode ends the highlighting. The kind comes from the derived
 * class, so the base constructor only builds controls and LoadControls sets them up later.
 */
#include "view3d/ui/HighlightWindow.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The view's window of each kind: its companion name and its flag.
struct TKindWindow {
    const char* Instance;
    bool T3DViewRecord::*Flag;
};
// KindWindow uses the kind's numeric value as the index, so the entries must stay in the order of
// THighlightKind and a new kind needs its row at the matching position.
const TKindWindow kKindWindows[] = {
    {"DlgHighLightPile", &T3DViewRecord::HighLightPileExists},
    {"DlgHighLightElem", &T3DViewRecord::HighLightElemExists},
    {"DlgHighLightNode", &T3DViewRecord::HighLightNodeExists},
    {"DlgHighLightBeam", &T3DViewRecord::HighLightBeamExists},
};

const TKindWindow& KindWindow(THighlightKind kind) {
    return kKindWindows[static_cast<std::size_t>(kind)];
}

constexpr int kFieldWidth = 110;

} // namespace

THighlightWindow::THighlightWindow(const char* name, const QString& caption,
                                   bool T3DViewRecord::*flag)
    : TToolWindow(name, caption, flag) {
    auto* layout = new QHBoxLayout(this);
    auto* radios = new QVBoxLayout;
    // This is the order on screen from top to bottom, which the numbers in the names do not
    // follow. Radio() ties each button to its mode: RadioButton6 is the list, RadioButton1 the
    // number and RadioButton3 all. The pairs hold addresses of the members so that the loop can
    // set them.
    const std::pair<QRadioButton**, const char*> buttons[] = {
        {&RadioButton6, "RadioButton6"}, {&RadioButton1, "RadioButton1"},
        {&RadioButton2, "RadioButton2"}, {&RadioButton4, "RadioButton4"},
        {&RadioButton5, "RadioButton5"}, {&RadioButton7, "RadioButton7"},
        {&RadioButton3, "RadioButton3"}};
    for (const auto& [button, buttonName] : buttons) {
        *button = Named(buttonName, new QRadioButton);
        radios->addWidget(*button);
        connect(*button, &QRadioButton::toggled, this, [this](bool on) {
            // A change of mode toggles two radios; only the one going on acts, so ModeChange runs
            // once.
            if (on && !Busy())
                RunReported([this] { ModeChange(true); });
        });
    }
    radios->addStretch();
    {
        // The kind is not known before the derived window is built.
        TBusy busy(*this);
        // Number is the starting mode. Kind() is still pure virtual during this constructor, and
        // the busy mark keeps the toggled handler from running ModeChange, which would call it.
        RadioButton1->setChecked(true);
    }
    layout->addLayout(radios);

    auto* right = new QVBoxLayout;
    DlgHighPile = Named("DlgHighPile", new QLabel);
    right->addWidget(DlgHighPile);
    auto* numberRow = new QHBoxLayout;
    NumberField = Named("EditHighlightPile", new QLineEdit(QStringLiteral("0")));
    NumberField->setFixedSize(kFieldWidth, NumberField->sizeHint().height());
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonHighlightPile", [this](int step) {
        SpinButtonHighlightPileUpDownClick(step > 0);
    });
    SpinButtonHighlightPileUp = spin.Up;
    SpinButtonHighlightPileDown = spin.Down;
    EditNumbers = Named("EditNumbers", new QLineEdit);
    EditNumbers->setMinimumWidth(kFieldWidth);
    SetsComboBox = Named("SetsComboBox", new QComboBox);
    SetsComboBox->setMinimumWidth(kFieldWidth);
    SetsComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    numberRow->addWidget(NumberField);
    numberRow->addLayout(spin.Layout);
    // The list and the set names stand in the place of the number.
    numberRow->addWidget(EditNumbers);
    numberRow->addWidget(SetsComboBox);
    numberRow->addStretch();
    EditNumbers->hide();
    SetsComboBox->hide();
    right->addLayout(numberRow);
    Label14 = Named("Label14", new QLabel);
    right->addWidget(Label14);
    right->addStretch();
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    Button3->setAutoDefault(false);
    right->addWidget(Button3, 0, Qt::AlignHCenter);
    layout->addLayout(right);

    // Connected after the field got its initial "0", so that text marks nothing.
    connect(NumberField, &QLineEdit::textChanged, this, &THighlightWindow::EditHighlightPileChange);
    connect(EditNumbers, &QLineEdit::textChanged, this, &THighlightWindow::EditNumbersChange);
    // Only a choice by the user emits activated. FillSets makes the first name current when it
    // adds it, and with this signal that marks no set.
    connect(SetsComboBox, &QComboBox::activated, this, &THighlightWindow::SetsComboBoxChange);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

QRadioButton* THighlightWindow::Radio(THighlightMode mode) const {
    switch (mode) {
    case THighlightMode::List:
        return RadioButton6;
    case THighlightMode::Number:
        return RadioButton1;
    case THighlightMode::Property:
        return RadioButton2;
    case THighlightMode::LDCurve:
        return RadioButton4;
    case THighlightMode::TRCurve:
        return RadioButton5;
    case THighlightMode::Set:
        return RadioButton7;
    default:
        return RadioButton3;
    }
}

// Falls back to Number when no radio is ticked, so callers need no case for "none".
THighlightMode THighlightWindow::Mode() const {
    for (THighlightMode mode : kHighlightModes)
        if (Radio(mode)->isChecked())
            return mode;
    return THighlightMode::Number;
}

// Built anew for each use, so a change of kind or of select mode takes effect at once. It
// dereferences View(), so callers check for a view first.
THighlightMarking THighlightWindow::Marking() {
    return THighlightMarking(*View(), Kind(), Selected());
}

void THighlightWindow::Retitle() {
    const THighlightKindText& text = HighlightKindText(Kind());
    setWindowTitle(ToQString(Selected() ? text.SelectCaption : text.HighlightCaption));
    // The radio texts run parallel to kHighlightModes. An empty text means the kind lacks that
    // mode, and its radio is hidden.
    for (std::size_t i = 0; i < kHighlightModes.size(); ++i) {
        QRadioButton* radio = Radio(kHighlightModes[i]);
        radio->setText(ToQString(text.Radios[i]));
        radio->setVisible(!text.Radios[i].empty());
    }
}

void THighlightWindow::WindowFieldsChanged() {
    Retitle();
}

void THighlightWindow::LoadControls() {
    TDlg3DView* view = View();
    if (!view)
        return;
    Retitle();
    NumberField->setEnabled(true);
    SpinButtonHighlightPileUp->setEnabled(true);
    SpinButtonHighlightPileDown->setEnabled(true);
    // The generated axial curves come with the results of a 3-D model.
    RadioButton4->setEnabled(PileResultsShown() && GroupData && GroupData->K2D3D == 3);
    RadioButton5->setEnabled(true);
    // Passing false keeps a ticked "All" from marking every object just because the window was
    // loaded or activated again.
    ModeChange(false);
    // Comes last, since the mode and the texts decide which controls are visible and how much room
    // they need.
    FitToContents(*this);
}

void THighlightWindow::ShowNumberField(bool shown) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             NumberField, SpinButtonHighlightPileUp, SpinButtonHighlightPileDown, Label14}) {
        control->setVisible(shown);
        // Enabling goes along with showing, which undoes the disabling that "All" leaves on the
        // field and its arrows.
        control->setEnabled(shown);
    }
}

void THighlightWindow::FillSets() {
    SetsComboBox->clear();
    for (const std::string& name : Marking().SetNames())
        SetsComboBox->addItem(ToQString(name));
}

void THighlightWindow::ModeChange(bool clicked) {
    TDlg3DView* view = View();
    if (!view)
        return;
    const THighlightMode mode = Mode();
    const THighlightKind kind = Kind();
    THighlightMarking marking = Marking();
    // Each change starts from the plain number layout, and the branches below depart from it;
    // otherwise controls of the previous mode would stay visible.
    EditNumbers->hide();
    SetsComboBox->hide();
    ShowNumberField(true);
    DlgHighPile->setText(ToQString(HighlightModeLabel(kind, mode, clicked)));
    if (IsNumberedMode(mode) || mode == THighlightMode::All) {
        // With a count of 12 the label reads "(12)" and the up arrow stops at 12. The list and set
        // modes keep the former range, but their number field is hidden.
        fRange = marking.Count(mode);
        Label14->setText(QStringLiteral("(%1)").arg(fRange));
    }
    // The number controls stay visible but disabled, with the count beside them. This branch
    // returns before the highlight mode code is stored below.
    if (mode == THighlightMode::All) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 NumberField, SpinButtonHighlightPileUp, SpinButtonHighlightPileDown})
            control->setEnabled(false);
        if (clicked)
            marking.MarkAll();
        return;
    }
    view->Selection.i_highlightmode = HighlightModeCode(mode);
    if (mode == THighlightMode::List) {
        ShowNumberField(false);
        EditNumbers->show();
    } else if (mode == THighlightMode::Set) {
        ShowNumberField(false);
        SetsComboBox->show();
        FillSets();
    }
}

void THighlightWindow::EditHighlightPileChange(const QString& text) {
    // Runs at each change of the text, also when the arrows set it. An empty field is skipped, so
    // deleting a number to type another leaves the last marking in place.
    if (Busy() || text.isEmpty() || !View())
        return;
    TBusyCursor busy;
    RunReported([&] {
        const int n = TextToInt(FromQString(text));
        Marking().MarkNumber(Mode(), n);
    });
}

void THighlightWindow::SpinButtonHighlightPileUpDownClick(bool UpClick) {
    RunReported([&] {
        const int n = TextToInt(FromQString(NumberField->text()));
        // With a range of 12, 5 goes to 6 or 4, 12 stays on up and 0 stays on down; a typed 20
        // comes back to 12 on up. Marking follows from the textChanged signal, which is not sent
        // when the text stays the same, so a click at either end marks nothing again.
        NumberField->setText(
            QString::number(UpClick ? std::min(n + 1, fRange) : std::max(n - 1, 0)));
    });
}

void THighlightWindow::EditNumbersChange(const QString& text) {
    if (Busy() || text.isEmpty() || !View())
        return;
    TBusyCursor busy;
    // The whole text is handed over at each keystroke, so MarkList also gets lists that are only
    // half typed.
    RunReported([&] { Marking().MarkList(FromQString(text)); });
}

void THighlightWindow::SetsComboBoxChange(int index) {
    if (index < 0 || !View())
        return;
    TBusyCursor busy;
    // List items count from 0 and sets from 1, so the first name gives MarkSet(1).
    RunReported([&] { Marking().MarkSet(index + 1); });
}

bool THighlightWindow::OtherKindHighlighting() const {
    TDlg3DView* view = View();
    for (const THighlightKind kind : {THighlightKind::Piles, THighlightKind::Plates,
                                      THighlightKind::Nodes, THighlightKind::Beams}) {
        if (kind == Kind() || !(view->*KindWindow(kind).Flag))
            continue;
        IDialogWindow* window = view->CompanionWindow(KindWindow(kind).Instance);
        // A flag can be on with no window found; it then counts as select mode and so not as
        // highlighting. One other window in highlight mode is enough to return true.
        const TDialogValue selected = window ? window->Field("selected") : TDialogValue(true);
        if (!std::get<bool>(selected))
            return true;
    }
    return false;
}

void THighlightWindow::closeEvent(QCloseEvent* event) {
    // In select mode the marked objects are the view's selection, so closing skips EndHighlight.
    // In highlight mode EndHighlight is told whether another kind still highlights.
    if (View() && !Selected()) {
        const bool others = OtherKindHighlighting();
        RunReported([&] { Marking().EndHighlight(others); });
    }
    TToolWindow::closeEvent(event);
}

// ---- The kinds' windows ----------------------------------------------------------

TDlgHighLightPile::TDlgHighLightPile()
    : THighlightWindow("DlgHighLightPile", QStringLiteral("Highlight Piles"),
                       &T3DViewRecord::HighLightPileExists) {
    // Loading can be done here, unlike in the base constructor, because Kind() already resolves to
    // this class.
    LoadControls();
    FitAndPlace({0, 0}, QPointF(0.75, 0.5));
}

// Loads nothing yet: the kind depends on fields that are set after construction. The flag given
// here is replaced in WindowFieldsChanged once they are known.
TDlgHighLightElem::TDlgHighLightElem()
    : THighlightWindow("DlgHighLightElem", QStringLiteral("HighLight Plate"),
                       &T3DViewRecord::HighLightElemExists) {}

// "elemtype" is tested first: when it is off the kind is nodes, whatever "beamtype" says.
THighlightKind TDlgHighLightElem::Kind() const {
    if (!ElemType())
        return THighlightKind::Nodes;
    return BeamType() ? THighlightKind::Beams : THighlightKind::Plates;
}

void TDlgHighLightElem::WindowFieldsChanged() {
    // Plates, beams and nodes each have their own flag in the view, so the window moves to the
    // flag of its present kind before the base class sets the titles.
    SetFlag(KindWindow(Kind()).Flag);
    THighlightWindow::WindowFieldsChanged();
}

void TDlgHighLightElem::showEvent(QShowEvent* event) {
    // Reloads at each show, as the kind may have changed while the window was hidden. Placing
    // happens only the first time, so a window moved by the user is not put back.
    RunReported([this] { LoadControls(); });
    // Its kind, and so its size, is known once the view has set its fields.
    if (!fPlaced)
        FitAndPlace({0, 0}, QPointF(0.75, 0.5));
    fPlaced = true;
    THighlightWindow::showEvent(event);
}

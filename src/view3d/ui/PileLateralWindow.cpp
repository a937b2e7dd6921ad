/*
 * Shows the lateral results at one node of one pile and marks both in the 3D view. The pile and
 * the node are held as zero-based indices, with -1 for none, while the fields and the slider show
 * them counted from one. A pile chosen by text sets up the node controls through ShowWindows; a
 * node chosen by text, slider or button ends in NodeChosen. The text field and the slider follow
 * each other, with signals blocked where one updates the other. UpdateWindows then reads the
 * values from the current results.
 */
#include "view3d/ui/PileLateralWindow.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/WindowPlacement.h"
#include "results/ResultState.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/Dlg3DView.h"
#include "view3d/PileLateralFields.h"
#include "view3d/PileNodeControls.h"
#include "view3d/SceneResults.h"
#include "view3d/ViewOptionServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Without group data the model counts as three-dimensional.
bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

// The value of column k at a station of the selection's results; 0 where
// they hold none.
double StationValue(int pile, int node, int k) {
    const ISceneResults* source = SceneResults();
    // Negative indices are refused before the casts below, which would turn them into huge
    // unsigned numbers.
    if (!source || pile < 0 || node < 0)
        return 0.0;
    const auto& piles = source->Results().PileResults32D;
    if (static_cast<std::size_t>(pile) >= piles.size())
        return 0.0;
    const auto& stations = piles[static_cast<std::size_t>(pile)];
    if (static_cast<std::size_t>(node) >= stations.size() || k < 0 || k >= kPileResultColumns)
        return 0.0;
    return stations[static_cast<std::size_t>(node)][static_cast<std::size_t>(k)];
}

QString Number(int value) {
    return QString::number(value);
}

} // namespace

// The 2D group is hidden before the window is fitted, so the first size allows for the 3D group
// alone. FormActivate later shows the group that suits the model.
TPileLateralResults::TPileLateralResults()
    : TToolWindow("PileLateralResults", QStringLiteral("Pile Lateral Results"),
                  &T3DViewRecord::PileLateralResultsExists) {
    // Above the main window, with the system menu and minimise button only.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    GroupBox2->setVisible(false);
    FitAndPlace({0, 565}, QPointF(0.75, 0.25));
}

// Fills two side-by-side columns, with labels in grid columns 0 and 2 and fields in 1 and 3. The
// fields are stored under their result column k, which UpdateWindows uses to fetch the value.
// Every k in the column lists needs an entry in LateralField, since the pointer is used without a
// test.
QGroupBox* TPileLateralResults::BuildGroup(const char* name, const QString& title, bool threeD) {
    auto* group = Named(name, new QGroupBox(title));
    auto* grid = new QGridLayout(group);
    std::map<int, TDataEdit*>& fields = threeD ? f3D : f2D;
    for (int column = 0; column < 2; ++column) {
        const std::span<const int> ks =
            threeD ? LateralColumn3D(column == 1) : LateralColumn2D(column == 1);
        int row = 0;
        for (int k : ks) {
            const TLateralField& f = *LateralField(k);
            auto* label = new QLabel;
            auto* edit = Named(threeD ? f.Name3D : f.Name2D, new TDataEdit);
            edit->SetEditLabel(label);
            edit->SetCaption(QString::fromLatin1(threeD ? f.Caption3D : f.Caption2D));
            edit->setReadOnly(true);
            grid->addWidget(label, row, 2 * column);
            grid->addWidget(edit, row, 2 * column + 1);
            fields[k] = edit;
            ++row;
        }
    }
    return group;
}

// Creates the controls first and connects them at the end, so the initial "0" texts do not run
// handlers that use controls still to be created. The spin buttons work by changing the texts and
// need no further connection.
void TPileLateralResults::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Pile Group:")), 0, 0);
    EditPileNumber = Named("EditHighlightPile", new QLineEdit(QStringLiteral("0")));
    top->addWidget(EditPileNumber, 0, 1);
    const TSpinButtons pileSpin = NewSpinButtons(this, "SpinButtonHighlightPile", [this](int step) {
        RunReported([&] { SpinPile(step > 0); });
    });
    top->addLayout(pileSpin.Layout, 0, 2);
    Label14 = Named("Label14", new QLabel);
    top->addWidget(Label14, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Pile Node:")), 1, 0);
    EditIncrPile = Named("EditIncrPile", new QLineEdit(QStringLiteral("0")));
    top->addWidget(EditIncrPile, 1, 1);
    const TSpinButtons nodeSpin = NewSpinButtons(this, "SpinButtonPileNode", [this](int step) {
        RunReported([&] { SpinNode(step > 0); });
    });
    top->addLayout(nodeSpin.Layout, 1, 2);
    layout->addLayout(top);

    auto* track = new QHBoxLayout;
    Label24 = Named("Label24", new QLabel);
    TrackBarIncrPile = Named("TrackBarIncrPile", new QSlider(Qt::Horizontal));
    TrackBarIncrPile->setTickPosition(QSlider::TicksBelow);
    Label23 = Named("Label23", new QLabel);
    Button2 = Named("Button2", new QPushButton(QStringLiteral("Head")));
    Button1 = Named("Button1", new QPushButton(QStringLiteral("Tip")));
    for (QPushButton* b : {Button2, Button1})
        b->setAutoDefault(false);
    track->addWidget(Label24);
    track->addWidget(TrackBarIncrPile, 1);
    track->addWidget(Label23);
    track->addWidget(Button2);
    track->addWidget(Button1);
    layout->addLayout(track);
    Label16 = Named("Label16", new QLabel);
    layout->addWidget(Label16);

    GroupBox1 = BuildGroup("GroupBox1", QStringLiteral("3D Results"), true);
    GroupBox2 = BuildGroup("GroupBox2", QStringLiteral("2D Results"), false);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    LabelNoResults = Named("LabelNoResults", new QLabel);
    layout->addWidget(LabelNoResults);
    layout->addStretch(1);
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    Button3->setAutoDefault(false);
    layout->addWidget(Button3, 0, Qt::AlignHCenter);

    connect(EditPileNumber, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunReported([&] { EditHighlightPileChange(text); }); });
    connect(EditIncrPile, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunReported([&] { EditIncrPileChange(text); }); });
    connect(TrackBarIncrPile, &QSlider::valueChanged, this,
            [this](int position) { RunReported([&] { TrackBarIncrPileChange(position); }); });
    // Button2 goes to the head and Button1 to the tip; the flag says whether the tip is wanted.
    connect(Button2, &QPushButton::clicked, this, [this] { HeadOrTip(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { HeadOrTip(true); });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

// Searches by object name, which is the 2D or 3D name from the field table; an unknown name gives
// nullptr.
TDataEdit* TPileLateralResults::Field(const char* name) const {
    return findChild<TDataEdit*>(QString::fromLatin1(name));
}

// A pile with n increments has n + 1 nodes, indices 0 to n, so 20 increments mean node numbers 1
// to 21. The result is 0 when no pile is chosen.
int TPileLateralResults::Increments() const {
    const TDlg3DView* view = View();
    return view && CurrentPileIndex >= 0 ? view->GetNumberIncr(CurrentPileIndex) : 0;
}

// Takes the pile from the view's selection and refreshes everything that depends on it. Writing
// the pile number may already run EditHighlightPileChange, but an unchanged text emits nothing, so
// the steps are also called directly. Fitting comes last, once the right group and fields are
// visible.
void TPileLateralResults::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const int piles = view->GetNumberPile();
    Label14->setText(QStringLiteral("(%1)").arg(piles));
    CurrentPileIndex = view->Selection.i_highlightpile;
    // No selection, index -1, appears as 0, and index 3 as 4.
    EditPileNumber->setText(Number(std::clamp(CurrentPileIndex + 1, 0, piles)));
    ShowWindows(CurrentPileIndex + 1);
    if (CurrentPileIndex + 1 > 0)
        WriteDepthLabel();
    const bool twoD = TwoD();
    GroupBox2->setVisible(twoD);
    GroupBox1->setVisible(!twoD);
    setMinimumHeight(twoD ? 437 : 565);
    SetUnits();
    // Activating this window switches off the view's push-over results.
    view->ShowPushOverResults = false;
    ShowFields();
    UpdateWindows();
    FitToContents(*this);
}

// Sets both groups, including the hidden one. Ratio fields skip the unit set but still receive a
// units text. SI chooses set 2; the other set, 1, also serves when there is no group data.
void TPileLateralResults::SetUnits() {
    const bool kips = GroupData && GroupData->UseKipsLoad();
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    for (std::map<int, TDataEdit*>* fields : {&f3D, &f2D})
        for (const auto& [k, edit] : *fields) {
            const TLateralField& f = *LateralField(k);
            if (!f.Ratio)
                edit->SetUnits(units);
            edit->SetUnitsString(QString::fromStdString(LateralUnitsString(f.Units, kips)));
        }
}

// Ratio fields appear just for a load combination, global ones when the view services ask for the
// axial displacement of this pile, and the rest always. The ratio test comes first, so it decides
// for a field that is marked as both. Labels follow their fields.
void TPileLateralResults::ShowFields() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    CurrentPileIndex = view->Selection.i_highlightpile;
    const ISceneResults* source = SceneResults();
    const bool combination = source && source->LoadSelection().CurrentCaseComb == 2;
    const bool global = ViewOptionServices().GetShowAxialDisp(CurrentPileIndex);
    for (std::map<int, TDataEdit*>* fields : {&f3D, &f2D})
        for (const auto& [k, edit] : *fields) {
            const TLateralField& f = *LateralField(k);
            const bool shown = f.Ratio ? combination : f.Global ? global : true;
            edit->setVisible(shown);
            edit->EditLabel()->setVisible(shown);
        }
}

// Takes the pile number counted from one; 0 means no pile, which disables the node controls and
// clears their labels. For a pile it sets the node controls to the view's selected node, so
// callers write the depth label afterwards, when CurrentNodeIndex is up to date.
void TPileLateralResults::ShowWindows(int ipile) {
    const bool on = ipile > 0;
    EditIncrPile->setEnabled(on);
    TrackBarIncrPile->setEnabled(on);
    Button1->setEnabled(on);
    Button2->setEnabled(on);
    if (!on) {
        Label23->clear();
        Label24->clear();
        Label16->clear();
        return;
    }
    TDlg3DView* view = View();
    if (!view)
        return;
    const int n = view->GetNumberIncr(ipile - 1);
    CurrentNodeIndex = view->Selection.i_highlightnode;
    // The node may come from a pile with more increments. With n = 20 an index of 30 lies past the
    // last node, 20, so NodeIndexOnPile supplies the replacement, which is also stored in the
    // view.
    if (CurrentNodeIndex > n) {
        CurrentNodeIndex = NodeIndexOnPile(CurrentNodeIndex, n);
        view->Selection.i_highlightnode = CurrentNodeIndex;
    }
    const TNodeTrack track = PileNodeTrack(n);
    // The range goes first because a slider forces its value into the range it has. If that moves
    // the value, TrackBarIncrPileChange runs at once and sets CurrentNodeIndex, so the text and
    // value below are written from the index as it then stands.
    TrackBarIncrPile->setRange(track.Min, track.Max);
    TrackBarIncrPile->setTickInterval(track.TickFrequency);
    TrackBarIncrPile->setSingleStep(track.LineStep);
    TrackBarIncrPile->setPageStep(track.PageStep);
    EditIncrPile->setText(Number(CurrentNodeIndex + 1));
    TrackBarIncrPile->setValue(CurrentNodeIndex + 1);
}

// Writes the labels at both ends of the slider and the depth of the current node. It relies on
// CurrentPileIndex and CurrentNodeIndex being set; without a pile the length and the increments
// are taken as 0.
void TPileLateralResults::WriteDepthLabel() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const int n = Increments();
    const double length = CurrentPileIndex >= 0 ? view->GetPileLength(CurrentPileIndex) : 0.0;
    const bool si = GroupData && GroupData->SIUnits();
    Label23->setText(QString::fromStdString(PileNodeEndText(n)));
    Label24->setText(QStringLiteral("(0)"));
    Label16->setText(QString::fromStdString(PileNodeDepthText(length, n, CurrentNodeIndex, si)));
}

// Both groups are first set to 0, which is what remains when no pile or node is chosen. After that
// just the group for the current model type is filled. Without a results source StationValue
// supplies 0, so the fields show 0 beside the text that explains why.
void TPileLateralResults::UpdateWindows() {
    for (std::map<int, TDataEdit*>* fields : {&f3D, &f2D})
        for (const auto& [k, edit] : *fields)
            edit->SetNumber(0.0);
    const std::string none = NoSceneResultsText();
    LabelNoResults->setText(QString::fromStdString(none));
    LabelNoResults->setVisible(!none.empty());
    if (CurrentPileIndex < 0 || CurrentNodeIndex < 0)
        return;
    const ISceneResults* source = SceneResults();
    for (const auto& [k, edit] : TwoD() ? f2D : f3D) {
        if (source && !PileColumnListed(source->Results(), CurrentPileIndex, k))
            edit->clear(); // nothing was written for it, which is not 0
        else
            edit->SetNumber(StationValue(CurrentPileIndex, CurrentNodeIndex, k));
    }
}

// Accepts 0 up to the number of piles; "3" selects index 2 and "0" gives -1, no pile. Empty or
// out-of-range text leaves the selection alone, so the text can differ from it for a while during
// typing.
void TPileLateralResults::EditHighlightPileChange(const QString& text) {
    TDlg3DView* view = View();
    if (text.isEmpty() || !view)
        return;
    const int v = TextToInt(text.toStdString());
    if (v > view->GetNumberPile() || v < 0)
        return;
    CurrentPileIndex = v - 1;
    view->Selection.i_highlightpile = v - 1;
    // ShowWindows has to come before the depth label and the values, because it may change the
    // node to suit the new pile.
    ShowWindows(v);
    if (v > 0)
        WriteDepthLabel();
    ShowFields();
    UpdateWindows();
    view->RedrawComplete();
}

// The common end of each way to choose a node. CurrentNodeIndex must already be set, and the text
// and slider already agree, because neither is touched here.
void TPileLateralResults::NodeChosen() {
    if (TDlg3DView* view = View()) {
        view->Selection.i_highlightnode = CurrentNodeIndex;
        WriteDepthLabel();
        UpdateWindows();
        view->RedrawComplete();
    }
}

void TPileLateralResults::EditIncrPileChange(const QString& text) {
    if (text.isEmpty() || !View())
        return;
    const int v = TextToInt(text.toStdString());
    // Numbers that do not fit the current pile are ignored, which leaves the last valid node in
    // place while the user types.
    if (!PileNodeNumberValid(v, Increments()))
        return;
    CurrentNodeIndex = v - 1;
    {
        // Without the blocker the slider would run TrackBarIncrPileChange, which would rewrite the
        // text and do the refresh a second time.
        const QSignalBlocker quiet(TrackBarIncrPile);
        TrackBarIncrPile->setValue(v);
    }
    NodeChosen();
}

// Position 1 is index 0, the same count as in the text field. The text is updated with its signals
// blocked, so that EditIncrPileChange does not handle the move again.
void TPileLateralResults::TrackBarIncrPileChange(int position) {
    if (!View() || CurrentPileIndex < 0)
        return;
    CurrentNodeIndex = position - 1;
    {
        const QSignalBlocker quiet(EditIncrPile);
        EditIncrPile->setText(Number(position));
    }
    NodeChosen();
}

// Works through the text, whose change handler selects the pile. The clamp stops at the ends: with
// 5 piles, stepping up from 5 gives 5 again, and the unchanged text emits nothing.
void TPileLateralResults::SpinPile(bool up) {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const int v = TextToInt(EditPileNumber->text().toStdString()) + (up ? 1 : -1);
    EditPileNumber->setText(Number(std::clamp(v, 0, view->GetNumberPile())));
}

// The upper limit is the number of nodes, one more than the increments. EditIncrPileChange then
// decides whether the number is a valid node.
void TPileLateralResults::SpinNode(bool up) {
    const int v = TextToInt(EditIncrPile->text().toStdString()) + (up ? 1 : -1);
    EditIncrPile->setText(Number(std::clamp(v, 0, Increments() + 1)));
}

// NodeIndexOfUpDown takes a position of 0 for the head and -n for the tip. Both controls are
// blocked while they are set, so NodeChosen below is the single refresh.
void TPileLateralResults::HeadOrTip(bool tip) {
    if (!View() || CurrentPileIndex < 0)
        return;
    const int n = Increments();
    CurrentNodeIndex = NodeIndexOfUpDown(tip ? -n : 0, n);
    {
        const QSignalBlocker quietEntry(EditIncrPile);
        const QSignalBlocker quietTrack(TrackBarIncrPile);
        EditIncrPile->setText(Number(CurrentNodeIndex + 1));
        TrackBarIncrPile->setValue(CurrentNodeIndex + 1);
    }
    NodeChosen();
}

// Writing the text selects the pile through the usual handler before the window comes forward.
void TPileLateralResults::EditHighlightPile(const QString& text) {
    EditPileNumber->setText(text);
    activateWindow();
    EditPileNumber->setFocus();
}

void TPileLateralResults::closeEvent(QCloseEvent* event) {
    if (TDlg3DView* view = View()) {
        // Clears the node but leaves the highlighted pile selected, so the next activation can
        // start from that pile.
        view->Selection.i_highlightnode = -1;
        // The node mark goes at once.
        view->RedrawComplete();
    }
    TToolWindow::closeEvent(event);
}

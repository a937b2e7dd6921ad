/*
 * Builds an option window from a table of box definitions and ties its controls to fields of the
 * view through pointers to members. A click goes from the control to CheckClicked or ScaleClicked,
 * which write the view's field and redraw. FormActivate goes the other way: it arranges the boxes
 * for the cap model, then loads the controls from the view. Since loading uses the same signals as
 * a click, a control whose state changes on loading runs its handler too.
 */
#include "view3d/ui/OptionBoxWindow.h"

#include "model/GrpData.h"
#include "platform/ui/ErrorReport.h"
#include "view3d/Dlg3DView.h"
#include "view3d/GrowingRects.h"
#include "view3d/OptionWires.h"
#include "view3d/ViewOptionServices.h"
#include "view3d/ui/OptionFactor.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

// The largest size_t, so it fails the index test in CheckClicked and the shading box enables or
// disables nothing.
constexpr std::size_t kNoBox = static_cast<std::size_t>(-1);

// This QRect constructor takes a width and height, not a right and bottom edge.
QRect QtRect(const TScreenRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// The layout is activated first so that the size hint takes in the current contents. The larger
// value is taken in each direction: hints of 120 by 30 and 100 by 40 give 120 by 40.
TNeededSize Needs(QWidget& control) {
    if (QLayout* layout = control.layout())
        layout->activate();
    const QSize hint = control.sizeHint().expandedTo(control.minimumSizeHint());
    return {hint.width(), hint.height()};
}

// Without group data the cap counts as not flexible.
bool FlexibleCap() {
    return GroupData && GroupData->FLEXCAP == 1;
}

QCheckBox* NewCheck(const TOptionCheck& check, QWidget* parent) {
    auto* control = new QCheckBox(QString::fromLatin1(check.Caption), parent);
    control->setObjectName(QString::fromLatin1(check.Name));
    return control;
}

// Runs a check box's side action before its field is written.
void BeforeWriting(TOptionSideAction side) {
    if (side == TOptionSideAction::EquivalentAtCap)
        ViewOptionServices().EquivConcLoadCaseComb();
    else if (side == TOptionSideAction::AlongPiles)
        ViewOptionServices().EquivDistLoadCaseComb2();
}

} // namespace

// The boxes are all built before any is connected, and the signal handlers keep an index into
// fBoxes instead of a reference, which growth of the vector could leave dangling. Arrange comes
// last because it measures the boxes, the shading check box and the button.
TOptionBoxWindow::TOptionBoxWindow(const char* name, TOptionWindow kind,
                                   bool T3DViewRecord::*flag)
    : TToolWindow(name, QString::fromLatin1(OptionWindowFrame(kind).Caption), flag),
      fKind(kind) {
    // An ordinary window of the main window, which the user may minimise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    for (const TOptionBox& def : OptionBoxes(kind))
        fBoxes.push_back(BuildBox(def));
    for (std::size_t i = 0; i < fBoxes.size(); ++i)
        ConnectBox(i);
    const TOptionWindowFrame& frame = OptionWindowFrame(kind);
    Shade = NewCheck(frame.Shade, this);
    ConnectCheck(Shade, frame.Shade, kNoBox);
    Button1 = Named("Button1", new QPushButton(QStringLiteral("Close"), this));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    Arrange(FlexibleCap());
    PlaceAsOptionWindow();
}

// Lays out one box and returns its controls, with null for the optional ones it lacks. Def points
// at the table entry itself, so the table must outlive the window. With two extras and a tip, the
// rows are: main 0, extras 1 and 2, values and colour 3, tip 4, an empty stretching row 5, then
// scaling and size factor on 6 and 7.
TOptionBoxWindow::TBoxControls TOptionBoxWindow::BuildBox(const TOptionBox& def) {
    TBoxControls c;
    c.Def = &def;
    c.Box = new QGroupBox(QString::fromLatin1(def.Caption), this);
    auto* grid = new QGridLayout(c.Box);
    int row = 0;
    c.Main = NewCheck(def.Main, c.Box);
    grid->addWidget(c.Main, row++, 0, 1, 2);
    for (const TOptionCheck& extra : def.Extras) {
        c.Extras.push_back(NewCheck(extra, c.Box));
        grid->addWidget(c.Extras.back(), row++, 0, 1, 2);
    }
    c.Values = NewCheck(def.Values, c.Box);
    grid->addWidget(c.Values, row, 0);
    // A definition without a name means the box has no such check box; the pointer stays null and
    // is tested wherever it is used.
    if (def.Colour.Name) {
        c.Colour = NewCheck(def.Colour, c.Box);
        grid->addWidget(c.Colour, row, 1);
    }
    ++row;
    if (def.Tip.Name) {
        c.Tip = NewCheck(def.Tip, c.Box);
        grid->addWidget(c.Tip, row++, 0, 1, 2);
    }
    // The empty row takes any spare height, which keeps the scaling group and the factor at the
    // bottom when a box grows.
    grid->setRowStretch(row++, 1);
    c.ScaleGroup = Named(def.ScaleName, new QGroupBox(QStringLiteral("Scaling"), c.Box));
    auto* scaleLayout = new QVBoxLayout(c.ScaleGroup);
    c.Scale = new QButtonGroup(c.ScaleGroup);
    const QString items[] = {QStringLiteral("Scaled"), QStringLiteral("Not Scaled")};
    // The button ids are the numbers stored in the view: 0 for scaled, 1 for not scaled. Changing
    // their order would change the meaning of the stored field.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(items[i], c.ScaleGroup);
        scaleLayout->addWidget(button);
        c.Scale->addButton(button, i);
    }
    grid->addWidget(c.ScaleGroup, row, 0, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(new QLabel(QStringLiteral("Size Factor"), c.Box), row, 1, Qt::AlignBottom);
    c.Factor = new TOptionFactor(c.Box, def.FactorName, def.SpinName, def.Factor);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(c.Factor->Edit);
    factorRow->addLayout(c.Factor->Spin.Layout);
    factorRow->addStretch(1);
    grid->addLayout(factorRow, row + 1, 1, Qt::AlignTop);
    return c;
}

void TOptionBoxWindow::ConnectBox(std::size_t index) {
    const TBoxControls& c = fBoxes[index];
    const TOptionBox& def = *c.Def;
    ConnectCheck(c.Main, def.Main, index);
    for (std::size_t e = 0; e < c.Extras.size(); ++e)
        ConnectCheck(c.Extras[e], def.Extras[e], index);
    ConnectCheck(c.Values, def.Values, index);
    if (c.Colour)
        ConnectCheck(c.Colour, def.Colour, index);
    if (c.Tip)
        ConnectCheck(c.Tip, def.Tip, index);
    // Both the released and the chosen button report a toggle; acting on the chosen one writes the
    // field once.
    connect(c.Scale, &QButtonGroup::idToggled, this, [this, index](int id, bool on) {
        if (on)
            RunReported([&] { ScaleClicked(index, id); });
    });
}

// The handler keeps a pointer to the definition, so the definition must live as long as the
// control. Toggled also fires when code changes the state, which is how LoadBox reaches
// CheckClicked.
void TOptionBoxWindow::ConnectCheck(QCheckBox* control, const TOptionCheck& check,
                                    std::size_t box) {
    const TOptionCheck* def = &check;
    connect(control, &QCheckBox::toggled, this, [this, def, box](bool checked) {
        RunReported([&] { CheckClicked(*def, checked, box); });
    });
}

// The order matters: the side action runs while the field still holds its old value, then the
// field is written, dependent controls are enabled and the pile wires switched. The redraw comes
// last so that it follows all of these.
void TOptionBoxWindow::CheckClicked(const TOptionCheck& check, bool checked, std::size_t box) {
    TDlg3DView* view = View();
    if (!view)
        return;
    BeforeWriting(check.Side);
    view->*check.Field = checked;
    if (box < fBoxes.size())
        ApplyEnabling(fBoxes[box]);
    if (check.Side == TOptionSideAction::AlongPiles)
        SwitchWiresForOption(checked, view->kodewirepile, ViewOptionServices().tempkodewirepile());
    view->RedrawComplete();
}

// The item is the button id, written unchanged to the scale field of the box's definition.
void TOptionBoxWindow::ScaleClicked(std::size_t box, int item) {
    if (TDlg3DView* view = View()) {
        view->*fBoxes[box].Def->Scale = item;
        view->RedrawComplete();
    }
}

// Derives the enabled state from the main and values check boxes, so both must hold their final
// state when this is called. The main check box is left alone, as it is the one that brings the
// others back. Disabling does not alter the check marks or the view's fields.
void TOptionBoxWindow::ApplyEnabling(const TBoxControls& c) {
    const TOptionBoxEnabling on = OptionBoxEnabling(c.Main->isChecked(), c.Values->isChecked());
    for (QCheckBox* extra : c.Extras)
        extra->setEnabled(on.Dependants);
    c.Values->setEnabled(on.Dependants);
    if (c.Colour)
        c.Colour->setEnabled(on.Colour);
    if (c.Tip)
        c.Tip->setEnabled(on.Dependants);
    c.ScaleGroup->setEnabled(on.Dependants);
    c.Factor->SetEnabled(on.Dependants);
}

// The two lists run in parallel: the boxes first, the shading check box at index fBoxes.size(),
// and the button last. The loop below relies on that order to find the control for a rectangle.
bool TOptionBoxWindow::Arrange(bool flexibleCap) {
    const TOptionWindowFrame& frame = OptionWindowFrame(fKind);
    const bool firstColumn = fKind == TOptionWindow::Loading && !flexibleCap;
    std::vector<TScreenRect> designed;
    std::vector<TNeededSize> needs;
    for (TBoxControls& c : fBoxes) {
        designed.push_back(c.Def->Rect);
        needs.push_back(Needs(*c.Box));
    }
    designed.push_back(firstColumn ? frame.ShadeRectFirstColumn : frame.ShadeRect);
    needs.push_back(Needs(*Shade));
    designed.push_back(frame.CloseRect);
    needs.push_back(Needs(*Button1));
    const std::vector<TScreenRect> placed = GrowRects(designed, needs);
    // The window's width is worked out from the boxes alone, without the shading check box and the
    // button.
    const std::vector<TScreenRect> boxRects(placed.begin(), placed.begin() + fBoxes.size());
    const int width = OptionWindowWidth(fKind, flexibleCap, boxRects);
    int designedBottom = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const bool shown =
            i < fBoxes.size() ? OptionBoxShown(*fBoxes[i].Def, placed[i], flexibleCap, width)
                              : true;
        if (i < fBoxes.size())
            fBoxes[i].Box->setVisible(shown);
        QWidget* control = i < fBoxes.size() ? fBoxes[i].Box
                                               : i == fBoxes.size() ? static_cast<QWidget*>(Shade)
                                                                    : Button1;
        control->setGeometry(QtRect(placed[i]));
        // Hidden boxes count towards the designed bottom but not towards the actual one.
        designedBottom = std::max(designedBottom, designed[i].Top + designed[i].Height);
        if (shown)
            bottom = std::max(bottom, placed[i].Top + placed[i].Height);
    }
    // Keeps the designed margin under the lowest control, and never goes below the designed
    // height. With a height of 400 and a designed bottom of 380, a bottom of 420 gives 440, while
    // a bottom of 300 gives 400.
    const int height = std::max(frame.ClientHeight, bottom + frame.ClientHeight - designedBottom);
    const QSize before = size();
    setFixedSize(width, height);
    return size() != before;
}

// Each control that changes here writes the value just read back to the view through its handler,
// side action included. Controls that already match emit nothing, so the enabling is applied once
// more at the end.
void TOptionBoxWindow::LoadBox(const TBoxControls& c) {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const TOptionBox& def = *c.Def;
    c.Main->setChecked(view->*def.Main.Field);
    for (std::size_t e = 0; e < c.Extras.size(); ++e)
        c.Extras[e]->setChecked(view->*def.Extras[e].Field);
    c.Values->setChecked(view->*def.Values.Field);
    if (c.Colour)
        c.Colour->setChecked(view->*def.Colour.Field);
    if (c.Tip)
        c.Tip->setChecked(view->*def.Tip.Field);
    // A stored number that belongs to neither button gives null, and the current choice stays.
    if (QAbstractButton* item = c.Scale->button(view->*def.Scale))
        item->setChecked(true);
    c.Factor->Load();
    ApplyEnabling(c);
}

// The cap model may differ from the last activation, so the boxes are arranged again before
// loading. The window is moved back inside the main window just when its size changed, which
// leaves the user's placement alone otherwise.
void TOptionBoxWindow::FormActivate() {
    if (Arrange(FlexibleCap()))
        KeepInsideMainWindow(*this);
    for (const TBoxControls& c : fBoxes)
        LoadBox(c);
    if (const TDlg3DView* view = View())
        Shade->setChecked(view->*OptionWindowFrame(fKind).Shade.Field);
}

// Compares the caption exactly and returns the first match, whether or not that box is currently
// shown.
QGroupBox* TOptionBoxWindow::Box(const char* caption) const {
    for (const TBoxControls& c : fBoxes)
        if (std::strcmp(c.Def->Caption, caption) == 0)
            return c.Box;
    return nullptr;
}

/*
 * Shows the results of one cap item, a plate or a beam, at one of nine points or as their mean,
 * and has the view highlight that item. FormActivate loads item, point and type from the view
 * through the member pointers of the definition. After that a change of item, point or type
 * updates the window's copy and the view's field and ends in UpdateWindows, which reads the values
 * again and redraws the view. Derived classes supply items, captions and values through virtual
 * methods, so nothing that needs them may run during construction.
 */
#include "view3d/ui/CapResultWindow.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Object names of the value fields, in the order of the component index k that Value receives.
constexpr const char* kFieldNames[6] = {"Dispx", "Dispy", "Dispz", "RotX", "RotY", "RotZ"};

} // namespace

// The definition is kept by reference, so it must outlive the window. BuildControls takes its
// texts from it and calls no virtual method, since the derived class does not exist yet at this
// point.
TCapResultWindow::TCapResultWindow(const TCapResultWindowDef& def)
    : TToolWindow(def.Name, QString::fromLatin1(def.Caption), def.Flag), fDef(def) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
}

void TCapResultWindow::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    outer->addLayout(layout);
    fRight = new QVBoxLayout;
    outer->addLayout(fRight, 1);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QString::fromLatin1(fDef.NumberCaption)), 0, 0);
    EditNumber = Named("EditHighlightPile", new QLineEdit(QStringLiteral("1")));
    top->addWidget(EditNumber, 0, 1);
    const TSpinButtons numberSpin = NewSpinButtons(this, "SpinButtonHighlightPile", [this](int step) {
        RunReported([&] { SpinNumber(step > 0); });
    });
    top->addLayout(numberSpin.Layout, 0, 2);
    Label14 = Named("Label14", new QLabel);
    top->addWidget(Label14, 0, 3);
    top->addWidget(new QLabel(QString::fromLatin1(fDef.PointCaption)), 1, 0);
    // The list index is the point itself: 0 is the average and 1 to 9 are the points, so fPoint
    // needs no conversion.
    ComboBoxContourPlot = Named("ComboBoxContourPlot", new QComboBox);
    ComboBoxContourPlot->addItem(QStringLiteral("Average"));
    for (int j = 1; j <= 9; ++j)
        ComboBoxContourPlot->addItem(QString::number(j));
    top->addWidget(ComboBoxContourPlot, 1, 1);
    const TSpinButtons pointSpin = NewSpinButtons(this, "SpinButtonComboBox", [this](int step) {
        RunReported([&] { SpinPoint(step > 0); });
    });
    top->addLayout(pointSpin.Layout, 1, 2);
    top->setColumnStretch(3, 1);
    layout->addLayout(top);
    fBelowPoint = new QVBoxLayout;
    layout->addLayout(fBelowPoint);

    TypeRadioGroup = Named("TypeRadioGroup", new QGroupBox(QStringLiteral("Variable Type")));
    auto* typeLayout = new QHBoxLayout(TypeRadioGroup);
    TypeButtons = new QButtonGroup(TypeRadioGroup);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(fDef.Types[i]));
        typeLayout->addWidget(button);
        // The button's id is 0 or 1; adding FirstType gives the view's type number. With FirstType
        // 2, button 1 stands for type 3.
        TypeButtons->addButton(button, i);
    }
    layout->addWidget(TypeRadioGroup);

    auto* fieldsRow = new QHBoxLayout;
    fBesideFields = new QVBoxLayout;
    fieldsRow->addLayout(fBesideFields);
    GroupBox1 = Named("GroupBox1", new QGroupBox);
    auto* grid = new QGridLayout(GroupBox1);
    for (int k = 0; k < 6; ++k) {
        auto* label = new QLabel;
        Fields[k] = Named(kFieldNames[k], new TDataEdit);
        Fields[k]->SetEditLabel(label);
        grid->addWidget(label, k, 0);
        grid->addWidget(Fields[k], k, 1);
    }
    // The values are shown, not edited.
    GroupBox1->setEnabled(false);
    fieldsRow->addWidget(GroupBox1, 1);
    layout->addLayout(fieldsRow);
    LabelNoResults = Named("LabelNoResults", new QLabel);
    layout->addWidget(LabelNoResults);
    CheckBox2 = Named("CheckBox2", new QCheckBox(QString::fromLatin1(fDef.NumbersCaption)));
    layout->addWidget(CheckBox2);
    layout->addStretch(1);
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    // In a dialog an auto-default button answers the Enter key, so Enter in the number entry would
    // close the window.
    Button3->setAutoDefault(false);
    layout->addWidget(Button3, 0, Qt::AlignHCenter);

    // textChanged also fires when the program sets the text; SpinNumber and EditHighlightPile rely
    // on this to reach EditNumberChange.
    connect(EditNumber, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunReported([&] { EditNumberChange(text); }); });
    connect(ComboBoxContourPlot, &QComboBox::activated, this,
            [this] { RunReported([this] { ComboBoxContourPlotChange(); }); });
    // A change of type toggles two buttons, one off and one on; acting on the second alone runs
    // the handler once.
    connect(TypeButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            RunReported([&] { TypeRadioGroupClick(id); });
    });
    connect(CheckBox2, &QCheckBox::toggled, this, &TCapResultWindow::CheckBox2Click);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

void TCapResultWindow::ShowPosition(int count) {
    Label14->setText(QString::fromStdString(CapItemPositionText(fIndex, count)));
}

void TCapResultWindow::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const TCapItems items = Items();
    Label14->setText(QStringLiteral("(%1)").arg(items.Count()));
    fType = TypeOfView(view->*fDef.ViewType);
    // A reference into the view's selection, so that replacing a negative index below also makes
    // the view highlight the first item.
    int& highlight = view->Selection.*fDef.Highlight;
    fIndex = highlight;
    if (fIndex < 0) {
        fIndex = 0;
        highlight = 0;
    }
    // The entry names the item shown.
    {
        // While busy, EditNumberChange returns at once. Otherwise writing the number would refresh
        // the fields before the point and type are loaded.
        TBusy busy(*this);
        EditNumber->setText(QString::number(items.NumberAt(fIndex)));
    }
    ShowPosition(items.Count());
    int& point = view->Selection.*fDef.Point;
    if (point < 0)
        point = 0;
    // A stored point above 9 is shown as 9, the last entry of the list.
    fPoint = std::min(point, 9);
    ComboBoxContourPlot->setCurrentIndex(fPoint);
    // Checking the button runs TypeRadioGroupClick only if it was not checked before, so the
    // captions and values are still refreshed explicitly below.
    if (QAbstractButton* button = TypeButtons->button(fType - fDef.FirstType))
        button->setChecked(true);
    CheckBox2->setChecked(view->*fDef.ShowNumbers);
    SetCaptions();
    UpdateWindows();
}

void TCapResultWindow::SetCaptions() {
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    const std::array<TCapResultField, 6> texts = FieldTexts(fType);
    for (std::size_t k = 0; k < 6; ++k) {
        Fields[k]->SetUnits(units);
        Fields[k]->SetCaption(QString::fromStdString(texts[k].Caption));
        Fields[k]->SetUnitsString(QString::fromStdString(texts[k].UnitsString));
    }
}

// A field that the type does not use is hidden and set to 0 without asking Value for it. Refreshed
// comes after the fields, so a derived class finds them up to date.
void TCapResultWindow::UpdateWindows() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const std::array<TCapResultField, 6> texts = FieldTexts(fType);
    for (int k = 0; k < 6; ++k) {
        const bool shown = texts[static_cast<std::size_t>(k)].Shown;
        Fields[k]->setVisible(shown);
        Fields[k]->EditLabel()->setVisible(shown);
        const double value =
            shown ? NinePointValue([&](int j) { return Value(*view, fType, k, fIndex, j); }, fPoint)
                  : 0.0;
        Fields[k]->SetNumber(value);
    }
    const std::string none = NoSceneResultsText(ResultsShown());
    LabelNoResults->setText(QString::fromStdString(none));
    LabelNoResults->setVisible(!none.empty());
    Refreshed(*view);
    view->RedrawComplete();
}

// Text that is empty or names no item leaves fIndex and the highlight as they were; the fields
// then show the previous item again. The typed text is an item's number, which TypedCapItem turns
// into an index.
void TCapResultWindow::EditNumberChange(const QString& text) {
    TDlg3DView* view = View();
    if (!view || Busy())
        return;
    if (!text.isEmpty()) {
        const TCapItems items = Items();
        if (const std::optional<int> index = TypedCapItem(items, TextToInt(text.toStdString()))) {
            fIndex = *index;
            view->Selection.*fDef.Highlight = fIndex;
            ShowPosition(items.Count());
            view->RedrawComplete();
        }
    }
    UpdateWindows();
}

// Steps from the number in the entry, not from fIndex. Setting the new text runs EditNumberChange,
// which stores the highlight in the view and refreshes the fields.
void TCapResultWindow::SpinNumber(bool up) {
    const TCapItems items = Items();
    const int m = SteppedCapItem(items, TextToInt(EditNumber->text().toStdString()), up);
    fIndex = m;
    EditNumber->setText(QString::number(items.NumberAt(m)));
    ShowPosition(items.Count());
}

void TCapResultWindow::ComboBoxContourPlotChange() {
    TDlg3DView* view = View();
    const int index = ComboBoxContourPlot->currentIndex();
    if (!view || index < 0)
        return;
    fPoint = index;
    view->Selection.*fDef.Point = index;
    UpdateWindows();
}

void TCapResultWindow::SpinPoint(bool up) {
    const int index = ComboBoxContourPlot->currentIndex();
    // At either end the clamp gives the present index back and nothing happens: up from 9 stays 9.
    const int next = std::clamp(up ? index + 1 : index - 1, 0, ComboBoxContourPlot->count() - 1);
    if (next == index)
        return;
    // setCurrentIndex does not emit activated, so the handler has to be called here.
    ComboBoxContourPlot->setCurrentIndex(next);
    ComboBoxContourPlotChange();
}

void TCapResultWindow::TypeRadioGroupClick(int id) {
    TDlg3DView* view = View();
    if (!view)
        return;
    fType = id + fDef.FirstType;
    view->*fDef.ViewType = fType;
    SetCaptions();
    UpdateWindows();
}

void TCapResultWindow::CheckBox2Click(bool checked) {
    if (TDlg3DView* view = View()) {
        view->*fDef.ShowNumbers = checked;
        view->RedrawComplete();
    }
}

// Takes an item's number as if it had been typed, then brings the window forward. A number already
// in the entry causes no change signal and so no refresh.
void TCapResultWindow::EditHighlightPile(const QString& text) {
    EditNumber->setText(text);
    activateWindow();
    EditNumber->setFocus();
}

void TCapResultWindow::closeEvent(QCloseEvent* event) {
    if (TDlg3DView* view = View()) {
        // The index -1 ends the highlight; the next FormActivate turns it into 0 and starts at the
        // first item.
        view->Selection.*fDef.Highlight = -1;
        view->RedrawComplete();
    }
    TToolWindow::closeEvent(event);
}

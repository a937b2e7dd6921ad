/*
 * Runs the window that adds a pile, edits one pile or edits the selected ones. Data carries the
 * mode, pile number, settings and change marks, while fLists and fEdits hold the controls by field
 * number, one of the two being set for a field. An opener loads values through ShowEditPile or
 * EditSelectedPile, and FormActivate then fits captions, units, visibility and buttons to the
 * mode. User edits pass through FieldChange to the marks, and AddorChangeDataPile collects, checks
 * and saves the entries. While fLoading is set, changes made by the code itself are not taken for
 * user edits.
 */
#include "cap/ui/NewPileDialog.h"

#include "cap/CapModel.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "model/ui/PileAnglePictures.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor kSilver(192, 192, 192);

// The fields of each group, in the order shown.
constexpr std::array kLayoutFields{
    PileField::HeadType,         PileField::HeadTypeyy,     PileField::NumberofPiles,
    PileField::PileType,         PileField::SoilResistance, PileField::AxialLoad,
    PileField::TorqueRotation,   PileField::RedFactDepthY,  PileField::RedFactDepthZ,
    PileField::RotationalSpring, PileField::RotationalSpringyy, PileField::PiletoPileSpace,
    PileField::PMultiplier,      PileField::YMultiplier,    PileField::PMultiplierZ,
    PileField::YMultiplierZ,     PileField::RedAxialLoad};
// Together with kLayoutFields this must name each field number below PileValueCount. Loops over
// that range use fEdits wherever fLists is null, so a field in neither array would lead them to a
// null pointer.
constexpr std::array kHeadFields{PileField::CenterX, PileField::CenterY, PileField::CenterZ,
                                 PileField::Alpha,   PileField::Beta,    PileField::Theta,
                                 PileField::Distance};

bool IsAngle(int field) {
    return field == PileField::Alpha || field == PileField::Beta || field == PileField::Theta;
}

// The caption of a number field; its units follow in its label.
QString EditCaption(int field, bool twoD) {
    // The asterisk points to the notes on the sign of the distance below the head fields. This
    // caption replaces the one from PileFieldLabel in both 2D and 3D.
    if (field == PileField::Distance)
        return QStringLiteral("Distance from pile top  \nto ground line *");
    QString caption = ToQString(PileFieldLabel(field, twoD));
    if (IsAngle(field))
        caption += QStringLiteral(" (deg)");
    return caption;
}

QLabel* NewNote(const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setWordWrap(true);
    return label;
}

// Changes only the background role of the palette. Clearing the silver takes the application's
// colour for this kind of control, not the one the control had before.
void Paint(QWidget& control, bool silver) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, silver ? kSilver
                                            : QApplication::palette(&control).color(QPalette::Base));
    control.setPalette(palette);
}

// Expects one of the two head type fields; any value other than HeadType yields the yy spring.
int SpringOf(int head) {
    return head == PileField::HeadType ? PileField::RotationalSpring
                                       : PileField::RotationalSpringyy;
}

} // namespace

TdlgNewPile::TdlgNewPile(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

void TdlgNewPile::FormCreate() {
    setObjectName(QStringLiteral("dlgNewPile"));
    // Also applies to OK and Cancel, since QDialog::done deletes a dialog that has this flag.
    // Pile() therefore has to check for a closed dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Adding a new Pile"));

    GroupLayout = new QGroupBox(QStringLiteral("Pile Layout - Number "));
    GroupLayout->setObjectName(QStringLiteral("GroupLayout"));
    // The grid must exist before the first AddField, which takes the group's layout and casts it
    // to QGridLayout.
    auto* layoutGrid = new QGridLayout(GroupLayout);
    int row = 0;
    for (int field : kLayoutFields)
        AddField(field, GroupLayout, row++);
    // Room the other group takes goes below the fields.
    layoutGrid->setRowStretch(row, 1);

    auto* headGroup = new QGroupBox(QStringLiteral("Pile Head Coordinates"));
    headGroup->setObjectName(QStringLiteral("GroupHead"));
    auto* headGrid = new QGridLayout(headGroup);
    row = 0;
    // Notes take rows of their own between the fields, so one counter serves both: Beta is in row
    // 4, its note in row 5, Theta in row 6, its note in row 7 and Distance in row 8.
    for (int field : kHeadFields) {
        AddField(field, headGroup, row++);
        if (field == PileField::Beta) {
            auto* note = NewNote("90 for vertical");
            headGrid->addWidget(note, row++, 1);
            fNotes3D.push_back(note);
        } else if (field == PileField::Theta) {
            auto* note = NewNote("(Section rotation)");
            headGrid->addWidget(note, row++, 0);
            fNotes3D.push_back(note);
        }
    }
    for (const char* text : {"* (+) positive if soil ground line is below the pile top",
                             "   (-) negative if soil ground line is above the pile top"})
        headGrid->addWidget(NewNote(text), row++, 0, 1, 2);
    for (const char* text : {"** Angle Alpha, angle from Y(+) Axis to the projection of pile on "
                             "the Y-Z plane (use 0 for vertical pile)",
                             "*** Angle Beta, angle from the projection of pile on the Y-Z "
                             "plane to the pile axis (use 90 for vertical pile)"}) {
        // The notes and pictures for 3D and 2D are all created here, and FormActivate shows one
        // set and hides the other. A note that applies to both, like the two on the distance,
        // stays out of these lists.
        fNotes3D.push_back(NewNote(text));
        headGrid->addWidget(fNotes3D.back(), row++, 0, 1, 2);
    }
    fAnglePicture3D = NewPileAnglePicture(TPileAngleKind::ThreeD, "ImageAngles3D");
    headGrid->addWidget(fAnglePicture3D, row++, 0, 1, 2, Qt::AlignHCenter);
    fNotes2D.push_back(NewNote("** Batter Angle, angle from X(+)-axis to pile Axis (positive for "
                               "counter-clockwise, use 0 for vertical pile)"));
    headGrid->addWidget(fNotes2D.back(), row++, 0, 1, 2);
    fAnglePicture2D = NewPileAnglePicture(TPileAngleKind::TwoD, "ImageBatterAngle");
    headGrid->addWidget(fAnglePicture2D, row++, 0, 1, 2, Qt::AlignHCenter);
    headGrid->setRowStretch(row, 1);

    GroupSelect = new QGroupBox(QStringLiteral("Select Pile Number"));
    GroupSelect->setObjectName(QStringLiteral("GroupSelect"));
    ComboPileNumber = new QComboBox;
    ComboPileNumber->setObjectName(QStringLiteral("ComboPileNumber"));
    auto* spinUp = new QToolButton;
    spinUp->setObjectName(QStringLiteral("SpinUp"));
    spinUp->setArrowType(Qt::UpArrow);
    auto* spinDown = new QToolButton;
    spinDown->setObjectName(QStringLiteral("SpinDown"));
    spinDown->setArrowType(Qt::DownArrow);
    GoButton = NewDialogButton("GoButton", QStringLiteral("Go"));
    auto* selectRow = new QHBoxLayout(GroupSelect);
    selectRow->addWidget(ComboPileNumber);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(spinUp);
    spin->addWidget(spinDown);
    selectRow->addLayout(spin);
    selectRow->addWidget(GoButton);

    GroupGoTo = new QGroupBox(QStringLiteral("Go To"));
    GroupGoTo->setObjectName(QStringLiteral("GroupGoTo"));
    BitBtn2 = new QToolButton;
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setArrowType(Qt::LeftArrow);
    BitBtn1 = new QToolButton;
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setArrowType(Qt::RightArrow);
    auto* goTo = new QGridLayout(GroupGoTo);
    goTo->addWidget(new QLabel(QStringLiteral("Previous")), 0, 0);
    goTo->addWidget(new QLabel(QStringLiteral("Next")), 0, 1);
    goTo->addWidget(BitBtn2, 1, 0);
    goTo->addWidget(BitBtn1, 1, 1);

    OKButton = NewDialogButton("OKButton", QStringLiteral("OK"));
    CancelButton = NewDialogButton("CancelButton", QStringLiteral("Cancel"));
    AddNewPile = NewDialogButton("AddNewPile", QStringLiteral("Save and Add New Pile"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(GroupSelect);
    buttons->addWidget(GroupGoTo);
    buttons->addStretch();
    buttons->addWidget(AddNewPile);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupLayout);
    groups->addWidget(headGroup, 0, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    // A single border: the size follows the fields shown.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(groups);
    outer->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &TdlgNewPile::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TdlgNewPile::CancelButtonClick);
    connect(AddNewPile, &QPushButton::clicked, this, &TdlgNewPile::AddNewPileClick);
    connect(GoButton, &QPushButton::clicked, this, &TdlgNewPile::GoButtonClick);
    connect(BitBtn1, &QToolButton::clicked, this, &TdlgNewPile::NextClick);
    connect(BitBtn2, &QToolButton::clicked, this, &TdlgNewPile::PreviousClick);
    // The arrows only change the number in the combo box; the window moves to that pile when Go is
    // clicked.
    connect(spinUp, &QToolButton::clicked, this, [this] { SpinClick(1); });
    connect(spinDown, &QToolButton::clicked, this, [this] { SpinClick(-1); });
    auto* activation = new TWindowActivation(this);
    connect(activation, &TWindowActivation::Activated, this, &TdlgNewPile::FormActivate);
}

// Creates the control and label of one field, files them under the field number and places them in
// the given row. The control starts with the value of a default TPileValues, so a new pile has
// entries before anything is loaded.
void TdlgNewPile::AddField(int field, QWidget* group, int row) {
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* label = new QLabel;
    fLabels[field] = label;
    const QString name = QString::fromLatin1(PileFieldControl(field));
    // The comparison relies on the head types having the lowest field numbers. They show a text
    // for their code, while the other lists show the integer itself.
    if (PileFieldIsList(field) || field <= PileField::HeadTypeyy) {
        auto* list = new QComboBox;
        list->setObjectName(name);
        list->setEditable(true);
        label->setText(ToQString(PileFieldLabel(field, false)));
        label->setBuddy(list);
        fLists[field] = list;
        FillList(*list, PileListItems(field, Data.Settings));
        const TPileValues defaults;
        list->setEditText(field <= PileField::HeadTypeyy ? ToQString(HeadText(defaults.i[field]))
                                                         : QString::number(defaults.i[field]));
        // Connected only after the first text is set. A signal from HeadType during setup could
        // reach EnableSpring before the spring's edit field exists, as that field comes later in
        // kLayoutFields.
        connect(list, &QComboBox::currentTextChanged, this, [this, field] { FieldChange(field); });
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        return;
    }
    auto* edit = new TDataEdit;
    edit->setObjectName(name);
    edit->SetNumber(PileValue(TPileValues{}, field));
    edit->SetEditLabel(label);
    edit->SetCaption(EditCaption(field, false));
    fEdits[field] = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, field] { FieldChange(field); });
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
}

// Replaces the items but keeps the text, even one that is not among the new items. Clearing and
// refilling a combo box changes its text on the way, so fLoading holds back FieldChange meanwhile.
// The former flag is put back rather than cleared, which lets a caller that is itself loading use
// this.
void TdlgNewPile::FillList(QComboBox& list, const std::vector<std::string>& items) {
    const QString text = list.currentText();
    const bool loading = fLoading;
    fLoading = true;
    list.clear();
    for (const std::string& item : items)
        list.addItem(ToQString(item));
    list.setEditText(text);
    fLoading = loading;
}

bool TdlgNewPile::TwoD() const {
    // Without group data the window behaves as for 3D.
    return GroupData && GroupData->K2D3D == 2;
}

// ---- Loading ----

void TdlgNewPile::ShowValues(const TPileValues& shown) {
    // Setting the controls signals as typing does, and without the flag each loaded value would
    // pass through FieldChange as an edit. The spring states and colours that FieldChange would
    // have handled are brought up to date once at the end.
    fLoading = true;
    for (int field = 0; field < PileValueCount; ++field) {
        if (QComboBox* list = fLists[field]) {
            const int value = shown.i[field];
            list->setEditText(field <= PileField::HeadTypeyy ? ToQString(HeadText(value))
                                                             : QString::number(value));
        } else {
            fEdits[field]->SetNumber(PileValue(shown, field));
        }
    }
    fLoading = false;
    EnableSpring(PileField::HeadType);
    EnableSpring(PileField::HeadTypeyy);
    CheckValues();
}

// Loads one pile by its number, passing on only its values. If the model has none to give, the
// fields stay as they are and just the settings are read again.
void TdlgNewPile::ShowEditPile(int ARow) {
    TPileEdit pile;
    if (CapModel().ShowEditPile(ARow, pile))
        ShowValues(LoadPile(Data, {pile.Values, {}}));
    else
        Data.Settings = ReadPileDialogSettings();
    // ShowValues has painted the controls with the marks as they were, so clearing the marks calls
    // for a second pass over the colours.
    Data.Marks = {};
    CheckValues();
}

// Unlike ShowEditPile, this passes on the whole TPileEdit and leaves the marks from LoadPile in
// place. A window not yet visible needs no refresh here, because its activation runs FormActivate.
void TdlgNewPile::EditSelectedPile() {
    TPileEdit pile;
    if (CapModel().EditSelectedPile(pile))
        ShowValues(LoadPile(Data, pile));
    else
        Data.Settings = ReadPileDialogSettings();
    // A new pick while the window is open: captions and lists again.
    if (isVisible())
        FormActivate();
}

// ---- Activation ----

void TdlgNewPile::FormActivate() {
    // Runs at each activation, not only the first, so it must not disturb what has been typed:
    // lists are refilled with their text kept, and the edit fields get new captions and units but
    // no new numbers.
    const bool add = Data.kodeinsert == PileDialogMode::Add;
    const bool onePile = Data.kodeinsert == PileDialogMode::OnePile;
    const bool twoD = TwoD();
    setWindowTitle(add ? QStringLiteral("Adding a new Pile")
                       : QStringLiteral("Editing an Existing Pile"));
    for (int field = 0; field < PileValueCount; ++field) {
        QWidget* control = fLists[field] ? static_cast<QWidget*>(fLists[field]) : fEdits[field];
        control->setEnabled(PileFieldEnabled(field, Data.Settings));
        if (PileFieldIsList(field))
            FillList(*fLists[field], PileListItems(field, Data.Settings));
        if (TDataEdit* edit = fEdits[field]) {
            edit->SetCaption(EditCaption(field, twoD));
            edit->SetUnitsString(ToQString(PileFieldUnits(field)));
            edit->SetUnits(PileFieldUnitsSystem());
        }
        // Hiding a field does not take it out of the save: AddorChangeDataPile still reads it, so
        // its content has to stay readable.
        control->setVisible(PileFieldShown(field, twoD));
        fLabels[field]->setVisible(PileFieldShown(field, twoD));
    }
    AddNewPile->setVisible(add);
    ShowLayoutCaption();
    // Must follow the loop, which has just set the spring fields by PileFieldEnabled; the head
    // type has the last word on them.
    EnableSpring(PileField::HeadType);
    EnableSpring(PileField::HeadTypeyy);
    CheckValues();
    for (QLabel* note : fNotes3D)
        note->setVisible(!twoD);
    for (QLabel* note : fNotes2D)
        note->setVisible(twoD);
    fAnglePicture3D->setVisible(!twoD);
    fAnglePicture2D->setVisible(twoD);
    const int piles = GetNumberPile();
    fLoading = true;
    // Clearing loses the current entry, so the pile number is selected again by ShowLayoutPile,
    // which has to wait until the items are in.
    ComboPileNumber->clear();
    for (int n = 1; n <= piles; ++n)
        ComboPileNumber->addItem(QString::number(n));
    fLoading = false;
    GroupSelect->setVisible(onePile);
    // Choosing another pile is offered only when editing a single one. Previous and Next save on
    // the way, and OK remains as the closing button while Cancel is hidden.
    GroupGoTo->setVisible(onePile);
    CancelButton->setVisible(!onePile);
    if (onePile)
        ShowLayoutPile();
    // The window takes the size of the fields now shown.
    layout()->activate();
}

void TdlgNewPile::ShowLayoutCaption() {
    // Stays empty when there is no view selection, and the caption is then built without selected
    // piles.
    std::vector<int> selected;
    if (const TViewSelection* selection = ViewSelection())
        selected = selection->Selected(TViewObject::Pile);
    GroupLayout->setTitle(
        ToQString(PileLayoutCaption(Data.kodeinsert, Data.pilenumber, selected)));
}

// The pile shown in the layout colour of the 3D view.
void TdlgNewPile::ShowLayoutPile() {
    // Pile numbers count from 1, the combo box and i_layoutpile from 0: pile 5 is index 4 in both.
    ComboPileNumber->setCurrentIndex(Data.pilenumber - 1);
    if (TViewSelection* selection = ViewSelection()) {
        selection->i_layoutpile = Data.pilenumber - 1;
        selection->View().RedrawComplete();
    }
}

// ---- Change marks ----

std::optional<double> TdlgNewPile::CurrentValue(int field) const {
    // Gives the field's value, or nothing while the text does not read as one. A head type goes
    // through HeadCode and so yields a code for whatever text is there.
    if (const QComboBox* list = fLists[field]) {
        const std::string text = FromQString(list->currentText());
        if (field <= PileField::HeadTypeyy)
            return HeadCode(text);
        const std::optional<int> value = ListInteger(text);
        return value ? std::optional<double>(*value) : std::nullopt;
    }
    const TDataEdit& edit = *fEdits[field];
    // For these fields the text is looked at before it is evaluated, so an expression that
    // CheckLastChar turns down counts as unfinished.
    if (PileFieldWaitsForExpression(field) && !CheckLastChar(FromQString(edit.text())))
        return std::nullopt;
    try {
        return edit.Number();
    } catch (const Exception&) {
        // Still being typed: the check comes when the values are saved.
        return std::nullopt;
    }
}

void TdlgNewPile::FieldChange(int field) {
    if (fLoading)
        return;
    // Done before and apart from the marks, as the spring has to follow the head type even when
    // PileFieldChanged reports nothing to repaint.
    if (field <= PileField::HeadTypeyy)
        EnableSpring(field);
    if (PileFieldChanged(Data, field, CurrentValue(field)))
        CheckValues();
}

// Only head code 3 opens the spring field of the same axis. With HeadType at code 1, for example,
// RotationalSpring is disabled while RotationalSpringyy keeps following HeadTypeyy.
void TdlgNewPile::EnableSpring(int head) {
    const int code = HeadCode(FromQString(fLists[head]->currentText()));
    fEdits[SpringOf(head)]->setEnabled(code == 3);
}

void TdlgNewPile::CheckValues() {
    for (int field = 0; field < PileValueCount; ++field) {
        const bool silver = PileFieldSilver(Data, field);
        if (QComboBox* list = fLists[field]) {
            Paint(*list, silver);
            // An editable combo box shows its text in a line edit of its own, which is painted as
            // well so that both parts match.
            if (list->lineEdit())
                Paint(*list->lineEdit(), silver);
        } else {
            Paint(*fEdits[field], silver);
        }
    }
}

// ---- Saving and the buttons ----

bool TdlgNewPile::AddorChangeDataPile() {
    // Entries that are null belong to list fields. The first edit field that refuses its content
    // ends the save with nothing written.
    for (TDataEdit* edit : fEdits)
        if (edit && !edit->CloseQuery())
            return false;
    TPileEntries entries;
    for (int field = 0; field < PileIntegerCount; ++field)
        if (fLists[field])
            entries.Texts[field] = FromQString(fLists[field]->currentText());
    // Reals counts from 0, so the field numbered PileIntegerCount goes to Reals[0]. Fields from
    // that number on must have an edit control, as there is no null check here.
    for (int field = PileIntegerCount; field < PileValueCount; ++field)
        entries.Reals[field - PileIntegerCount] = fEdits[field]->Number();
    // This field has an edit box instead of a list, so the loop over the list texts does not pick
    // it up.
    entries.NumberofPiles = fEdits[PileField::NumberofPiles]->Number();
    std::string problem;
    const std::optional<TPileValues> values = CollectPileValues(Data, entries, TwoD(), problem);
    // No values means that the entries were rejected, with the reason in problem. Data and the
    // model are then left to the next attempt, because SavePile has not been called.
    if (!values) {
        TMessageOwner owner(this);
        ShowError(problem);
        return false;
    }
    SavePile(Data, *values);
    return true;
}

void TdlgNewPile::OKButtonClick() {
    // A failed save keeps the window open with the entries still in it.
    if (AddorChangeDataPile())
        accept();
}

void TdlgNewPile::CancelButtonClick() {
    reject();
}

void TdlgNewPile::AddNewPileClick() {
    if (!AddorChangeDataPile())
        return;
    // The number advances only after a successful save. The fields are not reset, so the next pile
    // starts from the entries of the one just saved.
    ++Data.pilenumber;
    ShowLayoutCaption();
}

// Shows another pile, optionally saving the current one first; a refused save cancels the move.
// The save has to come before pilenumber changes, because SavePile works from Data, which until
// then still names the pile being left.
void TdlgNewPile::MoveToPile(int number, bool save) {
    if (save && !AddorChangeDataPile())
        return;
    // Keeps the number within the existing piles: with 8 piles, 9 becomes 8 and 0 becomes 1. The
    // inner maximum keeps the upper bound at 1 when there are none, since std::clamp needs bounds
    // in order.
    number = std::clamp(number, 1, std::max(1, GetNumberPile()));
    ShowEditPile(number);
    Data.pilenumber = number;
    ShowLayoutCaption();
    ShowLayoutPile();
}

void TdlgNewPile::NextClick() {
    // On the last pile the clamp in MoveToPile leads back to the same number, so the click saves
    // and reloads that pile.
    MoveToPile(Data.pilenumber + 1, true);
}

void TdlgNewPile::PreviousClick() {
    MoveToPile(Data.pilenumber - 1, true);
}

void TdlgNewPile::GoButtonClick() {
    // Go moves without saving, so the target's values replace whatever was typed. With no number
    // in the combo box nothing happens.
    const std::optional<int> number = ListInteger(FromQString(ComboPileNumber->currentText()));
    if (number)
        MoveToPile(*number, false);
}

void TdlgNewPile::SpinClick(int step) {
    const int index = ComboPileNumber->currentIndex() + step;
    // Stops at both ends without wrapping round. An empty combo box has index -1 and count 0, so
    // neither arrow does anything there.
    if (index >= 0 && index < ComboPileNumber->count())
        ComboPileNumber->setCurrentIndex(index);
}

// OK, Cancel, Escape and the title bar's close button all arrive here, which makes it the one
// place to take the highlight off the view. Indices start at 0, so -1 matches no pile.
void TdlgNewPile::done(int result) {
    if (Data.kodeinsert == PileDialogMode::OnePile)
        if (TViewSelection* selection = ViewSelection()) {
            selection->i_layoutpile = -1;
            selection->View().RedrawComplete();
        }
    QDialog::done(result);
}

void TdlgNewPile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (fPlaced)
        return;
    // Placement happens on the first show only, so a window hidden and shown again stays where the
    // user has put it.
    fPlaced = true;
    // The size must be settled first, because width() and height() go into the placement below.
    // Without a parent window the position is left to Qt.
    adjustSize();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect frame = main->frameGeometry();
        const TScreenRect r = PileDialogPlacement(
            {frame.left(), frame.top(), frame.width(), frame.height()}, width(), height());
        MoveIntoReach(*this, r.Left, r.Top);
    }
}

// ---- The window as the openers see it ----

TNewPileWindow::TNewPileWindow(TdlgNewPile* dialog) : TQtDialogWindow(dialog) {}

// The cast relies on the constructor, which accepts only a TdlgNewPile. Once the dialog has
// closed, the calls below end in this exception instead of using a null pointer.
TdlgNewPile& TNewPileWindow::Pile() const {
    auto* pile = static_cast<TdlgNewPile*>(Dialog());
    if (!pile)
        throw EAssertionFailed("The pile dialog has closed");
    return *pile;
}

void TNewPileWindow::SetField(const std::string& name, const TDialogValue& value) {
    // Writes to Data and leaves the controls alone; captions, lists and visibility follow when
    // FormActivate next runs.
    SetPileDialogField(Pile().Data, name, value);
}

TDialogValue TNewPileWindow::Field(const std::string& name) const {
    return PileDialogField(Pile().Data, name);
}

void TNewPileWindow::ShowEditPile(int ARow) {
    Pile().ShowEditPile(ARow);
}

void TNewPileWindow::EditSelectedPile() {
    Pile().EditSelectedPile();
}

void RegisterNewPileDialog() {
    // The parent is looked up when a window is opened, not at registration, and each opening makes
    // a new dialog with fresh Data.
    RegisterDialogFactory("TdlgNewPile", [] {
        return std::make_unique<TNewPileWindow>(new TdlgNewPile(DialogParent()));
    });
}

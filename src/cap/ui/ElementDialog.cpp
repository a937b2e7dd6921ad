/*
 * Builds a modeless entry window from a form description and keeps it in step with a working copy,
 * which holds the values and decides what may be saved. Activation refreshes the copy, takes over
 * the view's picks and shows controls and values; entries travel back through FieldChange into the
 * copy. OK, Cancel, Escape and the close box all meet in Finish, which takes effect once and
 * announces the closing. TElementDialogWindow wraps the window for callers that set fields by
 * name, and listens for that announcement.
 */
#include "cap/ui/ElementDialog.h"

#include "cap/ElementEditing.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "section/SectionListCommand.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

void Paint(QWidget& w, bool silver) {
    QPalette palette = w.palette();
    // The normal colour is read from the application's palette, so a field that was silver returns
    // to the usual look.
    palette.setColor(QPalette::Base,
                     silver ? kSilver : QGuiApplication::palette().color(QPalette::Base));
    w.setPalette(palette);
}

QString Name(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

// The working copy is held by reference and not owned, so it must outlive the dialog.
TElementDialog::TElementDialog(TElementEditing& editing, const TElementForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fEditing(editing) {
    FormCreate(form);
}

// The view's callback guards itself: it does nothing once the window is gone.
TElementDialog::~TElementDialog() = default;

void TElementDialog::FormCreate(const TElementForm& form) {
    setObjectName(Name(form.ObjectName));
    setWindowTitle(Name(form.Title));
    setModal(false);

    NumberLabel = new QLabel(Name(form.NumberLabel));
    EditHighlightPile = new QLineEdit;
    EditHighlightPile->setObjectName(QStringLiteral("EditHighlightPile"));
    ComboPileNumber = new QComboBox;
    ComboPileNumber->setObjectName(QStringLiteral("ComboPileNumber"));
    SpinUp = new QToolButton;
    SpinUp->setObjectName(QStringLiteral("SpinButtonHighlightPileUp"));
    SpinUp->setArrowType(Qt::UpArrow);
    SpinDown = new QToolButton;
    SpinDown->setObjectName(QStringLiteral("SpinButtonHighlightPileDown"));
    SpinDown->setArrowType(Qt::DownArrow);
    auto* numberRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{NumberLabel, EditHighlightPile,
                                                      ComboPileNumber, SpinUp, SpinDown})
        numberRow->addWidget(w);
    numberRow->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(numberRow);
    std::map<std::string, QFormLayout*> groups;
    for (size_t i = 0; i < form.Fields.size(); ++i) {
        const TElementFieldForm& field = form.Fields[i];
        // Fields naming the same group share one box, even when they are not adjacent. A new name
        // yields a null layout, which is filled in at once, so the boxes stand in order of first
        // use and not in the map's order.
        QFormLayout*& layout = groups[field.Group];
        if (!layout) {
            auto* box = new QGroupBox(Name(field.Group));
            layout = new QFormLayout(box);
            outer->addWidget(box);
        }
        auto* label = new QLabel(Name(field.Caption));
        // NewField appends entry i to fEdits and fLists, so it has to run before fEdits[i] is read
        // below.
        layout->addRow(label, NewField(static_cast<int>(i), field));
        if (!field.List)
            fEdits[i]->SetEditLabel(label);
    }
    if (form.SectionsButton) {
        SectionsButton =
            NewDialogButton("SectionsButton", QStringLiteral("Edit/View Cross Sections"));
        outer->addWidget(SectionsButton);
        connect(SectionsButton, &QPushButton::clicked, this, &TElementDialog::SectionsButtonClick);
    }

    auto* boxes = new QHBoxLayout;
    if (form.ShowNodesBox) {
        CheckBox1 = new QCheckBox(QStringLiteral("Show FEM Nodes"));
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        boxes->addWidget(CheckBox1);
        // The boxes are connected by clicked, which setChecked does not emit; ShowControls can set
        // them without changing the view.
        connect(CheckBox1, &QCheckBox::clicked, this, &TElementDialog::CheckBox1Click);
    }
    CheckBox2 = new QCheckBox(QStringLiteral("Show Node Numbers"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    boxes->addWidget(CheckBox2);
    boxes->addStretch();
    outer->addLayout(boxes);
    connect(CheckBox2, &QCheckBox::clicked, this, &TElementDialog::CheckBox2Click);

    OKButton = NewDialogButton("OKButton", QStringLiteral("OK"));
    CancelButton = NewDialogButton("CancelButton", QStringLiteral("Cancel"));
    // The caption is empty here because it depends on the mode; ShowControls fills it in.
    AddNewPile = NewDialogButton("AddNewPile", QString());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(AddNewPile);
    outer->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &TElementDialog::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TElementDialog::CancelButtonClick);
    connect(AddNewPile, &QPushButton::clicked, this, &TElementDialog::AddNewPileClick);
    // Both activated and the textEdited signal used below are emitted for the user's actions
    // alone, so ShowValues can fill these two controls without calling back into the copy.
    connect(ComboPileNumber, &QComboBox::activated, this, &TElementDialog::ComboPileNumberChange);
    connect(SpinUp, &QToolButton::clicked, this,
            [this] { SpinButtonHighlightPileUpDownClick(true); });
    connect(SpinDown, &QToolButton::clicked, this,
            [this] { SpinButtonHighlightPileUpDownClick(false); });
    connect(EditHighlightPile, &QLineEdit::textEdited, this, &TElementDialog::NumberChange);

    fActivation = new TWindowActivation(this);
    connect(fActivation, &TWindowActivation::Activated, this, &TElementDialog::FormActivate);
}

// Must be called with 0, 1, 2 and so on, because each call appends one entry to both vectors.
// Exactly one of the two is set per index: if field 2 is a list, fLists[2] points to it and
// fEdits[2] stays null. The index is also the field's number in the working copy.
QWidget* TElementDialog::NewField(int index, const TElementFieldForm& field) {
    fEdits.push_back(nullptr);
    fLists.push_back(nullptr);
    if (field.List) {
        auto* list = new QComboBox;
        list->setObjectName(Name(field.Name));
        fLists[index] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this, index] { FieldChange(index); });
        return list;
    }
    auto* edit = new TDataEdit;
    edit->setObjectName(Name(field.Name));
    edit->SetCaption(Name(field.Caption));
    edit->SetUnitsString(Name(field.Units));
    fEdits[index] = edit;
    // Unlike textEdited, textChanged is also emitted when the program sets the text; FieldChange
    // relies on fShowing to ignore those.
    connect(edit, &QLineEdit::textChanged, this, [this, index] { FieldChange(index); });
    if (!field.NodeField)
        return edit;
    // The row holds the edit and its button for the layout only; fEdits keeps pointing to the edit
    // itself.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    auto* button = NewDialogButton("GetSelected", QStringLiteral("Get Selected"));
    // The name is made before the button is stored, so the first one is GetSelected1.
    button->setObjectName(QStringLiteral("GetSelected%1").arg(fGetSelected.size() + 1));
    fGetSelected.push_back(button);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, index] { GetSelectedClick(index); });
    return row;
}

// ---- Showing the working copy ----

void TElementDialog::FormActivate() {
    // A finished dialog must not install its pick callback again or reopen the working copy.
    if (fFinished)
        return;
    // The copy is brought up to date first, since the controls and values below are read from it.
    // ShowControls precedes ShowValues so that the edits have their units before they receive
    // numbers.
    RunReported([this] { fEditing.Activate(); });
    InstallPick(true);
    ShowControls();
    ShowValues();
}

void TElementDialog::ShowControls() {
    setWindowTitle(ToQString(fEditing.Caption()));
    EditHighlightPile->setVisible(fEditing.NumberBoxVisible());
    EditHighlightPile->setReadOnly(!fEditing.NumberBoxEditable());
    for (QWidget* w : std::initializer_list<QWidget*>{ComboPileNumber, SpinUp, SpinDown})
        w->setVisible(fEditing.ListVisible());
    for (QPushButton* button : fGetSelected)
        button->setVisible(fEditing.kodeinsert == TElementEditing::AddMode);
    AddNewPile->setText(ToQString(fEditing.SaveCaption()));
    AddNewPile->setVisible(fEditing.SaveVisible());
    const TViewSelection* selection = ViewSelection();
    // Without group data the edits get unit system 1, the same as for data not in SI units.
    const bool si = GroupData && GroupData->SIUnits();
    for (TDataEdit* edit : fEdits)
        if (edit)
            edit->SetUnits(si ? 2 : 1);
    // CheckBox1 exists only if the form asks for it. Where it does, node numbers can be switched
    // only while the nodes are shown; where it does not, CheckBox2 stays enabled.
    if (selection && CheckBox1) {
        CheckBox1->setChecked(selection->View().Shows(TViewObject::Node, false));
        CheckBox2->setEnabled(CheckBox1->isChecked());
    }
    if (selection)
        CheckBox2->setChecked(selection->View().Shows(TViewObject::Node, true));
    // Comes last, because hiding controls and changing captions alters the size the window needs.
    FitToContents(*this);
}

void TElementDialog::ShowValues() {
    // Setting the numbers below emits textChanged; while this flag is set, FieldChange does not
    // write the displayed values back into the copy.
    fShowing = true;
    EditHighlightPile->setText(ToQString(fEditing.NumberText));
    {
        const QSignalBlocker blocker(ComboPileNumber);
        ComboPileNumber->clear();
        if (fEditing.ListVisible())
            for (int number : fEditing.ListNumbers())
                ComboPileNumber->addItem(QString::number(number));
        ComboPileNumber->setCurrentIndex(fEditing.ListItem);
    }
    for (size_t i = 0; i < fEdits.size(); ++i) {
        // The cast gives both branches a common type, as edits and lists are different classes.
        QWidget* w = fEdits[i] ? static_cast<QWidget*>(fEdits[i]) : fLists[i];
        if (fEdits[i])
            fEdits[i]->SetNumber(fEditing.Values[i]);
        else
            FillList(static_cast<int>(i));
        Paint(*w, fEditing.Silver(static_cast<int>(i)));
    }
    AddNewPile->setEnabled(fEditing.SaveEnabled());
    fShowing = false;
}

// The numbers 1 to the count, the working copy's number chosen.
void TElementDialog::FillList(int field) {
    QComboBox& list = *fLists[field];
    // Clearing and filling a list moves its current index. Without the blocker FieldChange would
    // overwrite the copy's number, because SectionsButtonClick calls this while fShowing is false.
    const QSignalBlocker blocker(list);
    list.clear();
    for (int n = 1; n <= ListCount(); ++n)
        list.addItem(QString::number(n));
    // The items start at 1 and the index at 0: the value 3 selects index 2. A value of 0 gives -1,
    // which leaves nothing chosen.
    list.setCurrentIndex(static_cast<int>(fEditing.Values[field]) - 1);
}

// ---- Entries ----

void TElementDialog::FieldChange(int field) {
    if (fShowing)
        return;
    double value = 0.0;
    if (fEdits[field]) {
        try {
            // Text that is not yet a number throws, and the copy keeps its last value. The buttons
            // that save therefore check the edits with CloseQuery first.
            value = fEdits[field]->Number();
        } catch (const Exception&) {
            return; // an entry being typed; the field reports it when it is left
        }
    } else {
        // The reverse of FillList: index 2 gives 3, and a list with nothing chosen gives 0.
        value = fLists[field]->currentIndex() + 1;
    }
    RunReported([&] { fEditing.SetValue(field, value); });
    AddNewPile->setEnabled(fEditing.SaveEnabled());
}

void TElementDialog::NumberChange() {
    // The text is handed over as typed; nothing is checked at this point.
    fEditing.NumberText = FromQString(EditHighlightPile->text());
}

// The argument is the position in the list, not the number shown there.
void TElementDialog::ComboPileNumberChange(int item) {
    RunReported([&] { fEditing.ChooseItem(item); });
    ShowValues();
}

void TElementDialog::SpinButtonHighlightPileUpDownClick(bool up) {
    RunReported([&] { up ? fEditing.SpinUp() : fEditing.SpinDown(); });
    ShowValues();
}

void TElementDialog::GetSelectedClick(int field) {
    bool taken = false;
    RunReported([&] { taken = fEditing.GetSelectedClick(field); });
    // If nothing was taken the fields are not rewritten, so an entry still being typed survives.
    if (taken)
        ShowValues();
    AddNewPile->setEnabled(fEditing.SaveEnabled());
}

void TElementDialog::CheckBox1Click(bool checked) {
    ShowNodes(false, checked);
    CheckBox2->setEnabled(checked);
}

void TElementDialog::CheckBox2Click(bool checked) {
    ShowNodes(true, checked);
}

void TElementDialog::ShowNodes(bool numbers, bool show) {
    // There may be no view selection, and then the click changes nothing outside the dialog.
    if (TViewSelection* selection = ViewSelection()) {
        selection->View().SetShows(TViewObject::Node, numbers, show);
        selection->View().RedrawComplete();
    }
}

void TElementDialog::SectionsButtonClick() {
    RunReported([] { OpenPileSections(); });
    // The number of sections may have changed meanwhile, so the lists are filled again from the
    // current count; the choice still comes from the working copy.
    for (size_t i = 0; i < fLists.size(); ++i)
        if (fLists[i])
            FillList(static_cast<int>(i));
}

// ---- Saving and closing ----

void TElementDialog::OKButtonClick() {
    // The first edit that refuses stops the saving and the dialog stays open. Without this check a
    // half-typed entry, which FieldChange skips, would be saved as the field's previous value.
    for (TDataEdit* edit : fEdits)
        if (edit && !edit->CloseQuery())
            return;
    const TMessageOwner owner(this);
    bool saved = false;
    RunReported([&] { saved = fEditing.OKButtonClick(); });
    // When the copy does not save, the dialog stays open with its entries for correction.
    if (saved)
        Finish();
}

void TElementDialog::CancelButtonClick() {
    Finish();
}

void TElementDialog::AddNewPileClick() {
    for (TDataEdit* edit : fEdits)
        if (edit && !edit->CloseQuery())
            return;
    const TMessageOwner owner(this);
    RunReported([&] { fEditing.AddNewPileClick(); });
    // The dialog stays open after this button, so the number box and the button's state are
    // refreshed from the copy; the other fields keep what they show.
    EditHighlightPile->setText(ToQString(fEditing.NumberText));
    AddNewPile->setEnabled(fEditing.SaveEnabled());
}

void TElementDialog::Finish() {
    if (fFinished)
        return;
    // Set before anything else, so that an activation, a pick or a second close arriving during
    // the steps below does nothing.
    fFinished = true;
    InstallPick(false);
    RunReported([this] { fEditing.Close(); });
    // The result is Accepted for Cancel as well, so it does not tell whether anything was saved.
    done(QDialog::Accepted);
    // Emitted last, when the picks are released, the copy is closed and the window is hidden.
    emit Closed();
}

void TElementDialog::closeEvent(QCloseEvent* event) {
    // After OK or Cancel this returns at once, but the window is still freed below. deleteLater
    // waits until the event has been handled.
    Finish();
    event->accept();
    deleteLater();
}

void TElementDialog::reject() {
    // QDialog calls reject for the Escape key. Its own version would hide the window without
    // releasing the picks or emitting Closed.
    CancelButtonClick();
}

void TElementDialog::InstallPick(bool install) {
    std::function<void(int)>* callback = PickCallback();
    if (!callback)
        return;
    if (!install) {
        *callback = nullptr;
        return;
    }
    // The view's callback can outlive the dialog. The guarded pointer turns null once the dialog
    // is destroyed, and fFinished covers one that is hidden but not yet freed.
    const QPointer<TElementDialog> self(this);
    *callback = [self](int row) {
        if (self && !self->fFinished)
            self->Pick(row);
    };
}

// The picked object's number, and the focus: activation reads the
// selection again.
void TElementDialog::Pick(int row) {
    // A row the copy does not accept changes nothing and does not bring the window forward.
    if (!fEditing.Picked(row))
        return;
    EditHighlightPile->setText(ToQString(fEditing.NumberText));
    raise();
    activateWindow();
}

// ---- The dialog as the commands see it ----

TElementDialogWindow::TElementDialogWindow(TElementDialog* dialog, std::string rowField,
                                           std::string numberField)
    : TQtDialogWindow(dialog), fRowField(std::move(rowField)),
      fNumberField(std::move(numberField)) {
    // OK and Cancel only hide the dialog, so the pointer to it stays valid; this flag is what
    // makes Closed() true in that case.
    QObject::connect(dialog, &TElementDialog::Closed, [this] { fClosed = true; });
}

TElementEditing& TElementDialogWindow::Editing() const {
    auto* dialog = static_cast<TElementDialog*>(Dialog());
    // The dialog frees itself when its close box is used, so a later access to a field ends in an
    // exception instead of a null pointer.
    if (!dialog)
        throw EAssertionFailed("The element dialog has closed");
    return dialog->Editing();
}

// The copy uses the same two members for every kind, and the names given to the constructor select
// them: with "nodenumber" as the row field, that name sets elemnumber. An unknown name throws, as
// does a value that does not hold an int.
void TElementDialogWindow::SetField(const std::string& name, const TDialogValue& value) {
    TElementEditing& editing = Editing();
    if (name == "kodeinsert")
        editing.kodeinsert = std::get<int>(value);
    else if (name == fRowField)
        editing.elemnumber = std::get<int>(value);
    else if (name == fNumberField)
        editing.elemindex = std::get<int>(value);
    else
        throw EAssertionFailed(Dialog()->objectName().toStdString() + " has no field " + name);
}

TDialogValue TElementDialogWindow::Field(const std::string& name) const {
    const TElementEditing& editing = Editing();
    if (name == "kodeinsert")
        return editing.kodeinsert;
    if (name == fRowField)
        return editing.elemnumber;
    if (name == fNumberField)
        return editing.elemindex;
    throw EAssertionFailed(Dialog()->objectName().toStdString() + " has no field " + name);
}

// A window open already takes its new fields at once.
void TElementDialogWindow::Show() {
    auto* dialog = static_cast<TElementDialog*>(Dialog());
    if (!dialog)
        return;
    // Read before the base class shows the window, since afterwards it would be true in either
    // case.
    const bool open = dialog->isVisible();
    if (!open) {
        // A window not yet open gets its controls first, because they settle its size and the
        // placement depends on it.
        dialog->ShowControls();
        PlaceOverMainWindow(*dialog);
    }
    TQtDialogWindow::Show();
    // Showing a window that is already active need not activate it again, so the new fields are
    // loaded by a direct call.
    if (open)
        dialog->FormActivate();
}

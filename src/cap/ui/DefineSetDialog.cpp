/*
 * Builds the window for one set and hands the work on its members to fMembers. The three handlers
 * that add or clear members make the change and refresh the display in one RunReported call, so an
 * exception in the change skips the refresh. FormActivate fills the display once during
 * construction and again at activations. The Close button, the Escape key and the window frame all
 * end in closeEvent, which tells the opener through Closed.
 */
#include "cap/ui/DefineSetDialog.h"

#include "cap/ui/SetViewBoxes.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "tables/Table.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgDefineSet::TDlgDefineSet(int settype, int SetNumber, const std::string& SetName,
                             bool highlight, QWidget* parent)
    : QDialog(parent), fMembers(settype, SetNumber, SetName) {
    // The widgets come first: fBoxes is null until FormCreate has run.
    FormCreate();
    // The opener highlights the set as it opens this window.
    fBoxes->SetHighlight(highlight);
    fMembers.SetHighlighting(highlight);
}

void TDlgDefineSet::FormCreate() {
    setObjectName(QStringLiteral("DlgDefineSet"));
    setAttribute(Qt::WA_DeleteOnClose);

    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* Label1 = new QLabel(QStringLiteral("Input List"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(Edit1);

    auto* RadioGroup1 = new QGroupBox(QStringLiteral("Options"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    AppendButton = new QRadioButton(QStringLiteral("Append"));
    AppendButton->setObjectName(QStringLiteral("AppendButton"));
    ReplaceButton = new QRadioButton(QStringLiteral("Replace"));
    ReplaceButton->setObjectName(QStringLiteral("ReplaceButton"));
    // Append is preset, so adding keeps the present members until the user chooses Replace. The
    // two buttons share a parent, which makes them exclusive, and Appending needs to ask just one
    // of them.
    AppendButton->setChecked(true);
    auto* options = new QVBoxLayout(RadioGroup1);
    options->addWidget(AppendButton);
    options->addWidget(ReplaceButton);

    Button2 = NewDialogButton("Button2", QStringLiteral("Add From Input List"));
    Button1 = NewDialogButton("Button1", QStringLiteral("Add From Selected"));
    Button3 = NewDialogButton("Button3", QStringLiteral("Edit Set"));
    Button5 = NewDialogButton("Button5", QStringLiteral("Clear Set"));
    Button4 = NewDialogButton("Button4", QStringLiteral("Close"));
    // The Close button is handed to the boxes and is therefore not placed in the grid below.
    fBoxes = new TSetViewBoxes(Button4);
    Label2 = new QLabel(QStringLiteral("Notes"));
    Label2->setObjectName(QStringLiteral("Label2"));

    GroupBoxSet = new QGroupBox(QStringLiteral("Set Definition"));
    GroupBoxSet->setObjectName(QStringLiteral("GroupBoxSet"));
    auto* grid = new QGridLayout(GroupBoxSet);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 1, 0, 1, 2);
    grid->addWidget(RadioGroup1, 2, 0, 3, 1);
    grid->addWidget(Button2, 2, 1);
    grid->addWidget(Button1, 3, 1);
    grid->addWidget(Button3, 4, 1);
    grid->addWidget(Button5, 5, 1);
    grid->addWidget(Label2, 5, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupBoxSet);
    outer->addWidget(fBoxes);

    connect(Button1, &QPushButton::clicked, this, &TDlgDefineSet::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDlgDefineSet::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDlgDefineSet::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TDlgDefineSet::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TDlgDefineSet::Button4Click);
    connect(fBoxes, &TSetViewBoxes::HighlightChanged, this, [this](bool checked) {
        RunReported([&] { fMembers.HighlightCheckBoxClick(checked); });
    });

    auto* activation = new TWindowActivation(this);
    connect(activation, &TWindowActivation::Activated, this, &TDlgDefineSet::FormActivate);
    // Called directly as well, so the window has its caption and count before the first activation
    // signal arrives.
    FormActivate();
}

bool TDlgDefineSet::Appending() const {
    return AppendButton->isChecked();
}

void TDlgDefineSet::FormActivate() {
    RunReported([this] {
        setWindowTitle(ToQString(fMembers.Caption()));
        fBoxes->ShowSetType(fMembers.settype());
        Label2->setText(ToQString(fMembers.ObjectsLabel()));
    });
}

// Catches nothing itself; the handlers call it inside their own RunReported.
void TDlgDefineSet::MembersChanged() {
    Label2->setText(ToQString(fMembers.ObjectsLabel()));
    fMembers.RenewHighlight();
}

void TDlgDefineSet::Button1Click() {
    // Declared outside RunReported, so it is still in force if a failure is reported there.
    const TMessageOwner owner(this);
    RunReported([this] {
        fMembers.AddFromSelected(Appending());
        MembersChanged();
    });
}

void TDlgDefineSet::Button2Click() {
    const TMessageOwner owner(this);
    RunReported([this] {
        fMembers.AddFromInputList(FromQString(Edit1->text()), Appending());
        MembersChanged();
    });
}

void TDlgDefineSet::Button3Click() {
    const TMessageOwner owner(this);
    // The modal editor runs its own event loop, in which this window can be closed and freed. The
    // pointer then turns null, and fMembers must not be touched any more.
    const QPointer<TDlgDefineSet> self(this);
    RunReported([&] {
        // Taken before the editor opens, since MembersEdited needs the numbers as they were before
        // the edit.
        const std::vector<int> before = fMembers.MemberNumbers();
        fMembers.Members().ShowModal();
        if (!self)
            return;
        fMembers.MembersEdited(before);
        MembersChanged();
    });
}

void TDlgDefineSet::Button5Click() {
    RunReported([this] {
        fMembers.ClearSet();
        MembersChanged();
    });
}

void TDlgDefineSet::Button4Click() {
    close();
}

// The window is hidden before Closed is emitted, so the opener can show itself in its place.
// Deletion on close is deferred to the event loop, so the opener's slot can still read this
// window's boxes.
void TDlgDefineSet::closeEvent(QCloseEvent* event) {
    event->accept();
    QDialog::done(QDialog::Accepted);
    emit Closed();
}

// Escape arrives here. The base version would hide the window without a close event, Closed would
// not be emitted and the opener would stay hidden.
void TDlgDefineSet::reject() {
    close();
}

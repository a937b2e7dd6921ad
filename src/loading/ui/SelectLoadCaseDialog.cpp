/*
 * Lets the user pick a load case, combination or envelope and applies each pick at once. Every
 * action goes through Choose, which runs it on fEditor with errors reported and then has ShowState
 * refill the controls from the editor. The editor reaches the main window through fSelection,
 * which forwards the calls and adds a message and busy cursor while results are read. Showing or
 * activating the window refreshes everything through FormActivate and keeps the dialog within the
 * main window's bottom and right edges.
 */
#include "loading/ui/SelectLoadCaseDialog.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/SpinButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

void TSelectLoadCase::TSelectionWindow::SelectLoadCombCases(int combcase, int loadcase,
                                                            int status, int envelopes,
                                                            int pushkode, int pushstep) {
    fDialog.fMessage->setText(QStringLiteral("Getting results. Please Wait...."));
    // The read below runs before control returns to the event loop, so the message has to be
    // painted at once; a mere update() would appear only after the work was done.
    fDialog.repaint();
    {
        // The inner block ends the busy cursor's life before the message is cleared.
        const TBusyCursor busy;
        fWindow.SelectLoadCombCases(combcase, loadcase, status, envelopes, pushkode, pushstep);
    }
    fDialog.fMessage->clear();
}

// Window must not be null, since fSelection dereferences it at once. fEditor is built with
// fSelection, so fSelection must stay declared before it. The controls do not exist yet at that
// point, so no results may be selected until the body has made fMessage.
TSelectLoadCase::TSelectLoadCase(const TGridTable& LoadCases, const TGridTable& LoadComb,
                                 std::unique_ptr<IResultSelectionWindow> Window, QWidget* parent)
    : QDialog(parent), fSelection(*this, std::move(Window)), fEditor(LoadCases, LoadComb, fSelection) {
    setObjectName(QStringLiteral("SelectLoadCase"));
    setWindowTitle(QStringLiteral("Select Load Case or Combination"));
    fCases = new QRadioButton(QStringLiteral("Load Cases"));
    fCases->setObjectName(QStringLiteral("RadioButton1"));
    fCombs = new QRadioButton(QStringLiteral("Load Combinations"));
    fCombs->setObjectName(QStringLiteral("RadioButton2"));
    fEnvelopes = new QCheckBox(QStringLiteral("Envelopes"));
    fEnvelopes->setObjectName(QStringLiteral("CheckBoxEnvelopes"));
    fList = new QComboBox;
    fList->setObjectName(QStringLiteral("ComboBox1"));
    fList->setMinimumContentsLength(8);
    fNumberLabel = new QLabel;
    fNumberLabel->setObjectName(QStringLiteral("Label1"));
    fNameLabel = new QLabel;
    fNameLabel->setObjectName(QStringLiteral("Label2"));
    fName = new QLineEdit;
    fName->setObjectName(QStringLiteral("Edit1"));
    fName->setReadOnly(true);
    fStatus = new QLineEdit;
    fStatus->setObjectName(QStringLiteral("Edit2"));
    fStatus->setReadOnly(true);
    fMessage = new QLabel;
    fMessage->setObjectName(QStringLiteral("Label4"));

    // A click on the radio already selected changes nothing.
    connect(fCases, &QRadioButton::clicked, this, [this] {
        // Radio() is 1 for cases and 2 for combinations. It still holds the state before the
        // click, which is how a repeated click is told from a change.
        if (fEditor.Radio() != 1)
            Choose([this] { fEditor.ChooseCases(); });
    });
    connect(fCombs, &QRadioButton::clicked, this, [this] {
        if (fEditor.Radio() != 2)
            Choose([this] { fEditor.ChooseCombs(); });
    });
    connect(fEnvelopes, &QCheckBox::clicked, this,
            [this](bool on) { Choose([this, on] { fEditor.SetEnvelopesChecked(on); }); });
    connect(fList, &QComboBox::activated, this,
            [this](int index) { Choose([this, index] { fEditor.ChooseItem(index); }); });
    // The spin buttons step the editor, not the combo box; the list follows when ShowState sets
    // the new index.
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonComboBox", [this](int delta) {
        Choose([this, delta] { fEditor.StepItem(delta); });
    });
    fSpinUp = spin.Up;
    fSpinDown = spin.Down;

    auto* kinds = new QGroupBox(QStringLiteral("Case/Comb"));
    auto* kindLayout = new QVBoxLayout(kinds);
    kindLayout->addWidget(fCases);
    kindLayout->addWidget(fCombs);
    auto* entry = new QHBoxLayout;
    entry->addWidget(fList, 1);
    entry->addLayout(spin.Layout);
    auto* fields = new QGridLayout;
    fields->addWidget(fNumberLabel, 0, 0);
    fields->addLayout(entry, 1, 0);
    fields->addWidget(fNameLabel, 0, 1);
    fields->addWidget(fName, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Status:")), 2, 1);
    fields->addWidget(fStatus, 3, 1);
    fields->setColumnStretch(1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addWidget(fEnvelopes, 0, Qt::AlignTop);
    QPushButton* close = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addWidget(fMessage);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

// The common path of the user's choices and of activation. A call that arrives while ShowState is
// filling the controls is ignored, so filling them cannot start another choice. ShowState also
// runs after a failed choice, which puts the controls back to what the editor holds.
template <class F> void TSelectLoadCase::Choose(F&& choice) {
    if (fShowing)
        return;
    const TMessageOwner owner(this);
    RunReported(std::forward<F>(choice));
    ShowState();
}

void TSelectLoadCase::FormActivate() {
    Choose([this] { fEditor.Activate(); });
}

void TSelectLoadCase::ShowState() {
    // Stays set until the last control is filled; Choose does nothing meanwhile.
    fShowing = true;
    fCases->setEnabled(fEditor.CasesEnabled());
    fCombs->setEnabled(fEditor.CombsEnabled());
    // An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false).
    // Exclusiveness is lifted so that both can be off when Radio() is neither 1 nor 2, and is
    // restored afterwards for the user's clicks.
    fCases->setAutoExclusive(false);
    fCombs->setAutoExclusive(false);
    fCases->setChecked(fEditor.Radio() == 1);
    fCombs->setChecked(fEditor.Radio() == 2);
    fCases->setAutoExclusive(true);
    fCombs->setAutoExclusive(true);
    fEnvelopes->setEnabled(fEditor.EnvelopesEnabled());
    fEnvelopes->setChecked(fEditor.EnvelopesChecked());
    fNumberLabel->setText(ToQString(fEditor.NumberLabel()));
    fNameLabel->setText(ToQString(fEditor.NameLabel()));
    // The items are rebuilt each time, as they change with the kind chosen. The index is set after
    // them, because adding to an empty list selects its first item by itself.
    fList->clear();
    for (const std::string& item : fEditor.Items())
        fList->addItem(ToQString(item));
    fList->setCurrentIndex(fEditor.ItemIndex());
    fName->setText(ToQString(fEditor.Name()));
    fStatus->setText(ToQString(fEditor.StatusText()));
    fShowing = false;
}

void TSelectLoadCase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown, the dialog holds the current selection already: the activation
    // that refreshes it again may come late, or not at all when the desktop
    // keeps the focus elsewhere.
    FormActivate();
    // Placed on the first showing only; later ones keep the position the user left, apart from the
    // correction below.
    if (!fPlaced) {
        // Created over the middle of the main window.
        PlaceOverMainWindow(*this);
        fPlaced = true;
    }
    KeepInsideMainWindow();
}

// The base class handles the event first and its result is returned unchanged; the refresh is an
// addition. A showing that also activates the window therefore runs FormActivate twice, the second
// time reading the same selection again.
bool TSelectLoadCase::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
        KeepInsideMainWindow();
    }
    return handled;
}

void TSelectLoadCase::KeepInsideMainWindow() {
    const QWidget* main = MainWindowOf(parentWidget());
    // With no main window there is nothing to stay inside, and the dialog is left where it is.
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    const QRect own = frameGeometry();
    int left = own.left();
    int top = own.top();
    // A main window at top 100 with height 600 has its bottom at 699. A dialog 300 high at top 500
    // ends at 799, so it moves to 100 + 600 - 300 = 400 and ends at 699 as well. The right edge
    // works the same way.
    if (own.bottom() > outer.bottom())
        top = outer.top() + outer.height() - own.height();
    if (own.right() > outer.right())
        left = outer.left() + outer.width() - own.width();
    // Both rectangles include the window frame, as does the position move() takes for a window, so
    // no frame offset is needed. A dialog already inside is not moved.
    if (left != own.left() || top != own.top())
        move(left, top);
}

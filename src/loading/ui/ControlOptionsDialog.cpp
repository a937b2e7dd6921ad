/*
 * Shows the control options as a column of number fields and check boxes, each paired with a mark,
 * and edits them through fEditor, which holds the working values and the marks. CreateOptions
 * makes the widgets from kRows, and FormActivate then loads the editor and fills them. Clicks on
 * check boxes and marks reach the editor at once, while typed numbers wait for ReadFields. For
 * that reason ReadFields comes first whenever values are committed, made defaults or copied to all
 * cases.
 */
#include "loading/ui/ControlOptionsDialog.h"

#include "model/GrpData.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <thread>

namespace {

namespace O = ControlOption;

// The options from top to bottom, with the texts under some of them.
struct TOptionRow {
    // Index into ControlOptionFields() and into the three widget arrays.
    int Option;
    const char* Heading; // above the row
    const char* Note;    // below the row
};

// Every option below O::Count needs a row here. The loops over all options take the check box
// where there is no number field, and an option without a row would leave both pointers null.
constexpr TOptionRow kRows[] = {
    {O::MaxIterGroup, nullptr, nullptr},
    {O::MaxIterPile, nullptr, nullptr},
    {O::TolEquilibrium, "Tolerance on Equlibrium of Pile Group", nullptr},
    {O::ConType, nullptr, nullptr},
    {O::TolCapDeflection, nullptr, nullptr},
    {O::TolCapRotation, nullptr, nullptr},
    {O::TolPileDeflection, nullptr, nullptr},
    {O::InitialStep, nullptr, nullptr},
    {O::MinimumStep, nullptr, nullptr},
    {O::AxialPiles, nullptr, "* Not available for piles with User-Defined Load Settlement Curves"},
    {O::AdjustEI, nullptr, nullptr},
    {O::NumProcs, nullptr, "(Enter 0 to  let the program choose the number)"},
};

constexpr int kFieldWidth = 90;

// Without a model the answer is false, so the non-SI units are used.
bool ModelInSIUnits() {
    return GroupData && GroupData->SIUnits();
}

// The standard lets this return 0 when the number cannot be determined.
unsigned MachineProcessors() {
    return std::thread::hardware_concurrency();
}

} // namespace

TDlgOptions::TDlgOptions(TGridTable& LoadCases, TGridTable& LoadComb, ILoadingWindow& Window,
                         const TControlOptionsMode& Mode, QWidget* parent)
    : QDialog(parent), fEditor(LoadCases, LoadComb, Window, Mode),
      fAllCases(new QPushButton(
          QStringLiteral("Copy Marked Values for All Load Cases and Combinations"))),
      fDefault(new QPushButton(QStringLiteral("Set Marked Values As &Default Values"))),
      fMarkAll(new QPushButton(QStringLiteral("Mark All"))),
      fUnmarkAll(new QPushButton(QStringLiteral("Unmark All"))),
      fClose(new QPushButton(QStringLiteral("Close"))), fActivation(new TEditorActivation(this)) {
    setWindowTitle(QStringLiteral("Control Options"));
    fAllCases->setObjectName(QStringLiteral("AllCases"));
    fDefault->setObjectName(QStringLiteral("Default"));
    fMarkAll->setObjectName(QStringLiteral("Button2"));
    fUnmarkAll->setObjectName(QStringLiteral("Button3"));
    fClose->setObjectName(QStringLiteral("Button1"));

    auto* marks = new QHBoxLayout;
    marks->addWidget(fMarkAll);
    marks->addWidget(fUnmarkAll);
    marks->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fDefault);
    bottom->addStretch();
    bottom->addWidget(fClose);
    // The buttons become children of the dialog only when their rows are added to this layout, so
    // the findChildren loop has to come after that.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateOptions());
    layout->addLayout(marks);
    layout->addWidget(fAllCases, 0, Qt::AlignLeft);
    layout->addLayout(bottom);

    // Enter in a field presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    connect(fAllCases, &QPushButton::clicked, this, &TDlgOptions::AllCasesClick);
    connect(fDefault, &QPushButton::clicked, this, &TDlgOptions::DefaultClick);
    connect(fMarkAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(fUnmarkAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(fClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgOptions::FormActivate);
    // The result is dropped here: a refused entry leaves the values unstored, and done() asks
    // again on closing.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

QWidget* TDlgOptions::CreateOptions() {
    auto* options = new QWidget;
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    int line = 0;
    for (const TOptionRow& row : kRows) {
        // Copied so that the handlers below can capture it by value; they outlive the loop.
        const int option = row.Option;
        const TControlOptionField& def = ControlOptionFields()[option];
        if (row.Heading)
            grid->addWidget(new QLabel(QString::fromLatin1(row.Heading)), line++, 0, 1, 2);
        auto* mark = new QCheckBox;
        mark->setObjectName(QString::fromLatin1(def.MarkBox));
        mark->setChecked(true);
        fMarks[option] = mark;
        // Only user clicks send clicked, so ShowMarks can set the boxes without writing back to
        // the editor.
        connect(mark, &QCheckBox::clicked, this,
                [this, option](bool checked) { fEditor.SetMark(option, checked); });
        if (def.Entry == TOptionEntry::Check) {
            auto* box = new QCheckBox(QString::fromLatin1(def.Label));
            box->setObjectName(QString::fromLatin1(def.Control));
            fChecks[option] = box;
            connect(box, &QCheckBox::clicked, this, [this, option](bool checked) {
                // The value must be in the editor before CheckBox1Click runs, which asks the
                // editor whether the cap tolerances apply.
                fEditor.SetValue(option, checked ? 1.0 : 0.0);
                if (option == O::ConType)
                    CheckBox1Click();
            });
            grid->addWidget(box, line, 0, 1, 2);
        } else {
            // No signal carries the typed number to the editor; ReadFields collects it.
            auto* label = new QLabel;
            auto* field = new TDataEdit;
            field->setObjectName(QString::fromLatin1(def.Control));
            field->setFixedWidth(kFieldWidth);
            field->SetIntegerOnly(def.Entry == TOptionEntry::Integer);
            field->SetMinVal(def.MinVal);
            field->SetMaxVal(def.MaxVal);
            field->SetNumber(def.Initial);
            field->SetCaption(QString::fromLatin1(def.Label));
            if (def.Length)
                field->SetUnitsString(QStringLiteral("L"));
            field->SetEditLabel(label);
            fFields[option] = field;
            if (option == O::NumProcs)
                fProcessorsLabel = label;
            grid->addWidget(label, line, 0);
            grid->addWidget(field, line, 1);
        }
        grid->addWidget(mark, line, 2);
        // Hidden: the nonlinear EI of the previous iteration is carried as it is.
        if (option == O::AdjustEI) {
            // The widgets are hidden rather than left out, because the loops over all options
            // still load and read them.
            fChecks[option]->hide();
            mark->hide();
        }
        ++line;
        if (row.Note)
            grid->addWidget(new QLabel(QString::fromLatin1(row.Note)), line++, 0, 1, 2);
    }
    return options;
}

// Runs at each activation, so it sets everything that depends on the model or the mode and not
// only the values.
void TDlgOptions::FormActivate() {
    const bool si = ModelInSIUnits();
    // These three fields switch with the model's unit system: 2 for SI, 1 otherwise.
    for (int option : {O::TolEquilibrium, O::TolCapDeflection, O::TolPileDeflection})
        fFields[option]->SetUnits(si ? 2 : 1);
    fFields[O::NumProcs]->SetCaption(
        ToQString(TControlOptionsEditor::ProcessorsLabel(MachineProcessors())));
    // The editor has to be loaded before its caption, tool tips, values and marks are asked for
    // below.
    fEditor.Activate(si);
    setWindowTitle(ToQString(fEditor.Caption()));
    for (int option = 0; option < O::Count; ++option) {
        QWidget* control = fFields[option] ? static_cast<QWidget*>(fFields[option])
                                           : static_cast<QWidget*>(fChecks[option]);
        control->setToolTip(ToQString(fEditor.ToolTip(option)));
    }
    // When the defaults themselves are being edited, there is no point in a button that turns
    // values into defaults.
    fDefault->setVisible(!fEditor.DefaultsMode());
    ShowValues();
    ShowMarks();
    // Done last, as the captions and the hidden button change the space needed.
    FitToContents(*this);
}

void TDlgOptions::ShowValues() {
    for (int option = 0; option < O::Count; ++option) {
        if (fFields[option])
            fFields[option]->SetNumber(fEditor.Value(option));
        else
            fChecks[option]->setChecked(fEditor.Checked(option));
    }
    // Setting the check boxes from code sends no clicked signal, so the enabled state is brought
    // up to date by hand.
    CheckBox1Click();
}

void TDlgOptions::ShowMarks() {
    for (int option = 0; option < O::Count; ++option)
        fMarks[option]->setChecked(fEditor.Mark(option));
}

// The cap deflection and rotation tolerances can be edited only while the editor says they apply;
// their values stay in the fields when disabled.
void TDlgOptions::CheckBox1Click() {
    const bool enabled = fEditor.CapTolerancesEnabled();
    fFields[O::TolCapDeflection]->setEnabled(enabled);
    fFields[O::TolCapRotation]->setEnabled(enabled);
}

bool TDlgOptions::ReadFields() {
    // All fields are checked before the first value is taken over. If the last one refuses, the
    // editor still holds none of the newly typed numbers.
    for (TDataEdit* field : fFields)
        if (field && !field->CloseQuery())
            return false;
    for (int option = 0; option < O::Count; ++option) {
        if (fFields[option])
            fEditor.SetValue(option, fFields[option]->Number());
        else
            fEditor.SetValue(option, fChecks[option]->isChecked() ? 1.0 : 0.0);
    }
    return true;
}

// Reading the fields only updates the working values; Commit is what stores them.
bool TDlgOptions::FormDeactivate() {
    if (!ReadFields())
        return false;
    fEditor.Commit();
    return true;
}

// Esc and the window's close button come through here too, so leaving the dialog that way also
// stores the values. A refused entry keeps it open.
void TDlgOptions::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

void TDlgOptions::DefaultClick() {
    // Brings numbers typed since the last read into the editor, which takes the marked values from
    // its working copy. A refused entry stops the action.
    if (!ReadFields())
        return;
    const TMessageOwner owner(this);
    fEditor.SetMarkedAsDefaults();
}

void TDlgOptions::AllCasesClick() {
    // As for the defaults, the copy works on the editor's values, so the fields are read first.
    if (!ReadFields())
        return;
    const TMessageOwner owner(this);
    fEditor.CopyMarkedToAll();
}

void TDlgOptions::CheckAll(bool value) {
    // The marks change in the editor first, and the boxes are then redrawn from it.
    fEditor.CheckAll(value);
    ShowMarks();
}

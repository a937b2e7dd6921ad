/*
 * Builds and runs the combinations dialog around fList, the working copy that the grid, the
 * buttons and the envelope box show. User edits go from the grid's signals into fList, and
 * ShowList brings the widgets back in line after the list itself changes. FormActivate loads the
 * list and FormDeactivate stores it. Child dialogs run between such a store and a fresh load, so
 * edits made on either side are kept. The file group writes the stored combinations to a
 * load-factor file or generates new ones from such a file.
 */
#include "loading/ui/CombLoadDialog.h"

#include "loading/LoadingWindow.h"
#include "loading/ui/EnvelopeOptionsBox.h"
#include "loading/ui/LoadCombDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/RowControlGrid.h"
#include "loading/ui/RowListCommands.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kVisibleRows = 6;

// The captions and file dialogs of one kind of load-factor file.
struct TFileKindTexts {
    const char* ReadGroup;
    const char* WriteGroup;
    const char* WriteButton;
    // Given without a dot, as the default suffix of the save dialog.
    const char* Suffix;
    // Saving offers the kind's own file type only, while browsing also lets data, text and other
    // files through.
    const char* SaveFilter;
    const char* BrowseFilter;
};

// The texts are static, so the returned reference stays valid after the call. A kind other than
// LRFD gets the load-case texts.
const TFileKindTexts& FileKindTexts(TLoadFactorFileKind kind) {
    static const TFileKindTexts lrfd{
        "Get Load Factors from a LRFD File", "Save Load Factors to a LRFD File",
        "Generate LRFD File from Load Combinations", "LRFD", "LRFDFiles (*.LRFD)",
        "LRFDFiles (*.LRFD);;Data Files (*.dat);;Text Files (*.txt);;All Files (*)"};
    static const TFileKindTexts byCase{
        "Get Load Factors from a Load Combination File",
        "Save Load Factors to a Load Combination File",
        "Generate Comb. File from Load Combinations", "Comb", "CombFiles (*.Comb)",
        "CombFiles (*.Comb);;Data Files (*.dat);;Text Files (*.txt);;All Files (*)"};
    return kind == TLoadFactorFileKind::LRFD ? lrfd : byCase;
}

// The order must match EditColumn, NameColumn and RunColumn, because ShowList and the signal
// handlers address the cells by those numbers.
std::vector<TRowControlGrid::TColumn> CombColumns() {
    using K = TRowControlGrid::TCellKind;
    return {
        {QStringLiteral("Load Comb."), K::Button, 130, {}, {}, {}},
        {QStringLiteral("Load Comb. Name"), K::Text, 220, {}, {}, {}},
        {QStringLiteral("Run"), K::Check, 56, {}, QStringLiteral("yes"), QStringLiteral("no")},
    };
}

// A dialog object is used because the static getSaveFileName takes no default suffix. With the
// suffix "LRFD", a typed name "site" comes back as "site.LRFD". Cancelling returns an empty
// string.
QString AskSaveFile(QWidget* parent, const QString& suffix, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

// The suffix is left unnamed because opening has no use for it; it is there so that both questions
// share the TFileQuestion signature.
QString AskOpenFile(QWidget* parent, const QString&, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

// Buttons in a QDialog are auto-default unless told otherwise, and Enter in a name or file field
// would then press one of them. The button gets its parent later, from the layout it is added to.
QPushButton* NewButton(const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Tables.LoadCases and Tables.LoadComb are dereferenced here, so both must exist before the dialog
// is made. The list is not loaded yet; that waits for the first activation.
TdlgCombLoad::TdlgCombLoad(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                           QWidget* parent)
    : QDialog(parent), fTables(Tables), fModel(Model), fWindow(Window),
      fList(*Tables.LoadCases, *Tables.LoadComb, Model, Window), fAskSaveFile(AskSaveFile),
      fAskOpenFile(AskOpenFile), fGroupBox(new QGroupBox),
      fGrid(new TRowControlGrid(CombColumns())),
      fAddButton(NewButton(QStringLiteral("Add Load Comb."))),
      fInsertButton(NewButton(QStringLiteral("Insert Load Comb."))),
      fDeleteButton(NewButton(QStringLiteral("Delete Load Comb."))),
      fConfirmDelete(new QCheckBox(QStringLiteral("Confirm Deletion"))),
      fEnvelopes(new TEnvelopeOptionsBox(QStringLiteral("Calculate Load Combinations Envelopes"),
                                         QStringLiteral("  Output Variables Along Piles  "))),
      fOKButton(NewButton(QStringLiteral("Close"))), fActivation(new TEditorActivation(this)) {
    setObjectName(QStringLiteral("dlgCombLoad"));
    setWindowTitle(QStringLiteral("Load Combinations"));
    fConfirmDelete->setChecked(true);
    fGrid->SetVisibleRows(kVisibleRows);

    auto* grid = new QVBoxLayout(fGroupBox);
    grid->addWidget(fGrid);
    auto* listButtons = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(fAddButton), static_cast<QWidget*>(fInsertButton),
                       static_cast<QWidget*>(fDeleteButton), static_cast<QWidget*>(fConfirmDelete)})
        listButtons->addWidget(w);
    listButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(fGroupBox);
    top->addLayout(listButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(CreateFileGroup());
    right->addStretch();
    right->addWidget(fOKButton, 0, Qt::AlignRight);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fEnvelopes);
    bottom->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Grid rows count from 0 and combinations from 1, so each handler adds 1: a click in grid row
    // 0 opens combination 1.
    connect(fGrid, &TRowControlGrid::ButtonClicked, this,
            [this](int row) { CombButtonClick(row + 1); });
    connect(fGrid, &TRowControlGrid::TextEdited, this, [this](int row, int, const QString& text) {
        fList.SetName(row + 1, FromQString(text));
    });
    connect(fGrid, &TRowControlGrid::CheckClicked, this,
            [this](int row, int, bool checked) { fList.SetRun(row + 1, checked); });
    // Only entering the name column moves the list's focus row. A click on an edit button sets it
    // in CombButtonClick instead.
    connect(fGrid, &TRowControlGrid::RowEntered, this, [this](int row, int column) {
        if (column == NameColumn)
            fList.SetFocusRow(row + 1);
    });
    // ShowList is handed over as the callback that redraws the grid and the button states from
    // fList.
    BindRowListCommands(this, {fGrid, fAddButton, fInsertButton, fDeleteButton, fConfirmDelete, RunColumn},
                        fList, &TLoadCombList::CombCount, [this] { ShowList(); });
    connect(fEnvelopes, &TEnvelopeOptionsBox::OutputVariablesClicked, this,
            &TdlgCombLoad::Button1Click);
    connect(fOKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The window is fitted to its contents on the first load only, after FormActivate has filled
    // it. Later activations leave the size the user has chosen.
    connect(fActivation, &TEditorActivation::Load, this, [this] {
        FormActivate();
        if (!std::exchange(fFitted, true))
            FitToContents(*this);
    });
    connect(fActivation, &TEditorActivation::Store, this, &TdlgCombLoad::FormDeactivate);
}

// Called from the constructor while the layouts are being built. The widgets are created without a
// parent and get one through the layouts of the returned box.
QGroupBox* TdlgCombLoad::CreateFileGroup() {
    auto* box = new QGroupBox(QStringLiteral("Load Combinations File"));
    fLRFD = new QRadioButton(QStringLiteral("Base on Load Type (LRFD)"));
    fByCase = new QRadioButton(QStringLiteral("Base on Load Case"));
    fLRFD->setChecked(true);
    fTopComments = new QLineEdit(QStringLiteral("Load Combinations"));
    fFileName = new QLineEdit;
    fBrowse = NewButton(QStringLiteral("Browse"));
    fEdit = NewButton(QStringLiteral("View/Edit File"));
    fRead = NewButton(QStringLiteral("Read Factors from File and Generate Load Combinations"));
    fWrite = NewButton(QString());
    fReadGroup = new QGroupBox;
    fWriteGroup = new QGroupBox;

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(fLRFD);
    kinds->addWidget(fByCase);
    kinds->addStretch();
    auto* comment = new QHBoxLayout;
    comment->addWidget(new QLabel(QStringLiteral("Top Comment")));
    comment->addWidget(fTopComments, 1);
    auto* name = new QHBoxLayout;
    name->addWidget(fFileName, 1);
    name->addWidget(fBrowse);
    auto* readButtons = new QHBoxLayout;
    readButtons->addWidget(fEdit);
    readButtons->addWidget(fRead);
    auto* read = new QVBoxLayout(fReadGroup);
    read->addLayout(name);
    read->addLayout(readButtons);
    auto* write = new QVBoxLayout(fWriteGroup);
    write->addWidget(fWrite);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(kinds);
    layout->addLayout(comment);
    layout->addWidget(fReadGroup);
    layout->addWidget(fWriteGroup);

    // The clicked signal comes from the user and not from setChecked, so the preselected LRFD
    // button needs the direct FileKindClick call at the end.
    connect(fLRFD, &QRadioButton::clicked, this, &TdlgCombLoad::FileKindClick);
    connect(fByCase, &QRadioButton::clicked, this, &TdlgCombLoad::FileKindClick);
    connect(fFileName, &QLineEdit::textChanged, this, &TdlgCombLoad::FileNameChange);
    connect(fTopComments, &QLineEdit::textChanged, this, &TdlgCombLoad::FileNameChange);
    connect(fBrowse, &QPushButton::clicked, this, &TdlgCombLoad::BtnBrowseClick);
    connect(fEdit, &QPushButton::clicked, this, &TdlgCombLoad::BtnEditClick);
    connect(fRead, &QPushButton::clicked, this, &TdlgCombLoad::BtnReadClick);
    connect(fWrite, &QPushButton::clicked, this, &TdlgCombLoad::BtnWriteClick);
    // Fills in the captions and button states for the first time. It must stay last, since it uses
    // the file name field, both groups and the buttons made above.
    FileKindClick();
    return box;
}

// ---- Activation and commit ----

void TdlgCombLoad::FormActivate() {
    // The list is loaded first, because the envelope options and the grid contents below are taken
    // from it.
    fList.Activate();
    // The box works on the options inside fList through this pointer, so fList must outlive its
    // use. ShowList refreshes the box afterwards.
    fEnvelopes->SetOptions(&fList.Envelope(), fModel.FLEXCAP == 1);
    ShowList();
    FileNameChange();
}

void TdlgCombLoad::FormDeactivate() {
    // The combinations are stored before the window is told to go on with them.
    fList.AssignLoadCombs();
    fWindow.EquivDistLoadCaseComb2();
}

// Close, Esc and the window's close button all end here, so cancelling stores the list as well.
// While the focused field refuses its entry, the dialog stays open and nothing is stored.
void TdlgCombLoad::done(int result) {
    if (!fActivation->FocusedFieldAccepts())
        return;
    FormDeactivate();
    QDialog::done(result);
}

// Redraws everything that depends on the list. Combination m goes into grid row m - 1, so the
// first one fills row 0 with "Edit Load Comb 1". An empty list leaves no rows.
void TdlgCombLoad::ShowList() {
    fGrid->SetRows(fList.CombCount());
    for (int m = 1; m <= fList.CombCount(); ++m) {
        const TLoadCombRow& row = fList.Row(m);
        fGrid->SetText(m - 1, EditColumn, QStringLiteral("Edit Load Comb %1").arg(m));
        fGrid->SetText(m - 1, NameColumn, ToQString(row.Name));
        // The flag is inverted: RunAnalysis 0 shows a ticked Run box, any other value an empty
        // one.
        fGrid->SetChecked(m - 1, RunColumn, row.RunAnalysis == 0);
    }
    fGroupBox->setTitle(ToQString(fList.GroupCaption()));
    ShowButtons();
    fEnvelopes->Refresh();
}

// The list decides what is possible at the moment, so this has to run after each change of the
// list. The confirmation box follows the delete button.
void TdlgCombLoad::ShowButtons() {
    fAddButton->setEnabled(fList.CanAdd());
    fInsertButton->setEnabled(fList.CanInsert());
    fDeleteButton->setEnabled(fList.CanDelete());
    fConfirmDelete->setEnabled(fList.CanDelete());
}

// If the focused field refuses its entry, the child dialog is not opened and nothing is stored.
// The show function runs before this returns, so callers may capture their locals by reference.
void TdlgCombLoad::WithChildDialog(const std::function<void()>& show) {
    if (!fActivation->FocusedFieldAccepts())
        return;
    // Storing comes before the child dialog, so that the reload after it does not drop edits made
    // here. The reload then picks up what the child changed.
    FormDeactivate();
    const TMessageOwner owner(this);
    show();
    FormActivate();
}

// ---- The dialogs opened from here ----

void TdlgCombLoad::CombButtonClick(int combnumber) {
    // A number outside 1 to CombCount has no row to read, so it is ignored.
    if (combnumber < 1 || combnumber > fList.CombCount())
        return;
    fList.SetCombNumber(combnumber);
    fList.SetFocusRow(combnumber);
    // The name is copied before WithChildDialog stores the list, so the child's title data does
    // not hang on a row of fList.
    const std::string name = fList.Row(combnumber).Name;
    WithChildDialog([&] {
        TDlgLoadComb dialog(fTables, fModel, fWindow, this);
        dialog.combnumber = combnumber;
        dialog.combname = name;
        LoadCombExists = true;
        dialog.exec();
        LoadCombExists = false;
    });
}

// Opens the output variables for the envelopes as a whole: the mode carries the envelopes flag and
// the fixed name "Envelopes", and no defaults are edited.
void TdlgCombLoad::Button1Click() {
    TOutputVarMode mode;
    mode.loadcase = 0;
    mode.loadcomb = 1;
    mode.casename = "Envelopes";
    mode.defvalues = false;
    mode.envelopes = true;
    WithChildDialog([&] {
        TDlgOutputVariables dialog(fTables, mode, this);
        OutputVarExists = true;
        dialog.exec();
        OutputVarExists = false;
    });
}

// ---- Load-factor files ----

TLoadFactorFileKind TdlgCombLoad::FileKind() const {
    return fByCase->isChecked() ? TLoadFactorFileKind::Comb : TLoadFactorFileKind::LRFD;
}

void TdlgCombLoad::FileKindClick() {
    const TFileKindTexts& texts = FileKindTexts(FileKind());
    fReadGroup->setTitle(QString::fromLatin1(texts.ReadGroup));
    fWriteGroup->setTitle(QString::fromLatin1(texts.WriteGroup));
    fWrite->setText(QString::fromLatin1(texts.WriteButton));
    // A file chosen for one kind is not carried over to the other. Clearing an already empty field
    // sends no textChanged, hence the direct call that follows.
    fFileName->clear();
    FileNameChange();
}

// Editing and reading need an existing file, so an empty name, a folder or a name not yet on disk
// disables both buttons. Writing does not depend on this field, as it asks for its own name.
void TdlgCombLoad::FileNameChange() {
    const QString name = fFileName->text();
    const bool exists = !name.isEmpty() && QFileInfo(name).isFile();
    fEdit->setEnabled(exists);
    fRead->setEnabled(exists);
}

void TdlgCombLoad::BtnBrowseClick() {
    const TFileKindTexts& texts = FileKindTexts(FileKind());
    const QString name = fAskOpenFile(this, QString::fromLatin1(texts.Suffix),
                                      QString::fromLatin1(texts.BrowseFilter));
    // Cancelling keeps the previous name. The state is checked again in either case, because
    // setting the same text sends no signal although the file may have come or gone since.
    if (!name.isEmpty())
        fFileName->setText(name);
    FileNameChange();
}

void TdlgCombLoad::BtnEditClick() {
    const TMessageOwner owner(this);
    // The file is opened under the name in the field; a failure to start the editor is reported to
    // the user.
    if (!OpenInTextEditor(fFileName->text(), this))
        ShowError(TextEditorFailure(fFileName->text()));
}

void TdlgCombLoad::BtnWriteClick() {
    if (!fActivation->FocusedFieldAccepts())
        return;
    // The edits are stored before the file name is asked for, so they stay stored even if the user
    // cancels the file dialog.
    fList.AssignLoadCombs();
    const TFileKindTexts& texts = FileKindTexts(FileKind());
    const QString name = fAskSaveFile(this, QString::fromLatin1(texts.Suffix),
                                      QString::fromLatin1(texts.SaveFilter));
    if (name.isEmpty())
        return;
    const TMessageOwner owner(this);
    fList.WriteFactorFile(FileKind(), FromQString(name), FromQString(fTopComments->text()));
    // The file just written may be the one named in the field. Its edit and read buttons were
    // disabled while it did not exist and become available now.
    FileNameChange();
}

void TdlgCombLoad::BtnReadClick() {
    const TMessageOwner owner(this);
    // The grid is redrawn only when reading succeeds; otherwise it keeps what it shows.
    if (fList.ReadFactorFile(FileKind(), FromQString(fFileName->text())))
        ShowList();
}

void EditLoadCombinations(QWidget* owner, TMainTables& Tables, TGroupData& Model,
                          ILoadingWindow& Window) {
    // The dialog lives on the stack and exec returns once done() has let it close, by which time
    // the list has been stored.
    TdlgCombLoad dialog(Tables, Model, Window, owner);
    dialog.exec();
}

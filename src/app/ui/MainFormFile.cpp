// The file commands of the main window: new model, open, save, save as and
// the save question.
#include "app/ModelFileNames.h"
#include "app/ModelOpening.h"
#include "app/VersionCheck.h"
#include "app/View3DCommands.h"
#include "app/ui/FileDialogs.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "model/GrpData.h"
#include "model/ModelSnapshot.h"
#include "model/ModelTables.h"
#include "model/VersionTags.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/QtText.h"

#include <QDir>
#include <filesystem>

namespace {

// The folder of the file as a full name.
std::string AbsoluteFolder(const std::string& name) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    return error ? ExtractFileDir(name) : full.parent_path().string();
}

} // namespace

void TMainForm::SetCaption() {
    const std::string name = GroupData ? GetDisplayName(GroupData->FileName) : std::string();
    setWindowTitle(ToQString(GetProgramVersionUpdateName() + " - " + name));
}

bool TMainForm::ConfirmAction() {
    if (!DataChanged())
        return true;
    switch (AskUser("Do you want to save any changes?", TMessageButtons::YesNoCancel)) {
    case TMessageAnswer::Cancel:
        return false;
    case TMessageAnswer::Yes:
        // A model that was not saved (Save As cancelled, or the file could
        // not be written) must not be dropped.
        filesaved = false;
        FileSaveClick();
        return filesaved;
    default:
        return true;
    }
}

void TMainForm::FileNewClick() {
    if (!ConfirmAction())
        return;
    OpenNewFile();
    EnableOptionsButtons(Settings.ShowOptionsButtons);
}

void TMainForm::OpenNewFile() {
    InitStatusBar();
    CurrentLoadCaseComb = 1;
    CurrentCaseComb = 1;
    CurrentEnvelope = 0;
    CurrentLoadCase = 1;
    CurrentStepPush = 1;
    GroupData.reset();
    GroupData = TGroupData::Create();
    fReadWithErrors = false;
    GroupData->GetFilenames();
    InitFEM(*GroupData);
    PileGroup2DTableVisibility();
    PileGroup3DTableVisibility();
    PileSectTableVisibility();
    SetCaption();
    InitGraphs();
    if (V3DExists)
        Close3DView();
    EnableAllButtons();
    SomeResults = ShowResults = ShowCapResults = ShowElemRes = ShowBeamRes = ShowAxialLD = false;
    EnableFileToolButtons();
}

QString TMainForm::DialogFolder() const {
    return ToQString(DialogStartFolder(Settings.CurDir, FromQString(QDir::homePath())));
}

void TMainForm::FileOpenClick() {
    if (!ConfirmAction())
        return;
    const IFileDialogs::TOpenChoice choice =
        fFileDialogs->AskOpenFile(this, DialogFolder());
    if (choice.FileName.isEmpty())
        return;
    fOpenFileTypeIndex = choice.FileTypeIndex;
    OpenFileName(FromQString(choice.FileName), true);
}

bool TMainForm::ReadModel(const std::string& filename, int TorviPrev) {
    // The model open before, its tables kept as its file holds them, comes
    // back when the file opens nothing.
    std::unique_ptr<TGroupData> previous = std::move(GroupData);
    const bool previousChanged = DataChanged();
    const std::optional<TModelSnapshot> snapshot =
        previous ? TModelSnapshot::Take(*previous) : std::nullopt;
    TReadModel read = ReadModelFile(filename, TorviPrev);
    if (read.Model) {
        GroupData = std::move(read.Model);
        fReadWithErrors = read.ReadWithErrors;
        return true;
    }
    if (snapshot && snapshot->Restore()) {
        GroupData = std::move(previous);
        InitFEM(*GroupData);
        SetDataChanged(previousChanged);
        return false;
    }
    // The previous model is gone with the tables it was in: a new one.
    OpenNewFile();
    return false;
}

void TMainForm::OpenFileName(std::string filename, bool dialogopen) {
    InitStatusBar();
    CurrentCaseComb = 1;
    CurrentEnvelope = 0;
    CurrentLoadCase = 1;
    CurrentStepPush = 0;
    // The model, the recent files and the working folder keep full names,
    // which open from any folder.
    filename = AbsoluteFileName(filename);
    const std::string missing = InputFileProblem(filename);
    if (!missing.empty()) {
        ShowInformation(missing);
        return;
    }
    std::string msg;
    if (!CheckVersioninFile(filename, msg)) {
        ShowInformation(msg);
        return;
    }
    fStatusBar->SetPanelText(0, QString());
    fStatusBar->SetPanelText(1, QStringLiteral("Reading File"));
    fStatusBar->SetPanelText(2, QStringLiteral("Please wait....."));
    fStatusBar->repaint();
    {
        TBusyCursor busy;
        Settings.CurDir = AbsoluteFolder(filename);
        const int TorviPrev =
            dialogopen ? TorviPrevOfChoice(fOpenFileTypeIndex, filename) : TorviPrevOfFileName(filename);
        if (!ReadModel(filename, TorviPrev)) {
            // The wait is over even though nothing was read.
            InitStatusBar();
            return;
        }
        // Whatever the version and however far the file was read, the mesh
        // is the one of the tables read.
        InitFEM(*GroupData);
        EnableCapToolButtons();
        GroupData->GetFilenames();
        SetCaption();
        InitGraphs();
        SomeResults = ShowResults = ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes =
            false;
        ShowAxialLD = ShowStiff = ShowFlexi = ShowPush = ShowOutput = ShowOutputPush = false;
        ShowBend = ShowGener = ShowUser = ShowAnyOutput = ShowAnyOutputPush = false;
        ReadResultsOnDisk();
        Open3DView(GroupData->KCAPRECT == 0);
        EnableAllButtons();
        if (TDlg3DView* view = Dlg3DView())
            SetOpenedModelDrawing(*view, view->GetNumberPile(), GroupData->FLEXCAP, CapMesh.nnodes);
        UpdatePrevFile(GroupData->FileName);
        UpdateCapData();
        EnableFileToolButtons();
        PileGroup2DTableVisibility();
        PileGroup3DTableVisibility();
        PileSectTableVisibility();
        EnableAllButtons();
    }
    if (fReadWithErrors) {
        fStatusBar->SetPanelText(0, QString());
        fStatusBar->SetPanelText(1, QStringLiteral("File read with errors"));
        fStatusBar->SetPanelText(2, QStringLiteral("Save goes to Save As"));
    } else if (!ShowResults) {
        fStatusBar->SetPanelText(0, QString());
        fStatusBar->SetPanelText(1, QStringLiteral("File has been read"));
        fStatusBar->SetPanelText(2, QString());
    }
    fStatusBar->repaint();
    Settings.DefSIUnits = GroupData->SIUnits() ? 2 : 1;
}

bool TMainForm::SaveModel() {
    try {
        GroupData->Save();
        return true;
    } catch (const Exception& error) {
        ShowInformation(error.Message());
        return false;
    }
}

void TMainForm::FileSaveClick() {
    if (SavesInPlace(GroupData->FileName, fReadWithErrors)) {
        if (SaveModel())
            filesaved = true;
    } else {
        FileSaveAsClick();
    }
}

void TMainForm::DeleteResultFiles() const {
    const TGroupData& model = *GroupData;
    for (const std::string* name :
         {&model.FileNameOutp, &model.FileNameSumm, &model.FileNamePlot, &model.FileNameNote,
          &model.FileNameStat, &model.FileNameAllP}) {
        // A name chosen with another extension can make a companion name
        // that of the input file just written.
        if (*name == model.FileName)
            continue;
        std::error_code ignored;
        std::filesystem::remove(*name, ignored);
    }
}

std::string TMainForm::AskSaveName() {
    std::string proposal = SaveAsProposal(GroupData->FileName, fReadWithErrors);
    for (;;) {
        const QString answer = fFileDialogs->AskSaveFile(
            this, ToQString("Save " + GetDisplayName(proposal) + " As"), DialogFolder(),
            ToQString(ExtractFileName(proposal)));
        const std::string chosen = FromQString(answer);
        const std::string refusal = RefusedSaveName(chosen);
        if (refusal.empty())
            return chosen;
        ShowInformation(refusal);
        proposal = SaveAsProposal(chosen);
    }
}

void TMainForm::FileSaveAsClick() {
    const std::string chosen = AskSaveName();
    if (chosen.empty())
        return;
    const std::string previousName = GroupData->FileName;
    GroupData->FileName = chosen;
    SetCaption();
    if (!SaveModel()) {
        // Nothing was written: the model keeps the name it has a file under.
        GroupData->FileName = previousName;
        SetCaption();
        return;
    }
    GroupData->GetFilenames();
    DeleteResultFiles();
    OpenFileName(GroupData->FileName, false);
    filesaved = true;
    SomeResults = ShowResults = ShowCapResults = ShowElemRes = ShowBeamRes = ShowAxialLD = false;
    ShowAnyOutput = ShowAnyOutputPush = false;
    // The results were deleted: no special or push-over plots.
    EnableFileToolButtons();
    EnableAllButtons();
}

void TMainForm::FileExitClick() {
    close();
}

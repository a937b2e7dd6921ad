// The file commands of the main window: new model, save, save as and the
// save question.
#include "app/ModelFileNames.h"
#include "app/ui/FileDialogs.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "model/VersionTags.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

void TMainForm::CreateFileMenu() {
    fFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fFileMenu->setObjectName(QStringLiteral("FileMenu"));
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* action = fFileMenu->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    add("FileNew", QStringLiteral("&New"), &TMainForm::FileNewClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    add("FileSave", QStringLiteral("&Save"), &TMainForm::FileSaveClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    add("FileSaveAs", QStringLiteral("Save &As..."), &TMainForm::FileSaveAsClick);
    fFileMenu->addSeparator()->setObjectName(QStringLiteral("N14"));
    add("FileExit", QStringLiteral("E&xit"), &TMainForm::FileExitClick);
}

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
    if (ConfirmAction())
        OpenNewFile();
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
    GroupData->GetFilenames();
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
    if (SavesInPlace(GroupData->FileName)) {
        if (SaveModel())
            filesaved = true;
    } else {
        FileSaveAsClick();
    }
}

void TMainForm::FileSaveAsClick() {
    const std::string proposal = SaveAsProposal(GroupData->FileName);
    const QString chosen =
        fFileDialogs->AskSaveFile(this, ToQString("Save " + GetDisplayName(proposal) + " As"),
                                  ToQString(Settings.CurDir), ToQString(ExtractFileName(proposal)));
    if (chosen.isEmpty())
        return;
    const std::string previousName = GroupData->FileName;
    GroupData->FileName = FromQString(chosen);
    SetCaption();
    if (!SaveModel()) {
        // Nothing was written: the model keeps the name it has a file under.
        GroupData->FileName = previousName;
        SetCaption();
        return;
    }
    GroupData->GetFilenames();
    filesaved = true;
}

void TMainForm::FileExitClick() {
    close();
}

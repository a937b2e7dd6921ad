// The menus and the main toolbar of the main window, built from their
// tables, and the binding of commands to handlers.
#include "app/CommandCaption.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QVBoxLayout>

void TMainForm::CreateMenus() {
    // This has to come first: Menu and MenuItem dereference fMenus, and the next two lines already
    // use it. The document area must exist by now, as it is dereferenced too.
    fMenus = std::make_unique<TMainMenus>(*menuBar(), *fMdiArea, fCommands, *this);
    fFileMenu = Menu(QStringLiteral("FileMenu"));
    fDataMenu = Menu(QStringLiteral("DataMenu"));
    BindViewMenuCommands();
    BindShow3DViewCommands();
    CreateFileMenu();
    CreateDataMenu();
    CreateLoadingCommands();
    CreateWindowMenu();
    BindShellCommands();
    BindSectionCommands();
    BindRunCommands();
    BindSelectLoadCaseCommands();
    BindDataCommands();
    BindCapCommands();
    BindTemplateCommands();
    BindExcelCommands();
    BindEditCommands();
    BindCapEditingCommands();
    BindSelectModeCommands();
    BindCapElementCommands();
    BindPileEditingCommands();
    BindOptionsCommands();
    BindComputationCommands();
    BindGraphsCommands();
    BindCommand("ViewTop", &TMainForm::ViewTopClick);
}

void TMainForm::CreateToolBar() {
    fToolBar = new TMainToolBar(fCommands, this);
    // The toolbar stands above the document area and takes as many rows as
    // its buttons need at the window's width.
    QWidget* area = takeCentralWidget();
    // The former central widget was taken out rather than replaced directly, because
    // setCentralWidget deletes the widget it replaces. The layout below makes it a child of the
    // frame.
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fToolBar);
    // The stretch of 1 against the toolbar's 0 gives spare height to the document area, so the
    // toolbar stays as high as its rows need.
    layout->addWidget(area, 1);
    setCentralWidget(frame);
}

void TMainForm::BindCommand(const std::string& command, void (TMainForm::*handler)()) {
    // Adapts a handler without parameters to the command table, which passes a string with each
    // call; that string is dropped here. A command that needs it, or a captured value, is bound
    // through fCommands.Bind directly.
    fCommands.Bind(command, [this, handler](const std::string&) { (this->*handler)(); });
}

QAction* TMainForm::MenuItem(const QString& name) const {
    // Can be used only after CreateMenus has built fMenus.
    return fMenus->Item(name);
}

QMenu* TMainForm::Menu(const QString& name) const {
    return fMenus->Menu(name);
}

bool TMainForm::StartTextEditor(const std::string& fileName) {
    return OpenInTextEditor(ToQString(fileName), this);
}

std::string TMainForm::TextEditorName() const {
    return FromQString(TextEditorProgram());
}

std::string TMainForm::RunningCommandCaption() const {
    // Outside a running command there is nothing to name, so the caption is empty. Otherwise the
    // sender is passed along with the command, as a tool button can run the same command as a menu
    // item.
    if (fCommands.RunningCommand().empty())
        return {};
    return CommandCaption(fCommands.RunningCommand(), fCommands.RunningSender());
}

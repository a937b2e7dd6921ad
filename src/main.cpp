/*
 * Starts Qt, installs the message sink, shows the main window with the command-line arguments and
 * returns the event loop's result.
 */
#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "app/ui/UserInformationDialog.h"
#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitialiseApplication(application);

    TQtMessageSink messages;
    SetMessageSink(&messages);
    SetFirstRunPrompt(ShowUserInformationDialog);
    int result = 0;
    {
        // The inner block destroys the form while the sink it may report to is still installed.
        TMainForm mainForm;
        messages.SetMainWindow(&mainForm);
        QStringList arguments = application.arguments();
        arguments.removeFirst();
        mainForm.SetCommandLineArguments(arguments);
        mainForm.show();
        result = application.exec();
    }
    SetMessageSink(nullptr);
    return result;
}

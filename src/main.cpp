#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitialiseApplication(application);

    TMainForm mainForm;
    TQtMessageSink messages;
    messages.SetMainWindow(&mainForm);
    SetMessageSink(&messages);

    mainForm.show();
    const int result = application.exec();
    SetMessageSink(nullptr);
    return result;
}

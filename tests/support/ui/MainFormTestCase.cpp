#include "support/ui/MainFormTestCase.h"

#include "app/ui/Application.h"

#include <QApplication>
#include <QTest>

TShownMainForm::TShownMainForm(const QStringList& arguments) {
    Form.SetFileDialogs(&Dialogs);
    Form.SetCommandLineArguments(arguments);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form))
        qWarning("The main window was not shown");
}

void TMainFormTestCase::initTestCase() {
    fSettings = std::make_unique<TTempSettings>();
    InitialiseApplication(*qApp);
}

void TMainFormTestCase::init() {
    fSettings->Clear();
}

/*
 * Prepares and opens the main window for tests. The application is initialised once per test class
 * on temporary settings, which are emptied before each test; a shown form then gets its fake
 * dialogs and arguments before it appears.
 */
#include "support/ui/MainFormTestCase.h"

#include "app/ui/Application.h"
#include "support/RecordingGlWindow.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <QTest>

TShownMainForm::TShownMainForm(const QStringList& arguments) {
    Form.SetFileDialogs(&Dialogs);
    Form.SetCommandLineArguments(arguments);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form))
        qWarning("The main window was not shown");
}

TDlg3DView& OpenWith3DView(TShownMainForm& shown, const std::string& file) {
    shown.Form.OpenFileName(file, false);
    TDlg3DView* view = Dlg3DView();
    if (!view)
        qFatal("The 3D view did not open with the model");
    return *view;
}

void TMainFormTestCase::initTestCase() {
    // The settings move to their temporary folder first, so that whatever the initialisation reads
    // comes from there.
    fSettings = std::make_unique<TTempSettings>();
    InitialiseApplication(*qApp);
    // The 3D view draws through a control without a display.
    SetGlWindowFactory([](QWidget*) { return std::make_unique<TRecordingGlWindow>(); });
}

void TMainFormTestCase::init() {
    fSettings->Clear();
}

#pragma once

#include "app/ui/MainForm.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/FakeFileDialogs.h"
#include "support/ui/TempSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

// A main window shown on the screen with its file dialogs answered by the
// test, its messages recorded and the given command-line arguments.
struct TShownMainForm {
    TRecordingMessageSink Messages;
    TFakeFileDialogs Dialogs;
    TMainForm Form;

    explicit TShownMainForm(const QStringList& arguments = {});
    QString Caption() const { return Form.windowTitle(); }
    const TRecentFiles& Recent() const { return Form.Settings.RecentFiles; }
};

class TDlg3DView;
// Opens the model file in the shown main window with its 3D view; the test
// program stops when the view does not open.
TDlg3DView& OpenWith3DView(TShownMainForm& shown, const std::string& file);

// The base of the main window's test classes: the program set up once with
// its settings in a folder of their own, and each test started as the
// program's first run.
class TMainFormTestCase : public QObject {
    Q_OBJECT

protected:
    const TTempSettings& Settings() const { return *fSettings; }

private slots:
    void initTestCase();
    void init();

private:
    std::unique_ptr<TTempSettings> fSettings;
};

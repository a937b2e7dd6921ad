/*
 * Runs the files of a batch list one after the other and logs the outcome of each. SetListFile
 * fills the list that RunClick walks; RunClick opens the log and hands each file to RunFile, which
 * has the host open the model and the runner start the analysis, then waits in a local event loop
 * for the runner's Finished signal. Events are still delivered during that wait, so fRunning and
 * the disabled buttons keep a second batch from starting meanwhile. A file that does not start
 * leads on to the next; a press of Stop ends the batch.
 */
#include "run/ui/DlgBatch.h"

#include "platform/Exception.h"
#include "platform/MessageCapture.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/QtText.h"
#include "run/BatchList.h"
#include "run/ui/AnalysisRunner.h"
#include "run/ui/DlgRunAnalysis.h"
#include "run/ui/RunHost.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The messages a step showed, one log line each.
std::vector<std::string> CapturedLines(const TMessageCapture& capture) {
    // A message text may hold line breaks; each '\r' or '\n' becomes a space, so that a message of
    // two lines still takes one indented line of the log.
    std::vector<std::string> lines;
    for (const TMessageCapture::TMessage& message : capture.Messages()) {
        std::string text = message.Text;
        for (char& c : text)
            if (c == '\r' || c == '\n')
                c = ' ';
        lines.push_back("   " + text);
    }
    return lines;
}

} // namespace

TDlgBatch::TDlgBatch(IRunHost& host, TAnalysisRunner& runner, QWidget* parent)
    : QDialog(parent), fHost(host), fRunner(runner) {
    setObjectName(QStringLiteral("DlgBatch"));
    setWindowTitle(QStringLiteral("Multi-File Analysis (Batch Run)"));
    fListEdit = new QLineEdit(this);
    fListEdit->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    fFiles = new QListWidget(this);
    fState = new QLabel(this);
    fRun = new QPushButton(QStringLiteral("&Run"), this);
    fRun->setEnabled(false);
    fClose = new QPushButton(QStringLiteral("&Close"), this);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(QStringLiteral("Batch file (.tvb):"), this));
    listRow->addWidget(fListEdit, 1);
    listRow->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fRun);
    buttons->addWidget(fClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listRow);
    layout->addWidget(fFiles, 1);
    layout->addWidget(fState);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(browse, &QPushButton::clicked, this, &TDlgBatch::BrowseClick);
    connect(fRun, &QPushButton::clicked, this, &TDlgBatch::RunClick);
    connect(fClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDlgBatch::SetListFile(const std::string& path) {
    // Read into a local list first: when the reading throws, the former list, its path and the
    // shown files stay as they were.
    std::vector<std::string> list;
    try {
        list = ReadBatchList(path);
    } catch (const Exception& error) {
        ShowError(std::string(error.what()) + "\rPlease check and try again");
        return false;
    }
    fListFile = path;
    fList = std::move(list);
    fListEdit->setText(ToQString(path));
    fFiles->clear();
    for (const std::string& file : fList)
        fFiles->addItem(ToQString(file));
    // An empty list still counts as read and returns true, but Run stays disabled for it.
    fRun->setEnabled(!fList.empty());
    fState->setText(fList.empty() ? QStringLiteral("The list names no input file.")
                                  : QString());
    return true;
}

void TDlgBatch::BrowseClick() {
    const QString name = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Batch File"), QString(),
        QStringLiteral("Batch Files (*.tvb);;All Files (*)"));
    if (!name.isEmpty())
        SetListFile(FromQString(name));
}

void TDlgBatch::Log(TBatchLog& log, const std::string& line) {
    try {
        log.Add(line);
    } catch (const Exception&) {
        // The run goes on; the user learns of the log at the end.
    }
}

void TDlgBatch::RunClick() {
    if (fRunning || fList.empty())
        return;
    if (fRunner.Active()) {
        ShowError("An analysis is running.\rPlease wait until it ends or stop it, and try again");
        return;
    }
    // Opening the first file replaces the current model, so the question comes before the log is
    // created or a file is opened.
    if (!fHost.ConfirmReplaceModel())
        return;
    std::unique_ptr<TBatchLog> log;
    try {
        log = std::make_unique<TBatchLog>(BatchLogName(fListFile));
    } catch (const Exception& error) {
        ShowError(std::string(error.what()) + "\rPlease check and try again");
        return;
    }
    // Set only after the last early return, so that a cancelled or failed start leaves the buttons
    // as they were.
    fRunning = true;
    fRun->setEnabled(false);
    fClose->setEnabled(false);
    Log(*log, "Batch run of " + fListFile);
    int done = 0;
    for (std::size_t i = 0; i < fList.size(); ++i) {
        fFiles->setCurrentRow(static_cast<int>(i));
        fState->setText(QStringLiteral("Running %1 of %2").arg(i + 1).arg(static_cast<qulonglong>(fList.size())));
        // Counts the files taken up, including one that was not analysed or was stopped: a stop
        // during the second of five files logs "2 of 5 files".
        ++done;
        if (!RunFile(fList[i], *log))
            break;
    }
    Log(*log, "Batch run completed: " + IntToText(done) + " of " + IntToText(static_cast<long long>(fList.size())) +
                  " files");
    fHost.NewModelAfterBatch();
    fRunning = false;
    fRun->setEnabled(true);
    fClose->setEnabled(true);
    fState->setText(QStringLiteral("Batch run completed."));
    ShowInformation("Batch run completed.\rThe run messages are in " + log->Path());
}

bool TDlgBatch::RunFile(const std::string& file, TBatchLog& log) {
    Log(log, "");
    Log(log, "Input file: " + file);
    bool started = false;
    {
        // Messages of the opening and the checks go into the log, not over
        // the screen, so that the batch never waits for the user.
        TMessageCapture capture;
        // The model must be open before the runner starts, and a failed opening skips Start. The
        // false keeps the messages of the end of the run off the screen, since the capture no
        // longer exists by then.
        started = fHost.OpenModelForBatch(file) && fRunner.Start(false);
        for (const std::string& line : CapturedLines(capture))
            Log(log, line);
    }
    if (!started) {
        Log(log, "   Not analysed.");
        return true;
    }
    bool stopped = false;
    // Start returns while the engine still works on its own thread. The end of the run is handled
    // on this thread, so Finished cannot slip in between this test and exec, which would leave the
    // loop waiting forever.
    if (fRunner.Active()) {
        QEventLoop wait;
        connect(&fRunner, &TAnalysisRunner::Finished, &wait, &QEventLoop::quit);
        // With the loop as context object the connection ends with it, before the flag that the
        // lambda holds by reference goes out of scope.
        if (TDlgRunAnalysis* window = fRunner.RunWindow())
            connect(window->StopButton(), &QPushButton::clicked, &wait,
                    [&stopped] { stopped = true; });
        wait.exec();
    }
    std::string message = fRunner.LastMessage();
    for (char& c : message)
        if (c == '\r')
            c = ' ';
    Log(log, "   " + message);
    return !stopped;
}

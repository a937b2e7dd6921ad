#pragma once

#include <QDialog>

#include <string>
#include <vector>

class IRunHost;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TAnalysisRunner;
class TBatchLog;

// Multi-File Analysis (Batch Run): the input files of a ".tvb" list run one
// after the other, each opened as the model on the user interface thread and
// analysed by the engine on its thread; every file's outcome goes into the
// ".tvm" log beside the list, and the batch ends with a new empty model.
class TDlgBatch : public QDialog {
    Q_OBJECT
public:
    TDlgBatch(IRunHost& host, TAnalysisRunner& runner, QWidget* parent);

    // Takes the list and shows its files; false, with a message, when it
    // cannot be read.
    bool SetListFile(const std::string& path);
    const std::string& ListFile() const { return fListFile; }
    QListWidget* FileList() const { return fFiles; }

    void BrowseClick();
    // Runs every file of the list; returns when the batch has ended.
    void RunClick();
    bool Running() const { return fRunning; }

private:
    // One file: opened, run, its outcome logged. False when the user stopped
    // the run (the batch ends there).
    bool RunFile(const std::string& file, TBatchLog& log);
    void Log(TBatchLog& log, const std::string& line);

    IRunHost& fHost;
    TAnalysisRunner& fRunner;
    std::string fListFile;
    std::vector<std::string> fList;
    QLineEdit* fListEdit;
    QListWidget* fFiles;
    QPushButton* fRun;
    QPushButton* fClose;
    QLabel* fState;
    bool fRunning = false;
};

#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The run window: the engine's progress, read from its progress file every
// 200 ms, and the Stop button, which asks the engine to stop through the
// control file. It touches no file but those two and closes when the run
// ends.
class TDlgRunAnalysis : public QDialog {
    Q_OBJECT
public:
    TDlgRunAnalysis(std::string progressFile, std::string controlFile, QWidget* parent);

    QProgressBar* ProgressBar() const { return fProgress; }
    QLabel* StageLabel() const { return fStage; }
    QPushButton* StopButton() const { return fStop; }
    bool StopAsked() const { return fStopAsked; }

    // Reads the progress file once (the timer's step).
    void ReadProgress();
    void StopClick();

protected:
    void reject() override;

private:
    std::string fProgressFile;
    std::string fControlFile;
    QProgressBar* fProgress;
    QLabel* fStage;
    QPushButton* fStop;
    QTimer* fTimer;
    bool fStopAsked = false;
};

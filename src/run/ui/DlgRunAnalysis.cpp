/*
 * Shows the progress of a run and passes on the wish to stop it. A timer calls ReadProgress, which
 * copies the percentage and stage from the progress file; StopClick writes the request to the
 * control file. The two meet in fStopAsked, which keeps later readings from overwriting the
 * stopping text.
 */
#include "run/ui/DlgRunAnalysis.h"

#include "model/EngineProtocol.h"
#include "platform/Exception.h"
#include "platform/ui/QtText.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TDlgRunAnalysis::TDlgRunAnalysis(std::string progressFile, std::string controlFile,
                                 QWidget* parent)
    : QDialog(parent), fProgressFile(std::move(progressFile)),
      fControlFile(std::move(controlFile)) {
    setObjectName(QStringLiteral("DlgRunAnalysis"));
    setWindowTitle(QStringLiteral("Analysis in Progress"));
    auto* layout = new QVBoxLayout(this);
    fStage = new QLabel(QStringLiteral("Starting the analysis"), this);
    fProgress = new QProgressBar(this);
    fProgress->setRange(0, 100);
    fProgress->setValue(0);
    fStop = new QPushButton(QStringLiteral("&Stop"), this);
    fStop->setObjectName(QStringLiteral("StopButton"));
    layout->addWidget(fStage);
    layout->addWidget(fProgress);
    layout->addWidget(fStop, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
    connect(fStop, &QPushButton::clicked, this, &TDlgRunAnalysis::StopClick);
    fTimer = new QTimer(this);
    fTimer->setInterval(200);
    connect(fTimer, &QTimer::timeout, this, &TDlgRunAnalysis::ReadProgress);
    fTimer->start();
}

void TDlgRunAnalysis::ReadProgress() {
    TEngineProgress progress;
    // A reading that fails leaves the last percentage and stage on show; the next tick tries
    // again.
    if (!ReadEngineProgress(fProgressFile, progress))
        return;
    fProgress->setValue(progress.Percent);
    if (!fStopAsked)
        fStage->setText(ToQString(progress.Stage));
}

void TDlgRunAnalysis::StopClick() {
    try {
        WriteEngineControl(fControlFile, true);
    } catch (const Exception&) {
        return; // the button stays, the user may ask again
    }
    // Set only once the request is written, so that after a failed write the button, Escape and
    // the close box can still ask.
    fStopAsked = true;
    fStop->setEnabled(false);
    fStage->setText(QStringLiteral("Stopping the analysis"));
}

// Escape and the close box ask the engine to stop; the window goes when the
// run has ended.
void TDlgRunAnalysis::reject() {
    // The base class's reject is not called, so the window stays open; once a stop has been asked,
    // further attempts do nothing.
    if (!fStopAsked)
        StopClick();
}

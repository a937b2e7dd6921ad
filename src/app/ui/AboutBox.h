#pragma once

#include <QDialog>

class QLabel;

// The About box, shown modally: the program and its update, today's date
// and the release date in the user's long date format.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* mainWindow);

    QLabel* Version() const { return fVersion; }
    QLabel* lbltoday() const { return flbltoday; }
    QLabel* lblrelease() const { return flblrelease; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTexts();

    QLabel* fVersion;
    QLabel* flbltoday;
    QLabel* flblrelease;
};

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class TDataEdit;
class TFactorList;

// The list of loading factors of the foundation-stiffness and push-over
// dialogs: its caption and note, a grid of "N" and "Loading Factor" with one
// row per point, "Number of Points" with spin buttons and the buttons that
// generate the series. It shows its owner's list and writes the user's typing
// and the number of points into it; the series buttons are the owner's to
// handle.
class TFactorListBox : public QWidget {
    Q_OBJECT
public:
    explicit TFactorListBox(TFactorList& list, QWidget* parent = nullptr);

    // The number of points and the factors as the list holds them.
    void ShowList();
    void SetCaption(const QString& caption, const QString& note);
    // The grid, "Number of Points" and the series buttons.
    void SetOptionsEnabled(bool enabled);
    // The spin buttons stay enabled also while the options are not.
    void SetSpinAlwaysEnabled(bool always);
    // The "Number of Points" field accepts its entry (else it has said why).
    bool PointsAccepted();

    QTableWidget* Grid() const { return fGrid; }
    TDataEdit* PointsField() const { return fPoints; }
    QToolButton* SpinUp() const { return fSpinUp; }
    QToolButton* SpinDown() const { return fSpinDown; }
    QPushButton* LogarithmicButton() const { return fLogarithmic; }
    QPushButton* ArithmeticButton() const { return fArithmetic; }
    QLabel* CaptionLabel() const { return fCaption; }
    QLabel* NoteLabel() const { return fNote; }

signals:
    void LogarithmicClicked();
    void ArithmeticClicked();

private:
    void TakePoints();
    void UpdateSpinEnabled();

    TFactorList& fList;
    QLabel* fCaption;
    QLabel* fNote;
    QTableWidget* fGrid;
    TDataEdit* fPoints;
    QToolButton* fSpinUp = nullptr;
    QToolButton* fSpinDown = nullptr;
    QPushButton* fLogarithmic;
    QPushButton* fArithmetic;
    bool fShowing = false;
    bool fSpinAlways = false;
};

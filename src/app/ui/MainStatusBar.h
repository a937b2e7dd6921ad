#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

// The main window's status bar: four text panels. Panels 0 to 2 carry the
// progress texts of the file commands, the run and the results reading.
// Panels 1 to 3 have fixed widths; panel 0 takes what they leave of the bar.
class TMainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;

    explicit TMainStatusBar(QWidget* parent = nullptr);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    int PanelWidth(int panel) const;

    // Clears the texts of panels 0, 1 and 2.
    void InitStatusBar();

private:
    std::array<QLabel*, PanelCount> fPanels;
};

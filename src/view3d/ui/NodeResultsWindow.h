#pragma once

#include "view3d/ui/ToolWindow.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataEdit;

// The "Results at Nodes" window: the displacements, reactions, slab forces
// or slab stresses at one node of the flexible cap, chosen by its number;
// the view highlights the node.
class TDlgNodeResults : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 435;
    static constexpr int ClientHeight = 299;

    TDlgNodeResults();
    void FormActivate() override;
    void UpdateWindows() override;

    QLabel* Label13 = nullptr;
    // The node number (EditHighlightPile).
    QLineEdit* EditHighlightPileField = nullptr;
    QToolButton* SpinButtonHighlightPileUp = nullptr;
    QToolButton* SpinButtonHighlightPileDown = nullptr;
    QLabel* Label14 = nullptr;
    QGroupBox* TypeRadioGroup = nullptr;
    QButtonGroup* TypeButtons = nullptr;
    QGroupBox* TypeBeamRadioGroup = nullptr;
    QButtonGroup* TypeBeamButtons = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    // Dispx, Dispy, Dispz, RotX, RotY, RotZ.
    std::array<TDataEdit*, 6> Values{};
    // The reason while the selection has no results to show.
    QLabel* NoResultsLabel = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button3 = nullptr;

    // The handlers.
    void EditHighlightPileChange(const QString& text);
    void SpinButtonHighlightPileUpDownClick(bool UpClick);
    void TypeRadioGroupClick();
    void CheckBox2Click();

    // What the window shows; the tests read it.
    int NodeResultsType = 0;
    int NodeResultsIndex = -1;
    int NodeResultsMaxIndex = -1;
    int NodeResultsMinIndex = 0;
    int NodeResultsMaxNumber = 0;
    int NodeResultsMinNumber = 0;

protected:
    void EditHighlightPile(const QString& text) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* BuildValues();
    void WriteCaptions();
    void ShowPosition();

    // The node count at the last activation.
    int fNodes = 0;
};

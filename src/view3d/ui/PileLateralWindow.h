#pragma once

#include "view3d/ui/ToolWindow.h"

#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TDataEdit;

// "Pile Lateral Results": every result along the piles for one pile and one
// node of it, for the main window's current load case or combination. The
// view marks the chosen node while the window is open.
class TPileLateralResults : public TToolWindow {
    Q_OBJECT
public:
    TPileLateralResults();

    void FormActivate() override;
    // Every value field from the selection's results.
    void UpdateWindows() override;
    void ShowFields();
    // The node controls for a pile number (0 or less: none).
    void ShowWindows(int ipile);
    void WriteDepthLabel();

    // The pile number entry, "EditHighlightPile".
    QLineEdit* EditPileNumber = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* EditIncrPile = nullptr;
    QSlider* TrackBarIncrPile = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* Button2 = nullptr; // "Head"
    QPushButton* Button1 = nullptr; // "Tip"
    QGroupBox* GroupBox1 = nullptr; // "3D Results"
    QGroupBox* GroupBox2 = nullptr; // "2D Results"
    // The line that says why there are no values.
    QLabel* LabelNoResults = nullptr;
    QPushButton* Button3 = nullptr;
    // A value field by its name ("MomentZ", "Moment"); nullptr for none.
    TDataEdit* Field(const char* name) const;

    int CurrentPileIndex = -1;
    int CurrentNodeIndex = -1;

protected:
    void EditHighlightPile(const QString& text) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QGroupBox* BuildGroup(const char* name, const QString& title, bool threeD);
    void EditHighlightPileChange(const QString& text);
    void EditIncrPileChange(const QString& text);
    void TrackBarIncrPileChange(int position);
    void SpinPile(bool up);
    void SpinNode(bool up);
    void HeadOrTip(bool tip);
    void SetUnits();
    void NodeChosen();
    int Increments() const;

    // The fields of each group box by the column k they show.
    std::map<int, TDataEdit*> f3D;
    std::map<int, TDataEdit*> f2D;
};

#pragma once

#include "view3d/ui/DiagramsWindow.h"

// "Pile Diagrams": the result quantity drawn along the piles, and how; in a
// three-dimensional model also the plane and the colour of the diagrams.
class TDlgPileDiagrams : public TDiagramsWindow {
    Q_OBJECT
public:
    TDlgPileDiagrams();

    QGroupBox* RadioGroupDirection = nullptr;
    QButtonGroup* DirectionButtons = nullptr;
    QGroupBox* RadioGroupColor = nullptr;
    QButtonGroup* ColorButtons = nullptr;

protected:
    void FillList() override;
    void StoreQuantity(TDlg3DView& view, int index) override;
    std::string UnitsText() const override;
    std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                      int basis) const override;
    void LoadOwnGroups(const TDlg3DView& view) override;
};

// "Beam Diagrams": the result quantity drawn along the cap beams, and how.
class TDlgBeamDiagrams : public TDiagramsWindow {
    Q_OBJECT
public:
    TDlgBeamDiagrams();

protected:
    void FillList() override;
    void StoreQuantity(TDlg3DView& view, int index) override;
    std::string UnitsText() const override;
    std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                      int basis) const override;
};

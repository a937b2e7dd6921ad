#pragma once

#include "view3d/ui/ContourWindow.h"

// The "Contour Plot" window: the pile contour, its quantity, range, legend
// and extremes.
class TDlgContourPlot : public TContourWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 278;
    static constexpr int ClientHeight = 485;

    TDlgContourPlot();
    void FormActivate() override;

protected:
    void SetDefaultRange(TDlg3DView& view) override;
    std::string UnitsText() const override;
    std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                      int basis) const override;
    void ShowChanged(TDlg3DView& view, bool checked) override;
};

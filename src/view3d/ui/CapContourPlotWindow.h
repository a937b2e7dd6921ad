#pragma once

#include "view3d/ui/ContourWindow.h"

class QButtonGroup;
class QGroupBox;

// The "Contour Plot at Flexible Cap" window: the twin of the pile contour
// window for the results of a flexible cap, with the result type and the
// interpolation of plate results.
class TDlgCapContourPlot : public TContourWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 316;
    static constexpr int ClientHeight = 560;

    TDlgCapContourPlot();
    void FormActivate() override;

    void TypeRadioGroupClick();
    void InterRadioGroupClick();

    QGroupBox* TypeRadioGroup = nullptr;
    QGroupBox* InterRadioGroup = nullptr;
    QButtonGroup* TypeButtons = nullptr;
    QButtonGroup* InterButtons = nullptr;

protected:
    void EnableControls() override;
    void SetDefaultRange(TDlg3DView& view) override;
    std::string UnitsText() const override;
    std::pair<std::string, std::string> ExtremeLabels(const TDlg3DView& view,
                                                      int basis) const override;
    void ShowChanged(TDlg3DView& view, bool checked) override;

private:
    // The type's list, its index for the type chosen, without a handler.
    void FillTypeList(bool underscores);

    int fType = 0;
    int fInter = 1;
};

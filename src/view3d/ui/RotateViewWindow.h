#pragma once

#include "view3d/ui/ToolWindow.h"

#include <array>

class QLineEdit;
class QSlider;

// The "Rotate View" window: the view's rotation about X, Y and Z, each from a
// track bar of whole degrees and an edit that takes any angle within -180 ..
// 180. Every change only repaints the view (its display lists stay).
class TDlgRotateView : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 529;
    static constexpr int ClientHeight = 185;

    TDlgRotateView();
    // Activation and the view's preset views: GetRotationValues.
    void FormActivate() override { GetRotationValues(); }
    void UpdateWindows() override { GetRotationValues(); }

    // The angles from the view, then into the controls.
    void GetRotationValues();
    void SetRotationValues();

    // X, Y, Z.
    std::array<double, 3> RotateAngle{};
    std::array<QSlider*, 3> TrackBar{};
    std::array<QLineEdit*, 3> EditRot{};

    void TrackBarChange(int axis);
    void EditRotChange(int axis, const QString& text);

private:
    void SetViewRotation(int axis);
};

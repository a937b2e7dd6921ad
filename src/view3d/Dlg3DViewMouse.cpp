// The mouse on the 3D view's control: the press, the drag and the release in
// each mouse option (pan, zoom, rotate, zoom window), the hiding menu and the
// hand-over to picking.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"

#include <algorithm>
#include <cmath>

namespace {

// The mouse options of the record.
constexpr int kPan = 1;
constexpr int kZoom = 2;
constexpr int kRotate = 3;
// Degrees of rotation per full window height or width.
constexpr double kRotationPerWindow = 90.0;
// A zoom drag never takes the zoom to 0 or below, where the picture would
// vanish or turn over and the next pan would divide by 0.
constexpr double kLeastZoomFactor = 0.001;

// The buttons and keys of a mouse event, without the double-click mark.
TShiftState Held(TShiftState shift) {
    return shift & (ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle);
}

bool LeftDrag(TShiftState shift) {
    const TShiftState held = Held(shift);
    return held == ssLeft || held == (ssLeft | ssShift) || held == (ssLeft | ssCtrl);
}

// Shift held (alone or with the left button): the drag keeps its dominant
// direction only; on a tie the horizontal part goes.
bool OneDirection(TShiftState shift) {
    const TShiftState held = Held(shift);
    return held == ssShift || held == (ssShift | ssLeft);
}

void KeepDominant(double& horizontal, double& vertical) {
    if (std::abs(horizontal) > std::abs(vertical))
        vertical = 0.0;
    else
        horizontal = 0.0;
}

} // namespace

std::array<double, 3> TDlg3DView::ScreenToModel(double a, double b) const {
    const std::array<double, 16>& m = ModelViewMatrix;
    // Mt (a, b, 0), with the element of row r and column c at m[4c + r].
    return {m[0] * a + m[1] * b, m[4] * a + m[5] * b, m[8] * a + m[9] * b};
}

void TDlg3DView::OnMouseDown(TMouseButton Button, TShiftState /*Shift*/, int X, int Y) {
    MouseState = 1;
    if (Button == TMouseButton::mbLeft && Selection.SelectionNoPauseEnabled()) {
        MouseStartX = X;
        MouseStartY = Y;
        SelectionBoxActive = true;
        return;
    }
    if (Button == TMouseButton::mbRight) {
        // The press position stays that of the last navigation press.
        const bool flexible = GroupData && GroupData->FLEXCAP == 1;
        const std::array<std::string, 4> captions =
            flexible ? std::array<std::string, 4>{"Hide Selected Piles/Elements/Beams",
                                                  "Hide Except Selected Piles/Elements/Beams",
                                                  "Reverse Hiding Piles/Elements/Beams",
                                                  "Show All Piles/Elements/Beams"}
                     : std::array<std::string, 4>{"Hide Selected Piles",
                                                  "Hide Except Selected Piles",
                                                  "Reverse Hiding Piles", "Show All Piles"};
        if (fHost.PopupHidingMenu)
            fHost.PopupHidingMenu(captions);
        return;
    }
    MouseStartX = X;
    MouseStartY = Y;
    if (Selection.ZoomWindowBoxEnabled && Button == TMouseButton::mbLeft) {
        ZoomBoxActive = true;
        PressValue1 = ViewPanX;
        PressValue2 = ViewPanY;
        PressValue3 = ViewPanZ;
        PressZoom = ViewZoom;
    }
    switch (mouseoption) {
    case kPan:
        PressValue1 = ViewPanX;
        PressValue2 = ViewPanY;
        PressValue3 = ViewPanZ;
        break;
    case kZoom:
        PressValue1 = ViewZoom;
        break;
    case kRotate:
        PressValue1 = rotatex;
        PressValue2 = rotatey;
        PressValue3 = rotatez;
        break;
    default:
        break;
    }
}

void TDlg3DView::OnMouseMove(TShiftState Shift, int X, int Y) {
    if (LeftDrag(Shift)) {
        if (Selection.SelectionNoPauseEnabled()) {
            MouseCurrentX = X;
            MouseCurrentY = Y;
            if (SelectionBoxActive)
                GL.Invalidate();
        } else if (Selection.ZoomWindowBoxEnabled) {
            MouseCurrentX = X;
            MouseCurrentY = Y;
            if (ZoomBoxActive)
                GL.Invalidate();
        } else {
            UpdateMouseMove(Shift, X, Y);
        }
    } else if (Held(Shift) == ssRight && Selection.SelectionNoPauseEnabled()) {
        UpdateMouseMove(Shift, X, Y);
    }
}

void TDlg3DView::UpdateMouseMove(TShiftState Shift, int X, int Y) {
    if (MouseState != 1 && MouseState != 3)
        return;
    const double w = GL.GetWindowWidth();
    const double h = GL.GetWindowHeight();
    const double scale = FitScale * ViewZoom;
    switch (mouseoption) {
    case kPan: {
        // Without a scale no screen distance is a model distance.
        if (scale == 0.0)
            return;
        double dx = X - MouseStartX;
        double dy = MouseStartY - Y;
        if (OneDirection(Shift))
            KeepDominant(dx, dy);
        const std::array<double, 3> v = ScreenToModel(dx, dy);
        ViewPanX = PressValue1 + v[0] / (scale * scale);
        ViewPanY = PressValue2 + v[1] / (scale * scale);
        ViewPanZ = PressValue3 + v[2] / (scale * scale);
        PanningActive = true;
        GL.Invalidate();
        break;
    }
    case kZoom: {
        if (h <= 0.0)
            return;
        const double c = 1.0 - (Y - MouseStartY) / h;
        ViewZoom = PressValue1 * std::max(c, kLeastZoomFactor);
        GL.Invalidate();
        break;
    }
    case kRotate: {
        if (w <= 0.0 || h <= 0.0)
            return;
        double a = (Y - MouseStartY) * kRotationPerWindow / h;
        double b = (X - MouseStartX) * kRotationPerWindow / w;
        if (OneDirection(Shift))
            KeepDominant(b, a);
        const double f = std::sqrt(a * a + b * b);
        std::array<double, 3> r = ScreenToModel(a, b);
        const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        if (length > 0.0)
            for (double& component : r)
                component *= f / length;
        rotatex = PressValue1 + r[0];
        rotatey = PressValue2 + r[1];
        rotatez = PressValue3 + r[2];
        GL.Invalidate();
        break;
    }
    default:
        break;
    }
}

void TDlg3DView::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    MouseState = 3;
    const bool pick = (Button == TMouseButton::mbLeft && Selection.SelectionNoPauseEnabled()) ||
                      (Button == TMouseButton::mbRight && X == MouseStartX && Y == MouseStartY);
    if (pick) {
        MouseCurrentX = X;
        MouseCurrentY = Y;
        GL.MakeCurrent();
        ProcessSelection(X, Y, 1, Button, Shift);
        GL.MakeCurrent();
    } else if (Selection.ZoomWindowBoxEnabled) {
        MouseCurrentX = X;
        MouseCurrentY = Y;
        ZoomBoxActive = false;
        const double scale = FitScale * ViewZoom;
        if (X != MouseStartX && Y != MouseStartY && scale != 0.0) {
            const double w = GL.GetWindowWidth();
            const double h = GL.GetWindowHeight();
            // The box centre comes to the window centre.
            const double c = w / 2.0 - (X + MouseStartX) / 2.0;
            const double d = -(h / 2.0 - (Y + MouseStartY) / 2.0);
            const std::array<double, 3> v = ScreenToModel(c, d);
            ViewPanX = PressValue1 + v[0] / (scale * scale);
            ViewPanY = PressValue2 + v[1] / (scale * scale);
            ViewPanZ = PressValue3 + v[2] / (scale * scale);
            PanningActive = true;
            ViewZoom = PressZoom * std::min(h / std::abs(Y - MouseStartY),
                                            w / std::abs(X - MouseStartX));
            kodesinit = 1;
            RecordView();
            CheckTransformButtons();
        }
        GL.Invalidate();
    } else {
        UpdateMouseMove(Shift, X, Y);
        RecordView();
        CheckTransformButtons();
    }
    MouseState = 0;
}

/*
 * Gives cap load symbols their node positions, in drawing units with any magnified displacement
 * added, and the colours of their joining lines.
 */
#include "view3d/CapLoadDrawing.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "view3d/Dlg3DView.h"

TCapPoint CapNodePosition(const TDlg3DView& view, int n) {
    const auto* c = CapRow(CapModel().Mesh().NodeCoords, n);
    // A node outside the mesh lands at the origin, before its displacements are asked for.
    if (!c)
        return {0.0, 0.0, 0.0};
    TCapPoint p{view.AdjustDepth((*c)[0]), view.AdjustDepth((*c)[1]), view.AdjustDepth((*c)[2])};
    if (view.ShowDeformedShape) {
        p[0] += view.CapDisplX(n) * view.dFactor;
        p[1] += view.CapDisplY(n) * view.dFactor;
        p[2] += view.CapDisplZ(n) * view.dFactor;
    }
    return p;
}

void JoiningColour(TglWindow& gl, int c) {
    switch (c % 3) {
    case 0:
        gl.Color(0.0, 0.0, 1.0, 1.0);
        break;
    case 1:
        gl.Color(0.0, 1.0, 0.0, 1.0);
        break;
    default:
        gl.Color(1.0, 0.0, 0.0, 1.0);
        break;
    }
}

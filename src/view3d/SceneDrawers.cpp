// The drawers of the 3D view's scene that come with their own code: until
// then each draws nothing, so that its display list is empty and the frame
// stays whole.

#include "view3d/Dlg3DView.h"

void TDlg3DView::DrawDistLoadPlates() {}
void TDlg3DView::DrawDistLoadBeams() {}
void TDlg3DView::DrawConcLoadBeams() {}

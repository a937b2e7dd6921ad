#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows, the values format window, the pile top
// results window and the highlight and select windows.
void RegisterView3DToolWindows();

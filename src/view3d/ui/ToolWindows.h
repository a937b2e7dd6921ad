#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows, the values format window, the cap section
// cut and the cap node results windows.
void RegisterView3DToolWindows();

#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows, the values format window and the pile top
// results window.
void RegisterView3DToolWindows();

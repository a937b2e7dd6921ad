#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows and the values format window.
void RegisterView3DToolWindows();

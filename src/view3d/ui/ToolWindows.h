#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows, the values format window, the loading and
// springs options and the pile and beam diagrams.
void RegisterView3DToolWindows();

#pragma once

// Registers the factories of the 3D view's tool windows built so far: the
// pile and cap contour windows, the values format window, the loading and
// springs options, the pile and beam diagrams, and the result windows along
// a pile, at a plate and along a beam.
void RegisterView3DToolWindows();

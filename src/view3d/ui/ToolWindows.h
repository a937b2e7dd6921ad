#pragma once

// Registers the factories of the 3D view's tool windows, each under the class
// name its opener asks for.
void RegisterView3DToolWindows();

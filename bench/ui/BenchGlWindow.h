#pragma once

#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

// Shows the OpenGL control at the given size and makes its context current;
// the context comes with the first exposure, waited for up to 5 s.
inline void ShowAndMakeCurrent(TQtGlWindow& gl, int width, int height) {
    gl.SetWindowSize(width, height);
    gl.show();
    QElapsedTimer waited;
    waited.start();
    while (!gl.ContextReady() && waited.elapsed() < 5000)
        QApplication::processEvents();
    gl.MakeCurrent();
}

// One frame: cleared to white, the scene, and finished, so that the time
// taken is the drawing's.
inline void DrawBenchFrame(TQtGlWindow& gl, const std::function<void()>& scene) {
    gl.ClearColor(1.0, 1.0, 1.0, 1.0);
    gl.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
    scene();
    gl.Finish();
}

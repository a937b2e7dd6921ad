#pragma once

#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <initializer_list>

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

// The milliseconds to compile what `draw` draws into a list, finished.
inline double TimedListCompile(TQtGlWindow& gl, int list, const std::function<void()>& draw) {
    QElapsedTimer t;
    t.start();
    gl.NewList(static_cast<unsigned>(list), GLC::COMPILE);
    draw();
    gl.EndList();
    gl.Finish();
    return t.nsecsElapsed() / 1.0e6;
}

// The milliseconds of one frame replaying the lists in order.
inline double TimedListsFrame(TQtGlWindow& gl, std::initializer_list<int> lists) {
    QElapsedTimer t;
    t.start();
    DrawBenchFrame(gl, [&] {
        for (int list : lists)
            gl.CallList(static_cast<unsigned>(list));
    });
    return t.nsecsElapsed() / 1.0e6;
}

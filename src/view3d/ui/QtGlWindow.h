#pragma once

#include "view3d/GlWindow.h"

#include <QOpenGLWidget>
#include <array>
#include <functional>
#include <memory>

// The OpenGL window control on a QOpenGLWidget: a compatibility-profile 2.1
// context of 24 colour bits, no alpha and a depth buffer, double-buffered by
// Qt, drawn with the fixed-function GL and GLU. MakeCurrent and
// MakeNotCurrent are makeCurrent and doneCurrent; the paint step runs from
// paintGL.
class TQtGlWindow : public QOpenGLWidget, public TglWindow {
    Q_OBJECT
public:
    explicit TQtGlWindow(QWidget* parent = nullptr);

    bool ContextReady() const override;
    int GetWindowWidth() const override { return width(); }
    int GetWindowHeight() const override { return height(); }
    void SetWindowSize(int wd, int ht) override { resize(wd, ht); }
    // Selection on the CPU (the default) or by GL's selection mode, which
    // gives the same hits far more slowly.
    void SetSelectionOnCpu(bool value) { fSelectionOnCpu = value; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void DoMakeCurrent() override;
    void DoMakeNotCurrent() override;
    void DoInvalidate() override { update(); }
    void DoBuildFont(unsigned glyphBase) override;
    void DoMatrixMode(unsigned mode) override;
    void DoLoadIdentity() override;
    void DoPushMatrix() override;
    void DoPopMatrix() override;
    void DoRotate(double angle, double x, double y, double z) override;
    void DoTranslate(double x, double y, double z) override;
    void DoScale(double x, double y, double z) override;
    void DoOrtho(double left, double right, double bottom, double top, double zNear,
                 double zFar) override;
    void DoPickMatrix(double x, double y, double width, double height,
                      const int viewport[4]) override;
    void DoViewport(int x, int y, int width, int height) override;
    void DoGetIntegerv(unsigned pname, int values[16]) override;
    void DoGetDoublev(unsigned pname, double values[16]) override;
    int DoReadPixel(int x, int y, unsigned component) override;
    void DoBegin(unsigned mode) override;
    void DoEnd() override;
    void DoVertex3(double x, double y, double z) override;
    void DoColor(double red, double green, double blue, double alpha) override;
    void DoClearColor(double red, double green, double blue, double alpha) override;
    void DoClear(unsigned mask) override;
    void DoPointSize(double size) override;
    void DoShadeModel(unsigned mode) override;
    void DoEnable(unsigned cap) override;
    void DoDisable(unsigned cap) override;
    bool DoIsEnabled(unsigned cap) override;
    int DoGetError() override;
    void DoBlendFunc(unsigned sfactor, unsigned dfactor) override;
    void DoDepthMask(bool flag) override;
    void DoColorMask(bool red, bool green, bool blue, bool alpha) override;
    void DoStencilFunc(int func, int ref, unsigned mask) override;
    void DoStencilOp(int fail, int zfail, int zpass) override;
    void DoStencilMask(unsigned mask) override;
    void DoLightfv(unsigned light, unsigned pname, const float* params) override;
    void DoMaterialfv(unsigned face, unsigned pname, const float* params) override;
    void DoMaterialf(unsigned face, unsigned pname, float param) override;
    void DoColorMaterial(unsigned face, unsigned mode) override;
    void DoMap2(unsigned target, double u1, double u2, int ustride, int uorder, double v1,
                double v2, int vstride, int vorder, const double* points) override;
    void DoMapGrid2(int un, double u1, double u2, int vn, double v1, double v2) override;
    void DoEvalMesh2(unsigned mode, int i1, int i2, int j1, int j2) override;
    void DoNewList(unsigned list, unsigned mode) override;
    void DoEndList() override;
    void DoCallList(unsigned list) override;
    void DoListBase(unsigned base) override;
    void DoRasterPos3(float x, float y, float z) override;
    void DoSelectBuffer(int size, unsigned* buffer) override;
    int DoRenderMode(unsigned mode) override;
    void DoInitNames() override;
    void DoPushName(unsigned name) override;
    void DoLoadName(unsigned name) override;
    void DoFlush() override;
    void DoFinish() override;
    // Qt shows the picture after paintGL.
    void DoSwapBuffers() override {}
    // The batch as indexed vertex arrays (compiled into the list being
    // made, if any).
    void DoDrawBatch(const TPrimitiveBatch& batch) override;
    bool SelectsOnCpu() const override { return fSelectionOnCpu; }
    // In a list of the control's own, reserved above the glyphs.
    void DoDrawKept(int slot, double key, const std::function<void()>& draw) override;

private:
    // Our context is the current one.
    bool IsCurrent() const;
    bool fSelectionOnCpu = true;
    // The first name of the kept drawings' lists (0: none reserved), whether
    // each is compiled and with which key, and whether a list is being
    // compiled (lists do not nest).
    unsigned fKeptBase = 0;
    std::array<bool, KeptDrawings> fKept{};
    std::array<double, KeptDrawings> fKeptKeys{};
    bool fCompiling = false;
};

// Makes the GL control of a 3D view window: a TQtGlWindow, child of parent,
// unless a test installed a factory of its own (a control without a
// display). Where no context of the view's format can be made, that is
// reported once and the control is a TNullGlWindow, which draws nothing.
using TGlWindowFactory = std::function<std::unique_ptr<TglWindow>(QWidget* parent)>;
std::unique_ptr<TglWindow> CreateGlWindow(QWidget* parent);
// Installs a factory (an empty one restores the Qt control) and returns the
// previous one.
TGlWindowFactory SetGlWindowFactory(TGlWindowFactory factory);

/*
 * Implements the OpenGL control's interface without OpenGL, so code written against TglWindow can
 * run where there is no context. The size given to SetWindowSize is its only state and comes back
 * from the two getters. Drawing and state calls do nothing, and the calls that return a value give
 * false or 0.
 */
#pragma once

#include "view3d/GlWindow.h"

// The control where no OpenGL context can be made: it has no context, keeps
// its size and draws nothing.
class TNullGlWindow : public TglWindow {
public:
    // Stays false for the object's whole life, so a caller that waits for a context must not loop
    // on it.
    bool ContextReady() const override { return false; }
    int GetWindowWidth() const override { return fWidth; }
    int GetWindowHeight() const override { return fHeight; }
    // Stores the values as given, without a range check or a repaint.
    void SetWindowSize(int wd, int ht) override {
        fWidth = wd;
        fHeight = ht;
    }

protected:
    void DoMakeCurrent() override {}
    void DoMakeNotCurrent() override {}
    void DoInvalidate() override {}
    void DoBuildFont(unsigned) override {}
    void DoMatrixMode(unsigned) override {}
    void DoLoadIdentity() override {}
    void DoPushMatrix() override {}
    void DoPopMatrix() override {}
    void DoRotate(double, double, double, double) override {}
    void DoTranslate(double, double, double) override {}
    void DoScale(double, double, double) override {}
    void DoOrtho(double, double, double, double, double, double) override {}
    void DoPickMatrix(double, double, double, double, const int[4]) override {}
    void DoViewport(int, int, int, int) override {}
    // This and DoGetDoublev write nothing to the array, so it keeps what the caller had in it. A
    // caller that reads it afterwards must have filled it beforehand.
    void DoGetIntegerv(unsigned, int[16]) override {}
    void DoGetDoublev(unsigned, double[16]) override {}
    // Every pixel reads as 0, whatever was drawn or cleared before.
    int DoReadPixel(int, int, unsigned) override { return 0; }
    void DoBegin(unsigned) override {}
    void DoEnd() override {}
    void DoVertex3(double, double, double) override {}
    void DoColor(double, double, double, double) override {}
    void DoClearColor(double, double, double, double) override {}
    void DoClear(unsigned) override {}
    void DoPointSize(double) override {}
    void DoShadeModel(unsigned) override {}
    void DoEnable(unsigned) override {}
    void DoDisable(unsigned) override {}
    // Does not remember DoEnable: a capability just enabled still reports false.
    bool DoIsEnabled(unsigned) override { return false; }
    // 0 is GL_NO_ERROR, so a loop that reads errors until none is left ends at once.
    int DoGetError() override { return 0; }
    void DoBlendFunc(unsigned, unsigned) override {}
    void DoDepthMask(bool) override {}
    void DoColorMask(bool, bool, bool, bool) override {}
    void DoStencilFunc(int, int, unsigned) override {}
    void DoStencilOp(int, int, int) override {}
    void DoStencilMask(unsigned) override {}
    void DoLightfv(unsigned, unsigned, const float*) override {}
    void DoMaterialfv(unsigned, unsigned, const float*) override {}
    void DoMaterialf(unsigned, unsigned, float) override {}
    void DoColorMaterial(unsigned, unsigned) override {}
    void DoMap2(unsigned, double, double, int, int, double, double, int, int,
                const double*) override {}
    void DoMapGrid2(int, double, double, int, double, double) override {}
    void DoEvalMesh2(unsigned, int, int, int, int) override {}
    void DoNewList(unsigned, unsigned) override {}
    void DoEndList() override {}
    void DoCallList(unsigned) override {}
    void DoListBase(unsigned) override {}
    void DoRasterPos3(float, float, float) override {}
    void DoSelectBuffer(int, unsigned*) override {}
    // In OpenGL the return value on leaving selection mode is the number of hits, so picking finds
    // nothing here.
    int DoRenderMode(unsigned) override { return 0; }
    void DoInitNames() override {}
    void DoPushName(unsigned) override {}
    void DoLoadName(unsigned) override {}
    void DoFlush() override {}
    void DoFinish() override {}
    void DoSwapBuffers() override {}

private:
    // Both sizes are 0 until the first SetWindowSize, so a ratio of width to height needs a check
    // before then.
    int fWidth = 0;
    int fHeight = 0;
};

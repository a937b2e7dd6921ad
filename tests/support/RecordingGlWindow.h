/*
 * Replaces the drawing layer under TglWindow by overriding its Do hooks, so that a test can check
 * which calls the base class makes and in what order. A log entry is the call's name, followed by
 * one number where the hook passes it on; the remaining arguments are dropped. A few hooks also
 * keep state, which later queries read back. The log is public and grows until the test empties
 * it, while the kept state changes only through the hooks and SetWindowSize.
 */
#pragma once

#include "view3d/GlWindow.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The GL control without a display: it records every call that would reach
// OpenGL or the window ("MatrixMode 5888", "MakeCurrent", "Invalidate") and
// keeps the capabilities, the shade model, the window size and the error
// flag as GL would (a state change between Begin and End is an invalid
// operation and changes nothing).
class TRecordingGlWindow : public TglWindow {
public:
    TRecordingGlWindow();

    // In call order, and nothing in this class clears it; a test that wants only the calls of one
    // step clears it just before that step.
    std::vector<std::string> Calls;
    // A context exists: state changes reach "GL".
    bool Ready = true;

    // How many calls begin with the text.
    int Count(std::string_view call) const;
    // A new context: its glyph names reserved from base (see ContextMade).
    void MakeContext(unsigned glyphBase = 13) { ContextMade(glyphBase); }

    // The hooks below don't consult Ready themselves: they record whenever they are called.
    bool ContextReady() const override { return Ready; }
    // The size is 0 by 0 until SetWindowSize is called, and the same two fields answer a VIEWPORT
    // query.
    int GetWindowWidth() const override { return fWidth; }
    int GetWindowHeight() const override { return fHeight; }
    void SetWindowSize(int wd, int ht) override;

protected:
    void DoMakeCurrent() override { Record("MakeCurrent"); }
    void DoMakeNotCurrent() override { Record("MakeNotCurrent"); }
    void DoInvalidate() override { Record("Invalidate"); }
    void DoBuildFont(unsigned glyphBase) override { Record("BuildFont", glyphBase); }
    void DoMatrixMode(unsigned mode) override { Record("MatrixMode", mode); }
    void DoLoadIdentity() override { Record("LoadIdentity"); }
    void DoPushMatrix() override { Record("PushMatrix"); }
    void DoPopMatrix() override { Record("PopMatrix"); }
    // The angle and axis are not logged, so a test can check the number and order of rotations but
    // not their values.
    void DoRotate(double, double, double, double) override { Record("Rotate"); }
    void DoTranslate(double, double, double) override { Record("Translate"); }
    void DoScale(double, double, double) override { Record("Scale"); }
    void DoOrtho(double, double, double, double, double, double) override { Record("Ortho"); }
    void DoPickMatrix(double, double, double, double, const int[4]) override {
        Record("PickMatrix");
    }
    // The arguments are not stored: a VIEWPORT query keeps answering with the window size,
    // whatever viewport was set.
    void DoViewport(int, int, int, int) override { Record("Viewport"); }
    void DoGetIntegerv(unsigned pname, int values[16]) override;
    void DoGetDoublev(unsigned pname, double values[16]) override;
    int DoReadPixel(int, int, unsigned component) override;
    void DoBegin(unsigned mode) override;
    void DoEnd() override;
    // OpenGL allows vertices and colours between Begin and End, so these hooks don't ask Refused.
    void DoVertex3(double, double, double) override { Record("Vertex3"); }
    void DoColor(double, double, double, double) override { Record("Color"); }
    void DoClearColor(double, double, double, double) override { Record("ClearColor"); }
    void DoClear(unsigned mask) override { Record("Clear", mask); }
    void DoPointSize(double) override { Record("PointSize"); }
    void DoShadeModel(unsigned mode) override;
    void DoEnable(unsigned cap) override;
    void DoDisable(unsigned cap) override;
    bool DoIsEnabled(unsigned cap) override;
    int DoGetError() override;
    void DoBlendFunc(unsigned sfactor, unsigned) override { Record("BlendFunc", sfactor); }
    void DoDepthMask(bool) override { Record("DepthMask"); }
    void DoColorMask(bool, bool, bool, bool) override { Record("ColorMask"); }
    // The number logged is the mask, not the comparison function or the reference value.
    void DoStencilFunc(int, int, unsigned mask) override { Record("StencilFunc", mask); }
    void DoStencilOp(int, int, int) override { Record("StencilOp"); }
    void DoStencilMask(unsigned mask) override { Record("StencilMask", mask); }
    // Entries name the light but not the parameter, so setting its position and its diffuse colour
    // gives two equal lines.
    void DoLightfv(unsigned light, unsigned, const float*) override { Record("Lightfv", light); }
    void DoMaterialfv(unsigned face, unsigned, const float*) override {
        Record("Materialfv", face);
    }
    void DoMaterialf(unsigned face, unsigned, float) override { Record("Materialf", face); }
    void DoColorMaterial(unsigned face, unsigned) override { Record("ColorMaterial", face); }
    void DoMap2(unsigned target, double, double, int, int, double, double, int, int,
                const double*) override {
        Record("Map2", target);
    }
    void DoMapGrid2(int, double, double, int, double, double) override { Record("MapGrid2"); }
    void DoEvalMesh2(unsigned mode, int, int, int, int) override { Record("EvalMesh2", mode); }
    // Calls made while a list is being built are logged as they come; CallList later adds one
    // entry of its own and does not repeat them.
    void DoNewList(unsigned list, unsigned) override { Record("NewList", list); }
    void DoEndList() override { Record("EndList"); }
    void DoCallList(unsigned list) override { Record("CallList", list); }
    void DoListBase(unsigned base) override { Record("ListBase", base); }
    void DoRasterPos3(float, float, float) override { Record("RasterPos3"); }
    // The buffer is neither kept nor written to, so selection records never appear in it.
    void DoSelectBuffer(int size, unsigned*) override {
        Record("SelectBuffer", static_cast<unsigned>(size));
    }
    int DoRenderMode(unsigned mode) override;
    void DoInitNames() override { Record("InitNames"); }
    void DoPushName(unsigned name) override { Record("PushName", name); }
    void DoLoadName(unsigned name) override { Record("LoadName", name); }
    void DoFlush() override { Record("Flush"); }
    void DoFinish() override { Record("Finish"); }
    void DoSwapBuffers() override { Record("SwapBuffers"); }

private:
    // Hooks without a number use this overload; the string is taken by value so that a temporary
    // can be moved into the log.
    void Record(std::string call) { Calls.push_back(std::move(call)); }
    void Record(const std::string& call, unsigned value);

    // A state change between Begin and End: an invalid operation.
    bool Refused();

    // A set, as GL keeps flags and not counts: two Enable calls followed by one Disable leave the
    // capability off.
    std::set<unsigned> fEnabled;
    bool fInsideBegin = false;
    int fError = GLC::NO_ERROR;
    // Smooth shading is OpenGL's own initial state.
    unsigned fShadeModel = GLC::SMOOTH;
    int fWidth = 0;
    int fHeight = 0;
};

#pragma once

#include "platform/Exception.h"
#include "view3d/ModelViewMatrix.h"
#include "view3d/PrimitiveBatch.h"
#include "view3d/SelectionPass.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The OpenGL window control of the 3D view. Every GL call of the view goes
// through it: the control keeps the flags by which the view knows whether its
// display lists must be rebuilt, the last mouse event, the capability
// properties, and the checks of every wrapper (a negative enumerant, mask,
// list or name is a range error and reaches no GL). What it asks of OpenGL is
// the protected Do... interface below: a Qt backend (view3d/ui/QtGlWindow.h)
// draws with a real context, a recording fake stands in for it in tests
// without a display.
//
// Two things the control does itself. A batch (BeginBatch to EndBatch) keeps
// the colours and Begin-End runs of one object and hands them to the backend
// at once, which may draw them as vertex arrays. And where the backend says
// so (SelectsOnCpu), the selection mode is done on the CPU (TSelectionPass):
// from RenderMode(SELECT) to RenderMode(RENDER) the matrices, primitives,
// raster positions and names go to the pass and not to GL.

// Raised by the capability changes and by the pixel format of a context.
class EOpenGL : public Exception {
public:
    using Exception::Exception;
};

// The values of the OpenGL constants the control and the view use.
namespace GLC {
constexpr int NO_ERROR = 0;
constexpr int INVALID_ENUM = 0x0500;
constexpr int INVALID_VALUE = 0x0501;
constexpr int INVALID_OPERATION = 0x0502;
constexpr int STACK_OVERFLOW = 0x0503;
constexpr int STACK_UNDERFLOW = 0x0504;
constexpr int OUT_OF_MEMORY = 0x0505;
constexpr int MODELVIEW = 0x1700;
constexpr int PROJECTION = 0x1701;
constexpr int MODELVIEW_MATRIX = 0x0BA6;
constexpr int PROJECTION_MATRIX = 0x0BA7;
constexpr int MATRIX_MODE = 0x0BA0;
constexpr int VIEWPORT = 0x0BA2;
constexpr int SELECT = 0x1C02;
constexpr int RENDER = 0x1C00;
constexpr int COLOR_BUFFER_BIT = 0x4000;
constexpr int DEPTH_BUFFER_BIT = 0x0100;
constexpr int STENCIL_BUFFER_BIT = 0x0400;
constexpr int STENCIL_TEST = 0x0B90;
constexpr int DEPTH_TEST = 0x0B71;
constexpr int LIGHTING = 0x0B50;
constexpr int CULL_FACE = 0x0B44;
constexpr int BLEND = 0x0BE2;
constexpr int POLYGON_SMOOTH = 0x0B41;
constexpr int FOG = 0x0B60;
constexpr int POINTS = 0x0000;
constexpr int LINES = 0x0001;
constexpr int LINE_LOOP = 0x0002;
constexpr int LINE_STRIP = 0x0003;
constexpr int TRIANGLES = 0x0004;
constexpr int TRIANGLE_STRIP = 0x0005;
constexpr int TRIANGLE_FAN = 0x0006;
constexpr int POLYGON = 0x0009;
constexpr int COMPILE = 0x1300;
constexpr int EQUAL = 0x0202;
constexpr int ALWAYS = 0x0207;
constexpr int KEEP = 0x1E00;
constexpr int INVERT = 0x150A;
constexpr int LIGHT0 = 0x4000;
constexpr int AMBIENT = 0x1200;
constexpr int DIFFUSE = 0x1201;
constexpr int SPECULAR = 0x1202;
constexpr int POSITION = 0x1203;
constexpr int AMBIENT_AND_DIFFUSE = 0x1602;
constexpr int SHININESS = 0x1601;
constexpr int FRONT = 0x0404;
constexpr int FRONT_AND_BACK = 0x0408;
constexpr int COLOR_MATERIAL = 0x0B57;
constexpr int POINT_SMOOTH = 0x0B10;
constexpr int LINE_SMOOTH = 0x0B20;
constexpr int SRC_ALPHA = 0x0302;
constexpr int ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr int FLAT = 0x1D00;
constexpr int SMOOTH = 0x1D01;
constexpr int SHADE_MODEL = 0x0B54;
constexpr int LINE = 0x1B01;
constexpr int FILL = 0x1B02;
constexpr int MAP2_COLOR_4 = 0x0DB0;
constexpr int MAP2_INDEX = 0x0DB1;
constexpr int MAP2_NORMAL = 0x0DB2;
constexpr int MAP2_TEXTURE_COORD_1 = 0x0DB3;
constexpr int MAP2_TEXTURE_COORD_2 = 0x0DB4;
constexpr int MAP2_TEXTURE_COORD_3 = 0x0DB5;
constexpr int MAP2_TEXTURE_COORD_4 = 0x0DB6;
constexpr int MAP2_VERTEX_3 = 0x0DB7;
constexpr int MAP2_VERTEX_4 = 0x0DB8;
constexpr int NAME_STACK_DEPTH = 0x0D70;
constexpr int MAX_NAME_STACK_DEPTH = 0x0D37;
constexpr int RED_BITS = 0x0D52;
constexpr int GREEN_BITS = 0x0D53;
constexpr int BLUE_BITS = 0x0D54;
constexpr int RED = 0x1903;
constexpr int GREEN = 0x1904;
constexpr int BLUE = 0x1905;
} // namespace GLC

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held during a mouse event, as a set of bits.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

enum class TGLShadeModel { glFlat, glSmooth };

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clWhite = 0xFFFFFF;

class TglWindow;

// A vector property of the control: writing a component stores it and
// repaints the control.
class Tgl3Vector {
public:
    Tgl3Vector(TglWindow& owner, double x, double y, double z)
        : fOwner(owner), fX(x), fY(y), fZ(z) {}
    double X() const { return fX; }
    double Y() const { return fY; }
    double Z() const { return fZ; }
    void SetX(double value);
    void SetY(double value);
    void SetZ(double value);

private:
    TglWindow& fOwner;
    double fX;
    double fY;
    double fZ;
};

// One of the eight light switches: capability LIGHT0 + its number.
class TglLight {
public:
    TglLight(TglWindow& owner, int number) : fOwner(owner), fNumber(number) {}
    int Number() const { return fNumber; }
    bool Enabled();
    void SetEnabled(bool value);

private:
    TglWindow& fOwner;
    int fNumber;
};

class TglWindow {
public:
    using TNotifyEvent = std::function<void()>;
    using TMouseEvent = std::function<void(TMouseButton, TShiftState, int, int)>;
    using TMouseMoveEvent = std::function<void(TShiftState, int, int)>;

    // The glyph lists of the bitmap font: characters 32 to 127.
    static constexpr int FirstGlyph = 32;
    static constexpr int GlyphCount = 96;
    // The lights the control owns.
    static constexpr int LightCount = 8;

    TglWindow();
    virtual ~TglWindow();
    TglWindow(const TglWindow&) = delete;
    TglWindow& operator=(const TglWindow&) = delete;

    // ---- Events ----
    // The paint handler: runs with the context current, between which the
    // control clears pending errors, flushes and shows the picture. Without
    // one nothing is drawn.
    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;
    // Stored for the owner and never fired.
    TNotifyEvent OnCreate;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // Fired each time a context has been made (the first time, and again
    // whenever the window system made a new one), with the context current
    // and the glyph names reserved; the scene's lists and the glyphs must be
    // built again. The init code is 0 by then.
    TNotifyEvent OnContextReady;

    // ---- Stored for the owner; the picture does not use them ----
    TColor BackgroundColor() const { return fBackgroundColor; }
    void SetBackgroundColor(TColor value);
    double FOV() const { return fFOV; }
    void SetFOV(double value);
    Tgl3Vector& EyePosition() { return fEyePosition; }
    Tgl3Vector& UpVector() { return fUpVector; }
    Tgl3Vector& ViewPosition() { return fViewPosition; }

    // ---- Capabilities: live OpenGL state ----
    // Reading makes the context current; writing enables or disables the
    // capability. A change outside the paint handler releases the context
    // and repaints; inside it the context stays current and nothing is asked.
    // GL_INVALID_OPERATION after a change raises EOpenGL.
    bool Blending() { return GetCapability(GLC::BLEND); }
    void SetBlending(bool value) { SetCapability(GLC::BLEND, value); }
    bool PolygonFiltering() { return GetCapability(GLC::POLYGON_SMOOTH); }
    void SetPolygonFiltering(bool value) { SetCapability(GLC::POLYGON_SMOOTH, value); }
    bool DepthTesting() { return GetCapability(GLC::DEPTH_TEST); }
    void SetDepthTesting(bool value) { SetCapability(GLC::DEPTH_TEST, value); }
    bool Fog() { return GetCapability(GLC::FOG); }
    void SetFog(bool value) { SetCapability(GLC::FOG, value); }
    bool Lighting() { return GetCapability(GLC::LIGHTING); }
    void SetLighting(bool value) { SetCapability(GLC::LIGHTING, value); }
    TGLShadeModel ShadeModel();
    void SetShadeModel(TGLShadeModel value);
    TglLight& GetLights(int iLight);

    // ---- Context ----
    // True once a context exists; before that the capability changes and
    // MakeCurrent do nothing.
    virtual bool ContextReady() const = 0;
    // Makes the control's context current (when it is not already).
    void MakeCurrent() {
        SyncBatch();
        DoMakeCurrent();
    }
    // Makes no context current.
    void MakeNotCurrent() {
        SyncBatch();
        DoMakeNotCurrent();
    }
    // Asks for a repaint.
    void Invalidate() { DoInvalidate(); }

    // ---- The paint step and the mouse (called by the backend) ----
    // Runs OnPaint with Drawing set, then discards pending errors, flushes and
    // swaps. Without OnPaint nothing is drawn or swapped.
    void Paint();
    bool Drawing() const { return fDrawing; }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);

    // ---- Flags and queries ----
    // Test-and-set: the init code, then 1. 0 means the display lists of the
    // scene must be rebuilt.
    int getInitKode();
    void ResetInitKode() { InitKode = 0; }
    // Test-and-clear: the other-redraw code, then 0.
    int getOtherKode();
    void SetOtherKode() { OtherKode = 1; }
    int GetKodeMouse() const { return KodeMouse; }
    void ResetKodeMouse() { KodeMouse = 0; }
    int GetxMouse() const { return xMouse; }
    int GetyMouse() const { return YMouse; }
    TMouseButton GetButtonMouse() const { return ButtonMouse; }
    TShiftState GetShiftMouse() const { return ShiftMouse; }
    virtual int GetWindowWidth() const = 0;
    virtual int GetWindowHeight() const = 0;
    void SetWindowWidth(int wd) { SetWindowSize(wd, GetWindowHeight()); }
    void SetWindowHeight(int ht) { SetWindowSize(GetWindowWidth(), ht); }
    virtual void SetWindowSize(int wd, int ht) = 0;
    // One glGetError whose result is dropped.
    void ClearErrors() {
        SyncBatch();
        DoGetError();
    }
    // 0 no error, 1 invalid enum, 2 invalid value, 3 invalid operation,
    // 4 stack overflow, 5 stack underflow, 6 out of memory, 7 another.
    int GetErrorNumber();

    // ---- The bitmap font ----
    // Builds the 96 glyph lists (bold serif of 14 pixels) in the current
    // context. The glyph names never share a name with the scene's lists 1
    // to 12.
    void SelectFont() {
        SyncBatch();
        DoBuildFont(base);
    }
    // Draws the characters 32 to 127 of ss from the raster position (x, y,
    // z); other characters (every byte above 127) draw nothing.
    void WriteText(double x, double y, double z, std::string_view ss);
    void ListBase();
    // The first glyph list name; 0 until a context reserved them.
    unsigned GlyphBase() const { return base; }

    // ---- Matrices ----
    void MatrixMode(int value);
    void LoadIdentity();
    void PushMatrix();
    void PopMatrix();
    void Rotate(double rot, double ax, double ay, double az);
    void Translate(double ax, double ay, double az);
    void Scale(double ax, double ay, double az);
    void Ortho(double minx, double maxx, double miny, double maxy, double minz, double maxz);
    void PickMatrix(double xPos, double yPos, double xDim, double yDim,
                    std::span<const int> viewport);

    // ---- Viewport and state queries ----
    void SetViewPort(int x, int y, int w, int h) {
        SyncBatch();
        DoViewport(x, y, w, h);
    }
    // The four viewport integers; a shorter array is filled, then a range
    // error is raised.
    void GetViewPort(std::span<int> vector);
    // At most 16 values of the state; an array shorter than the state takes
    // its first values.
    void GetIntegerv(int kode, std::span<int> vector);
    // The 16 values of the state; a shorter array is filled, then a range
    // error is raised.
    void GetDoubleV(int kode, std::span<double> vector);
    int glNameStackDepth() { return IntegerState(GLC::NAME_STACK_DEPTH); }
    int glMaxNameStackDepth() { return IntegerState(GLC::MAX_NAME_STACK_DEPTH); }
    int glRedBits() { return IntegerState(GLC::RED_BITS); }
    int glGreenBits() { return IntegerState(GLC::GREEN_BITS); }
    int glBlueBits() { return IntegerState(GLC::BLUE_BITS); }
    int glReadPixelsRed(int x, int y) { return ReadPixel(x, y, GLC::RED); }
    int glReadPixelsGreen(int x, int y) { return ReadPixel(x, y, GLC::GREEN); }
    int glReadPixelsBlue(int x, int y) { return ReadPixel(x, y, GLC::BLUE); }

    // ---- Primitives and colour ----
    void glBegins(int value);
    void glEnds();
    void Vertex3(double ax, double ay, double az) {
        if (Placing()) {
            const auto p = TransformPoint(fPlaced.back(), ax, ay, az);
            ax = p[0];
            ay = p[1];
            az = p[2];
        }
        if (fSelection.Active())
            fSelection.Vertex(ax, ay, az);
        else if (fBatching)
            fBatch.Vertex(ax, ay, az);
        else
            DoVertex3(ax, ay, az);
    }
    void Color(double red, double green, double blue, double alpha) {
        if (fBatching && !fSelection.Active())
            fBatch.Color(red, green, blue, alpha);
        else
            DoColor(red, green, blue, alpha);
    }
    void ClearColor(double red, double green, double blue, double alpha) {
        SyncBatch();
        DoClearColor(red, green, blue, alpha);
    }
    void Clear(int value);
    void PointSize(double value) {
        SyncBatch();
        DoPointSize(value);
    }
    void ShadeModels(int value);

    // ---- Capabilities and fragment state ----
    void Enable(int value);
    void Disable(int value);
    void BlendFunc(int val1, int val2);
    void DepthMask(bool kode1) {
        SyncBatch();
        DoDepthMask(kode1);
    }
    void ColorMask(bool kode1, bool kode2, bool kode3, bool kode4) {
        SyncBatch();
        DoColorMask(kode1, kode2, kode3, kode4);
    }
    void StencilFunc(int kodeg, int kode1, int kode2);
    void StencilOp(int kode1, int kode2, int kode3) {
        SyncBatch();
        DoStencilOp(kode1, kode2, kode3);
    }
    void StencilMask(int kode);

    // ---- Lighting and material (the reals go to GL in single precision) ----
    void Lightfv(int kode1, int kode2, std::span<const double> vector);
    void Materialfv(int kode1, int kode2, std::span<const double> vector);
    void Materialf(int kode1, int kode2, double value);
    void ColorMaterial(int kode1, int kode2);

    // ---- Evaluators ----
    // The control points must hold every point the orders and strides reach.
    void Map2(int kode, double LowU, double UppU, int disU, int ordU, double LowV, double UppV,
              int disV, int ordV, std::span<const double> Coord);
    void MapGrid2(int kodeU, double LowU, double UppU, int kodeV, double LowV, double UppV) {
        SyncBatch();
        DoMapGrid2(kodeU, LowU, UppU, kodeV, LowV, UppV);
    }
    void EvalMesh2(int kode, int disU, int ordU, int disV, int ordV);

    // ---- Display lists ----
    void NewList(int list, int kode);
    void EndList() {
        SyncBatch();
        DoEndList();
    }
    void CallList(int list);

    // ---- Selection ----
    // The buffer must stay alive until RenderMode leaves selection mode.
    void SelectBuffer(int kode, std::span<unsigned> selectBuff);
    int RenderMode(int value);
    void InitNames();
    void PushName(int kode);
    void LoadName(int kode);

    // ---- Frame ----
    void Flush() {
        SyncBatch();
        DoFlush();
    }
    void Finish() {
        SyncBatch();
        DoFinish();
    }
    void SwapBufferes() {
        SyncBatch();
        DoSwapBuffers();
    }

    // ---- Batches ----
    // From BeginBatch to EndBatch the colours and the Begin-End runs are kept
    // and reach the backend together (DoDrawBatch) at EndBatch, or before any
    // other call so that everything is drawn in the order it was sent.
    // Batches do not nest; a selection pass on the CPU takes the primitives
    // itself.
    void BeginBatch();
    void EndBatch();

    // ---- Placing on the CPU ----
    // From BeginPlacing to EndPlacing the model-view calls (PushMatrix,
    // PopMatrix, Rotate, Translate, Scale) are worked out by the control and
    // applied to the vertices and raster positions it passes on, instead of
    // reaching OpenGL: many small pieces each placed in its own frame (the
    // load symbols) reach a display list as long runs of vertices rather
    // than a node per piece. The matrix OpenGL holds meanwhile stays as it
    // was at BeginPlacing; only the model-view matrix may change in between.
    // Placings do not nest.
    void BeginPlacing();
    void EndPlacing();
    bool Placing() const { return !fPlaced.empty(); }

    // ---- Kept drawings ----
    // A drawing of every frame that changes seldom (the axes and their
    // labels): the backend may keep it, drawn by draw the first time and
    // again whenever key differs from the key it was kept with, replayed
    // otherwise. By default, in a selection pass and within a list being
    // compiled it is drawn each time. slot is below KeptDrawings.
    static constexpr int KeptDrawings = 4;
    void DrawKept(int slot, double key, const std::function<void()>& draw);

    // ---- The OpenGL constants ----
    static int glModelView() { return GLC::MODELVIEW; }
    static int glProjection() { return GLC::PROJECTION; }
    static int glModelViewMatrix() { return GLC::MODELVIEW_MATRIX; }
    static int gl_Viewports() { return GLC::VIEWPORT; }
    static int glSelect() { return GLC::SELECT; }
    static int glRender() { return GLC::RENDER; }
    static int glColorBufferBit() { return GLC::COLOR_BUFFER_BIT; }
    static int glDepthBufferBit() { return GLC::DEPTH_BUFFER_BIT; }
    static int glStencilBufferBit() { return GLC::STENCIL_BUFFER_BIT; }
    static int glStencilTest() { return GLC::STENCIL_TEST; }
    static int glDepthTest() { return GLC::DEPTH_TEST; }
    static int glLighting() { return GLC::LIGHTING; }
    static int glCullFace() { return GLC::CULL_FACE; }
    static int glPoints() { return GLC::POINTS; }
    static int glLines() { return GLC::LINES; }
    static int glLineLoop() { return GLC::LINE_LOOP; }
    static int glLineStrip() { return GLC::LINE_STRIP; }
    static int glTriangles() { return GLC::TRIANGLES; }
    static int glTriangleStrip() { return GLC::TRIANGLE_STRIP; }
    static int glTriangleFan() { return GLC::TRIANGLE_FAN; }
    static int glPolygon() { return GLC::POLYGON; }
    static int glCompile() { return GLC::COMPILE; }
    static int glEqual() { return GLC::EQUAL; }
    static int glLight0() { return GLC::LIGHT0; }
    static int glAmbient() { return GLC::AMBIENT; }
    static int glDiffuse() { return GLC::DIFFUSE; }
    static int glSpecular() { return GLC::SPECULAR; }
    static int glPosition() { return GLC::POSITION; }
    static int glAmbientAndDiffuse() { return GLC::AMBIENT_AND_DIFFUSE; }
    static int glShininess() { return GLC::SHININESS; }
    static int glFront() { return GLC::FRONT; }
    static int glFrontAndBack() { return GLC::FRONT_AND_BACK; }
    static int glColorMaterials() { return GLC::COLOR_MATERIAL; }
    static int glPointSmooth() { return GLC::POINT_SMOOTH; }
    static int glLineSmooth() { return GLC::LINE_SMOOTH; }
    static int glBlend() { return GLC::BLEND; }
    static int glSrcAlpha() { return GLC::SRC_ALPHA; }
    static int glOneMinusSrcAlpha() { return GLC::ONE_MINUS_SRC_ALPHA; }
    static int glSmooths() { return GLC::SMOOTH; }
    static int glFlats() { return GLC::FLAT; }
    static int glLine() { return GLC::LINE; }
    static int glFill() { return GLC::FILL; }
    static int glMap2Vertex3() { return GLC::MAP2_VERTEX_3; }
    static int glAlways() { return GLC::ALWAYS; }
    static int glKeep() { return GLC::KEEP; }
    static int glInvert() { return GLC::INVERT; }
    static bool glTrue() { return true; }
    static bool glFalse() { return false; }

protected:
    // The backend's context calls; all of them cheap. DoMakeCurrent and
    // DoMakeNotCurrent do nothing without a context.
    virtual void DoMakeCurrent() = 0;
    virtual void DoMakeNotCurrent() = 0;
    virtual void DoInvalidate() = 0;
    // The glyph lists into the reserved names from glyphBase.
    virtual void DoBuildFont(unsigned glyphBase) = 0;

    // The GL calls, one each; the arguments are checked.
    virtual void DoMatrixMode(unsigned mode) = 0;
    virtual void DoLoadIdentity() = 0;
    virtual void DoPushMatrix() = 0;
    virtual void DoPopMatrix() = 0;
    virtual void DoRotate(double angle, double x, double y, double z) = 0;
    virtual void DoTranslate(double x, double y, double z) = 0;
    virtual void DoScale(double x, double y, double z) = 0;
    virtual void DoOrtho(double left, double right, double bottom, double top, double zNear,
                         double zFar) = 0;
    virtual void DoPickMatrix(double x, double y, double width, double height,
                              const int viewport[4]) = 0;
    virtual void DoViewport(int x, int y, int width, int height) = 0;
    // At most 16 values into values.
    virtual void DoGetIntegerv(unsigned pname, int values[16]) = 0;
    virtual void DoGetDoublev(unsigned pname, double values[16]) = 0;
    virtual int DoReadPixel(int x, int y, unsigned component) = 0;
    virtual void DoBegin(unsigned mode) = 0;
    virtual void DoEnd() = 0;
    virtual void DoVertex3(double x, double y, double z) = 0;
    virtual void DoColor(double red, double green, double blue, double alpha) = 0;
    virtual void DoClearColor(double red, double green, double blue, double alpha) = 0;
    virtual void DoClear(unsigned mask) = 0;
    virtual void DoPointSize(double size) = 0;
    virtual void DoShadeModel(unsigned mode) = 0;
    virtual void DoEnable(unsigned cap) = 0;
    virtual void DoDisable(unsigned cap) = 0;
    virtual bool DoIsEnabled(unsigned cap) = 0;
    virtual int DoGetError() = 0;
    virtual void DoBlendFunc(unsigned sfactor, unsigned dfactor) = 0;
    virtual void DoDepthMask(bool flag) = 0;
    virtual void DoColorMask(bool red, bool green, bool blue, bool alpha) = 0;
    virtual void DoStencilFunc(int func, int ref, unsigned mask) = 0;
    virtual void DoStencilOp(int fail, int zfail, int zpass) = 0;
    virtual void DoStencilMask(unsigned mask) = 0;
    virtual void DoLightfv(unsigned light, unsigned pname, const float* params) = 0;
    virtual void DoMaterialfv(unsigned face, unsigned pname, const float* params) = 0;
    virtual void DoMaterialf(unsigned face, unsigned pname, float param) = 0;
    virtual void DoColorMaterial(unsigned face, unsigned mode) = 0;
    virtual void DoMap2(unsigned target, double u1, double u2, int ustride, int uorder, double v1,
                        double v2, int vstride, int vorder, const double* points) = 0;
    virtual void DoMapGrid2(int un, double u1, double u2, int vn, double v1, double v2) = 0;
    virtual void DoEvalMesh2(unsigned mode, int i1, int i2, int j1, int j2) = 0;
    virtual void DoNewList(unsigned list, unsigned mode) = 0;
    virtual void DoEndList() = 0;
    virtual void DoCallList(unsigned list) = 0;
    virtual void DoListBase(unsigned base) = 0;
    virtual void DoRasterPos3(float x, float y, float z) = 0;
    virtual void DoSelectBuffer(int size, unsigned* buffer) = 0;
    virtual int DoRenderMode(unsigned mode) = 0;
    virtual void DoInitNames() = 0;
    virtual void DoPushName(unsigned name) = 0;
    virtual void DoLoadName(unsigned name) = 0;
    virtual void DoFlush() = 0;
    virtual void DoFinish() = 0;
    virtual void DoSwapBuffers() = 0;
    // The primitives of a batch; by default sent call by call, as they came.
    virtual void DoDrawBatch(const TPrimitiveBatch& batch);
    // The commands [first, last) of a batch, call by call.
    void ReplayBatch(const TPrimitiveBatch& batch, std::size_t first, std::size_t last);
    // The selection mode is done on the CPU rather than by GL.
    virtual bool SelectsOnCpu() const { return false; }
    virtual void DoDrawKept(int slot, double key, const std::function<void()>& draw);

    // The backend has reserved the glyph names of a new context from
    // glyphBase (0: none could be reserved): the init code becomes 0 and
    // OnContextReady runs.
    void ContextMade(unsigned glyphBase);

private:
    bool GetCapability(int cap);
    void SetCapability(int cap, bool value);
    // MakeCurrent and one discarded error; then, after the change, the error
    // check and, unless drawing, the release and the repaint.
    void BeginStateChange();
    void EndStateChange();
    int IntegerState(int pname);
    int ReadPixel(int x, int y, unsigned component) {
        SyncBatch();
        return DoReadPixel(x, y, component);
    }
    // The kept batch drawn before a call that is not part of it.
    void SyncBatch() {
        if (!fBatch.Empty())
            DrawKeptBatch();
    }
    void DrawKeptBatch();
    void Place(const TGlMatrix& m);
    void PopPlaced();
    void StartSelectionPass();

    bool fDrawing = false;
    TColor fBackgroundColor = clWhite;
    Tgl3Vector fEyePosition{*this, 0.0, 0.0, 1.0};
    Tgl3Vector fUpVector{*this, 0.0, 1.0, 0.0};
    Tgl3Vector fViewPosition{*this, 0.0, 0.0, 0.0};
    double fFOV = 45.0;
    std::vector<std::unique_ptr<TglLight>> fLights;
    int InitKode = 0;
    int OtherKode = 0;
    int KodeMouse = 0;
    TMouseButton ButtonMouse = TMouseButton::mbLeft;
    TShiftState ShiftMouse = 0;
    int xMouse = 0;
    int YMouse = 0;
    unsigned base = 0;
    bool fBatching = false;
    TPrimitiveBatch fBatch;
    // The model-view stack while placing, relative to GL's; empty otherwise.
    std::vector<TGlMatrix> fPlaced;
    TSelectionPass fSelection;
    std::span<unsigned> fSelectBuffer;

    friend class TglLight;
};

// While it lives the control places on the CPU (TglWindow::BeginPlacing),
// unless it was placing already.
class TPlacingScope {
public:
    explicit TPlacingScope(TglWindow& gl) : fGL(gl), fOwn(!gl.Placing()) {
        if (fOwn)
            fGL.BeginPlacing();
    }
    ~TPlacingScope() {
        if (fOwn)
            fGL.EndPlacing();
    }
    TPlacingScope(const TPlacingScope&) = delete;
    TPlacingScope& operator=(const TPlacingScope&) = delete;

private:
    TglWindow& fGL;
    bool fOwn;
};

// While it lives the control batches (TglWindow::BeginBatch).
class TBatchScope {
public:
    explicit TBatchScope(TglWindow& gl) : fGL(gl) { fGL.BeginBatch(); }
    ~TBatchScope() { fGL.EndBatch(); }
    TBatchScope(const TBatchScope&) = delete;
    TBatchScope& operator=(const TBatchScope&) = delete;

private:
    TglWindow& fGL;
};

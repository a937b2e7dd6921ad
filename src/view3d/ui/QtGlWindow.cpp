/*
 * Implements the abstract drawing interface of TglWindow on a Qt OpenGL widget. Qt's events enter
 * through initializeGL, paintGL and the mouse handlers, which translate them and call the base
 * class inside RunReported; the base's drawing comes back through the Do methods, most of which
 * are a single GL call. Display list names are shared out once per context between the scene, the
 * font glyphs and the kept drawings, so initializeGL has to run before text or kept drawings can
 * use lists. CreateGlWindow picks the control: an installed factory first, then a null window
 * where no context can be made, otherwise this widget.
 */
#include "view3d/ui/QtGlWindow.h"

#include "platform/Messages.h"
#include "platform/ui/ErrorReport.h"
#include "view3d/NullGlWindow.h"
#include "view3d/ui/BitmapFont.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

// The GLC values are handed to GL without any conversion, so each constant checked here must equal
// its GL namesake. A mismatch stops the build instead of sending GL a wrong enum. A GLC constant
// newly passed through a Do method belongs in these checks as well.
static_assert(GLC::MODELVIEW == GL_MODELVIEW && GLC::PROJECTION == GL_PROJECTION);
static_assert(GLC::MODELVIEW_MATRIX == GL_MODELVIEW_MATRIX && GLC::VIEWPORT == GL_VIEWPORT);
static_assert(GLC::SELECT == GL_SELECT && GLC::RENDER == GL_RENDER);
static_assert(GLC::COLOR_BUFFER_BIT == GL_COLOR_BUFFER_BIT &&
              GLC::DEPTH_BUFFER_BIT == GL_DEPTH_BUFFER_BIT &&
              GLC::STENCIL_BUFFER_BIT == GL_STENCIL_BUFFER_BIT);
static_assert(GLC::STENCIL_TEST == GL_STENCIL_TEST && GLC::DEPTH_TEST == GL_DEPTH_TEST &&
              GLC::LIGHTING == GL_LIGHTING && GLC::CULL_FACE == GL_CULL_FACE &&
              GLC::BLEND == GL_BLEND && GLC::POLYGON_SMOOTH == GL_POLYGON_SMOOTH &&
              GLC::FOG == GL_FOG);
static_assert(GLC::POINTS == GL_POINTS && GLC::LINES == GL_LINES &&
              GLC::LINE_LOOP == GL_LINE_LOOP && GLC::LINE_STRIP == GL_LINE_STRIP &&
              GLC::TRIANGLES == GL_TRIANGLES && GLC::TRIANGLE_STRIP == GL_TRIANGLE_STRIP &&
              GLC::TRIANGLE_FAN == GL_TRIANGLE_FAN && GLC::POLYGON == GL_POLYGON);
static_assert(GLC::COMPILE == GL_COMPILE && GLC::EQUAL == GL_EQUAL && GLC::ALWAYS == GL_ALWAYS &&
              GLC::KEEP == GL_KEEP && GLC::INVERT == GL_INVERT);
static_assert(GLC::LIGHT0 == GL_LIGHT0 && GLC::AMBIENT == GL_AMBIENT &&
              GLC::DIFFUSE == GL_DIFFUSE && GLC::SPECULAR == GL_SPECULAR &&
              GLC::POSITION == GL_POSITION && GLC::AMBIENT_AND_DIFFUSE == GL_AMBIENT_AND_DIFFUSE &&
              GLC::SHININESS == GL_SHININESS);
static_assert(GLC::FRONT == GL_FRONT && GLC::FRONT_AND_BACK == GL_FRONT_AND_BACK &&
              GLC::COLOR_MATERIAL == GL_COLOR_MATERIAL && GLC::POINT_SMOOTH == GL_POINT_SMOOTH &&
              GLC::LINE_SMOOTH == GL_LINE_SMOOTH);
static_assert(GLC::SRC_ALPHA == GL_SRC_ALPHA &&
              GLC::ONE_MINUS_SRC_ALPHA == GL_ONE_MINUS_SRC_ALPHA && GLC::FLAT == GL_FLAT &&
              GLC::SMOOTH == GL_SMOOTH && GLC::SHADE_MODEL == GL_SHADE_MODEL &&
              GLC::LINE == GL_LINE && GLC::FILL == GL_FILL);
static_assert(GLC::MAP2_COLOR_4 == GL_MAP2_COLOR_4 && GLC::MAP2_INDEX == GL_MAP2_INDEX &&
              GLC::MAP2_NORMAL == GL_MAP2_NORMAL &&
              GLC::MAP2_TEXTURE_COORD_1 == GL_MAP2_TEXTURE_COORD_1 &&
              GLC::MAP2_TEXTURE_COORD_2 == GL_MAP2_TEXTURE_COORD_2 &&
              GLC::MAP2_TEXTURE_COORD_3 == GL_MAP2_TEXTURE_COORD_3 &&
              GLC::MAP2_TEXTURE_COORD_4 == GL_MAP2_TEXTURE_COORD_4 &&
              GLC::MAP2_VERTEX_3 == GL_MAP2_VERTEX_3 && GLC::MAP2_VERTEX_4 == GL_MAP2_VERTEX_4);
static_assert(GLC::NAME_STACK_DEPTH == GL_NAME_STACK_DEPTH &&
              GLC::MAX_NAME_STACK_DEPTH == GL_MAX_NAME_STACK_DEPTH &&
              GLC::RED_BITS == GL_RED_BITS && GLC::GREEN_BITS == GL_GREEN_BITS &&
              GLC::BLUE_BITS == GL_BLUE_BITS && GLC::RED == GL_RED && GLC::GREEN == GL_GREEN &&
              GLC::BLUE == GL_BLUE);
static_assert(GLC::NO_ERROR == GL_NO_ERROR && GLC::INVALID_ENUM == GL_INVALID_ENUM &&
              GLC::INVALID_VALUE == GL_INVALID_VALUE &&
              GLC::INVALID_OPERATION == GL_INVALID_OPERATION &&
              GLC::STACK_OVERFLOW == GL_STACK_OVERFLOW &&
              GLC::STACK_UNDERFLOW == GL_STACK_UNDERFLOW && GLC::OUT_OF_MEMORY == GL_OUT_OF_MEMORY);

namespace {

// The scene's fixed display lists 1 to 12 lie below every glyph name.
constexpr GLsizei kSceneLists = 12;

// Shared by the probe in ContextPossible and the widget's constructor, so the probe answers for
// the same format the widget asks for.
QSurfaceFormat ViewFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    // The compatibility profile is essential: glBegin, the matrix stacks, display lists and
    // selection mode used below do not exist in a core profile.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

// Whether a context of the view's format can be made here; asked once.
bool ContextPossible() {
    // The lambda runs on the first call only and its probe context is destroyed when it returns. A
    // failure is remembered too, so a later call does not try again.
    static const bool possible = [] {
        QOpenGLContext probe;
        probe.setFormat(ViewFormat());
        return probe.create();
    }();
    return possible;
}

void ReportNoContextOnce() {
    static bool reported = false;
    if (reported)
        return;
    // Set before the message is shown, so a second call arriving while ShowError is still running
    // returns at once.
    reported = true;
    // The exception object is built only for its message text; nothing is thrown, and the caller
    // goes on to make the null window.
    ShowError(EOpenGL("SetPixelFormat failed").Message());
}

// Any button other than right and middle comes out as mbLeft. mouseReleaseEvent therefore compares
// Qt's own button value before it calls OnClick, so a side button does not count as a click.
TMouseButton MouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

// Combines the modifier keys and the buttons held into one bit set. Qt's buttons() leaves out the
// button just released: pressing left with Shift held gives ssShift and ssLeft, while releasing it
// gives ssShift alone.
TShiftState ShiftState(const QMouseEvent& event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier)
        shift |= ssShift;
    if (keys & Qt::AltModifier)
        shift |= ssAlt;
    if (keys & Qt::ControlModifier)
        shift |= ssCtrl;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

// Widget coordinates in logical pixels, rounded to the nearest whole one, so 10.6 becomes 11. They
// are not device pixels, which differ on a scaled display.
QPoint Position(const QMouseEvent& event) {
    return event.position().toPoint();
}

} // namespace

TQtGlWindow::TQtGlWindow(QWidget* parent) : QOpenGLWidget(parent) {
    // The format has to be set before Qt creates the context, which happens after construction;
    // later it would have no effect on it.
    setFormat(ViewFormat());
    // No alpha in the picture: an opaque colour may carry alpha 0.
    setTextureFormat(GL_RGB8);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
}

bool TQtGlWindow::ContextReady() const {
    return isValid();
}

// The isValid test must come first. Before the context exists context() is null, and with no
// context current currentContext() is null too, so the comparison alone would answer true.
bool TQtGlWindow::IsCurrent() const {
    return isValid() && QOpenGLContext::currentContext() == context();
}

void TQtGlWindow::initializeGL() {
    // A new context (the first, or one the window system made again when the
    // window moved): the glyph names are reserved in it above the scene's.
    const GLuint reserved =
        ::glGenLists(kSceneLists + TglWindow::GlyphCount + TglWindow::KeptDrawings);
    // The reserved block is laid out as scene lists, glyphs, kept drawings. If glGenLists returns
    // 1, the scene has 1 to 12, the glyphs start at 13 and the kept drawings at 13 + GlyphCount. A
    // return of 0 means nothing was reserved, and the base stays 0 to say so.
    fKeptBase = reserved == 0 ? 0 : reserved + kSceneLists + TglWindow::GlyphCount;
    // Lists compiled in an earlier context do not carry over, so each slot must be compiled again.
    // The old keys may stay, because a key is read only when its slot's flag is set.
    fKept.fill(false);
    fCompiling = false;
    // Called last, so that anything ContextMade draws already finds the new base and cleared
    // flags. It receives the first glyph name, or 0 when no names were reserved.
    RunReported([&] { ContextMade(reserved == 0 ? 0 : reserved + kSceneLists); });
}

void TQtGlWindow::resizeGL(int w, int h) {
    // Qt passes logical sizes but GL wants device pixels: 400 by 300 at a ratio of 1.5 gives a
    // viewport of 600 by 450. Fractions are cut off.
    const qreal ratio = devicePixelRatioF();
    ::glViewport(0, 0, static_cast<GLsizei>(w * ratio), static_cast<GLsizei>(h * ratio));
}

void TQtGlWindow::paintGL() {
    RunReported([&] { Paint(); });
}

void TQtGlWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = Position(*event);
    RunReported(
        [&] { MouseDown(MouseButton(event->button()), ShiftState(*event), at.x(), at.y()); });
}

void TQtGlWindow::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = Position(*event);
    RunReported([&] {
        MouseUp(MouseButton(event->button()), ShiftState(*event), at.x(), at.y());
        // A click is a left release inside the widget; dragging out before letting go cancels it.
        // It follows MouseUp, so OnClick sees the state MouseUp left behind, and an empty OnClick
        // is skipped.
        if (event->button() == Qt::LeftButton && rect().contains(at) && OnClick)
            OnClick();
    });
}

void TQtGlWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = Position(*event);
    RunReported([&] { MouseMove(ShiftState(*event), at.x(), at.y()); });
}

// ---- Context ---------------------------------------------------------------------

void TQtGlWindow::DoMakeCurrent() {
    // Does nothing before the context exists, and avoids a needless switch when it is already
    // current.
    if (isValid() && !IsCurrent())
        makeCurrent();
}

void TQtGlWindow::DoMakeNotCurrent() {
    if (isValid())
        doneCurrent();
}

void TQtGlWindow::DoBuildFont(unsigned glyphBase) {
    // A base of 0 means that no names were reserved, and 0 is not a valid list name.
    if (glyphBase == 0 || !IsCurrent())
        return;
    // Glyph rows are read at byte alignment. With an alignment of 4, GL would step 4 bytes per row
    // even for an 8 pixel wide glyph that needs one. The caller's setting is saved here and
    // restored after the loop.
    GLint alignment = 4;
    ::glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    ::glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<TGlyphBitmap>& glyphs = ViewFontGlyphs();
    // Glyph i goes into list glyphBase + i. The table must not hold more than GlyphCount glyphs,
    // since the names right after them belong to the kept drawings.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const TGlyphBitmap& glyph = glyphs[i];
        ::glNewList(glyphBase + static_cast<GLuint>(i), GL_COMPILE);
        ::glBitmap(glyph.width, glyph.height, glyph.xorig, glyph.yorig, glyph.xmove, 0.0f,
                   glyph.bits.data());
        ::glEndList();
    }
    ::glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// ---- The GL calls ----------------------------------------------------------------

void TQtGlWindow::DoMatrixMode(unsigned mode) {
    ::glMatrixMode(mode);
}

void TQtGlWindow::DoLoadIdentity() {
    ::glLoadIdentity();
}

void TQtGlWindow::DoPushMatrix() {
    ::glPushMatrix();
}

void TQtGlWindow::DoPopMatrix() {
    ::glPopMatrix();
}

void TQtGlWindow::DoRotate(double angle, double x, double y, double z) {
    ::glRotated(angle, x, y, z);
}

void TQtGlWindow::DoTranslate(double x, double y, double z) {
    ::glTranslated(x, y, z);
}

void TQtGlWindow::DoScale(double x, double y, double z) {
    ::glScaled(x, y, z);
}

void TQtGlWindow::DoOrtho(double left, double right, double bottom, double top, double zNear,
                          double zFar) {
    ::glOrtho(left, right, bottom, top, zNear, zFar);
}

void TQtGlWindow::DoPickMatrix(double x, double y, double width, double height,
                               const int viewport[4]) {
    // gluPickMatrix takes a non-const array, so the caller's const viewport is copied.
    GLint copy[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
    ::gluPickMatrix(x, y, width, height, copy);
}

void TQtGlWindow::DoViewport(int x, int y, int width, int height) {
    ::glViewport(x, y, width, height);
}

void TQtGlWindow::DoGetIntegerv(unsigned pname, int values[16]) {
    ::glGetIntegerv(pname, values);
}

// The array must have room for 16 values, which is what a matrix query such as MODELVIEW_MATRIX
// writes.
void TQtGlWindow::DoGetDoublev(unsigned pname, double values[16]) {
    ::glGetDoublev(pname, values);
}

// Reads one colour component at a window position counted from the bottom left. As GL_INT the
// component is scaled to the integer range, so full intensity reads as 2147483647, not 255. The
// result stays 0 if GL writes nothing.
int TQtGlWindow::DoReadPixel(int x, int y, unsigned component) {
    GLint value = 0;
    ::glReadPixels(x, y, 1, 1, component, GL_INT, &value);
    return value;
}

void TQtGlWindow::DoBegin(unsigned mode) {
    ::glBegin(mode);
}

void TQtGlWindow::DoEnd() {
    ::glEnd();
}

void TQtGlWindow::DoVertex3(double x, double y, double z) {
    ::glVertex3d(x, y, z);
}

void TQtGlWindow::DoColor(double red, double green, double blue, double alpha) {
    ::glColor4f(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                static_cast<GLfloat>(alpha));
}

void TQtGlWindow::DoClearColor(double red, double green, double blue, double alpha) {
    ::glClearColor(static_cast<GLfloat>(red), static_cast<GLfloat>(green),
                   static_cast<GLfloat>(blue), static_cast<GLfloat>(alpha));
}

void TQtGlWindow::DoClear(unsigned mask) {
    ::glClear(mask);
}

void TQtGlWindow::DoPointSize(double size) {
    ::glPointSize(static_cast<GLfloat>(size));
}

void TQtGlWindow::DoShadeModel(unsigned mode) {
    ::glShadeModel(mode);
}

void TQtGlWindow::DoEnable(unsigned cap) {
    ::glEnable(cap);
}

void TQtGlWindow::DoDisable(unsigned cap) {
    ::glDisable(cap);
}

bool TQtGlWindow::DoIsEnabled(unsigned cap) {
    return ::glIsEnabled(cap) == GL_TRUE;
}

int TQtGlWindow::DoGetError() {
    // Without our context current there is nothing of ours to report.
    return IsCurrent() ? static_cast<int>(::glGetError()) : GLC::NO_ERROR;
}

void TQtGlWindow::DoBlendFunc(unsigned sfactor, unsigned dfactor) {
    ::glBlendFunc(sfactor, dfactor);
}

void TQtGlWindow::DoDepthMask(bool flag) {
    ::glDepthMask(flag ? GL_TRUE : GL_FALSE);
}

void TQtGlWindow::DoColorMask(bool red, bool green, bool blue, bool alpha) {
    ::glColorMask(red ? GL_TRUE : GL_FALSE, green ? GL_TRUE : GL_FALSE, blue ? GL_TRUE : GL_FALSE,
                  alpha ? GL_TRUE : GL_FALSE);
}

void TQtGlWindow::DoStencilFunc(int func, int ref, unsigned mask) {
    ::glStencilFunc(static_cast<GLenum>(func), ref, mask);
}

void TQtGlWindow::DoStencilOp(int fail, int zfail, int zpass) {
    ::glStencilOp(static_cast<GLenum>(fail), static_cast<GLenum>(zfail),
                  static_cast<GLenum>(zpass));
}

void TQtGlWindow::DoStencilMask(unsigned mask) {
    ::glStencilMask(mask);
}

void TQtGlWindow::DoLightfv(unsigned light, unsigned pname, const float* params) {
    ::glLightfv(light, pname, params);
}

void TQtGlWindow::DoMaterialfv(unsigned face, unsigned pname, const float* params) {
    ::glMaterialfv(face, pname, params);
}

void TQtGlWindow::DoMaterialf(unsigned face, unsigned pname, float param) {
    ::glMaterialf(face, pname, param);
}

void TQtGlWindow::DoColorMaterial(unsigned face, unsigned mode) {
    ::glColorMaterial(face, mode);
}

void TQtGlWindow::DoMap2(unsigned target, double u1, double u2, int ustride, int uorder, double v1,
                         double v2, int vstride, int vorder, const double* points) {
    ::glMap2d(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}

// Sets the grid that DoEvalMesh2 then indexes, so it has to come first. With un = 10 over 0 to 1,
// index 3 lies at u = 0.3.
void TQtGlWindow::DoMapGrid2(int un, double u1, double u2, int vn, double v1, double v2) {
    ::glMapGrid2d(un, u1, u2, vn, v1, v2);
}

void TQtGlWindow::DoEvalMesh2(unsigned mode, int i1, int i2, int j1, int j2) {
    ::glEvalMesh2(mode, i1, i2, j1, j2);
}

void TQtGlWindow::DoNewList(unsigned list, unsigned mode) {
    ::glNewList(list, mode);
    // Tells DoDrawKept that a list is open, so that it draws straight into this list instead of
    // starting a second one.
    fCompiling = true;
}

void TQtGlWindow::DoEndList() {
    ::glEndList();
    fCompiling = false;
}

void TQtGlWindow::DoDrawKept(int slot, double key, const std::function<void()>& draw) {
    // Without reserved names, inside another list or without our context current, the drawing is
    // simply run directly and nothing is cached.
    if (fKeptBase == 0 || fCompiling || !IsCurrent())
        return draw();
    const std::size_t k = static_cast<std::size_t>(slot);
    const GLuint list = fKeptBase + static_cast<GLuint>(slot);
    if (!fKept[k] || fKeptKeys[k] != key) {
        ::glNewList(list, GL_COMPILE);
        // Set while draw runs, so that a kept drawing nested in it is compiled inline. GL_COMPILE
        // only records, which is why the list is called afterwards even when it has just been
        // built.
        fCompiling = true;
        draw();
        fCompiling = false;
        ::glEndList();
        fKept[k] = true;
        fKeptKeys[k] = key;
    }
    ::glCallList(list);
}

void TQtGlWindow::DoCallList(unsigned list) {
    ::glCallList(list);
}

void TQtGlWindow::DoListBase(unsigned base) {
    ::glListBase(base);
}

void TQtGlWindow::DoRasterPos3(float x, float y, float z) {
    ::glRasterPos3f(x, y, z);
}

// GL keeps the pointer and writes hits to it later, so the buffer must outlive selection mode and
// be set before that mode is entered.
void TQtGlWindow::DoSelectBuffer(int size, unsigned* buffer) {
    ::glSelectBuffer(size, buffer);
}

// On leaving selection mode the result is the number of hit records, or negative if the buffer
// overflowed.
int TQtGlWindow::DoRenderMode(unsigned mode) {
    return ::glRenderMode(mode);
}

void TQtGlWindow::DoInitNames() {
    ::glInitNames();
}

void TQtGlWindow::DoPushName(unsigned name) {
    ::glPushName(name);
}

void TQtGlWindow::DoLoadName(unsigned name) {
    ::glLoadName(name);
}

void TQtGlWindow::DoFlush() {
    ::glFlush();
}

void TQtGlWindow::DoFinish() {
    ::glFinish();
}

void TQtGlWindow::DoDrawBatch(const TPrimitiveBatch& batch) {
    // A run cut open has its vertices still to come, straight to GL.
    if (batch.Inside() || !IsCurrent())
        return TglWindow::DoDrawBatch(batch);
    // Commands ahead of the first one suited to arrays are replayed call by call. If that covers
    // the whole batch, there is nothing left to build, and the colour is already as the replay set
    // it.
    const std::size_t first = FirstArrayCommand(batch);
    ReplayBatch(batch, 0, first);
    if (first == batch.Commands().size())
        return;
    // Has to live until the draw calls are done, because GL reads positions, colours and indices
    // from its memory. When a list is being compiled, the data are copied into it at that point,
    // so the arrays need not outlive this method.
    const TBatchArrays arrays = BatchArrays(batch);
    if (!arrays.Runs.empty()) {
        ::glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        // The arrays are in client memory, not in a buffer object.
        QOpenGLFunctions& f = *context()->functions();
        // With a buffer object bound, GL would take the pointers below as offsets into that
        // buffer.
        f.glBindBuffer(GL_ARRAY_BUFFER, 0);
        f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        ::glEnableClientState(GL_VERTEX_ARRAY);
        ::glEnableClientState(GL_COLOR_ARRAY);
        ::glVertexPointer(3, GL_FLOAT, 0, arrays.Positions.data());
        ::glColorPointer(4, GL_FLOAT, 0, arrays.Colours.data());
        for (const TBatchArrays::TRun& run : arrays.Runs)
            ::glDrawElements(run.Mode, static_cast<GLsizei>(run.Indices.size()), GL_UNSIGNED_INT,
                             run.Indices.data());
        ::glPopClientAttrib();
    }
    // The colour array leaves the current colour undefined: it is the one
    // the batch set last, as if it had been sent call by call.
    ::glColor4fv(arrays.LastColour.data());
}

// ---- Factory ---------------------------------------------------------------------

namespace {

// Created at first use, so a factory can be installed at any time, even during static
// initialisation. It starts empty, which selects the Qt control.
TGlWindowFactory& Factory() {
    static TGlWindowFactory factory;
    return factory;
}

} // namespace

// An installed factory is asked before the context probe, so a test with its own control never
// needs a display. The returned pointer owns the control although a Qt widget is also a child of
// parent, so it must let go of the widget before the parent deletes its children.
std::unique_ptr<TglWindow> CreateGlWindow(QWidget* parent) {
    if (Factory())
        return Factory()(parent);
    // Where no context can be made a GL widget is not even created: the
    // view shows its white window.
    if (!ContextPossible()) {
        ReportNoContextOnce();
        return std::make_unique<TNullGlWindow>();
    }
    return std::make_unique<TQtGlWindow>(parent);
}

TGlWindowFactory SetGlWindowFactory(TGlWindowFactory factory) {
    // The old factory is moved out before the new one is stored. Passing the returned value back
    // in later restores the earlier state.
    TGlWindowFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}

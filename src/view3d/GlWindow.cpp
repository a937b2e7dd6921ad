/*
 * Wraps an OpenGL control, checking arguments and choosing where each drawing call goes. While a
 * placing is open, the matrix moves only change a frame held in memory; during a selection pass on
 * the CPU, they and the primitives go to the pass instead of GL. Otherwise the call reaches the
 * backend through a Do method, and primitives may first be collected in a batch. GL state applies
 * to whatever is drawn after it, so a call that goes to GL syncs the batch first. Painting and
 * property changes share fDrawing, which decides whether a change releases the context and asks
 * for a repaint.
 */
#include "view3d/GlWindow.h"

#include <algorithm>
#include <array>

namespace {

// OpenGL takes enumerants, masks, list names and pick names unsigned: a
// negative one is refused before it reaches GL.
unsigned Unsigned(int value) {
    if (value < 0)
        throw ERangeError();
    // Without the check above, the cast would turn -1 into 4294967295 where unsigned has 32 bits.
    return static_cast<unsigned>(value);
}

// The values of a control point of an evaluator map.
int MapComponents(int target) {
    // The count goes into the size check of Map2. A target not listed counts as 4, the largest
    // size, so the check asks for more values rather than fewer.
    switch (target) {
    case GLC::MAP2_INDEX:
    case GLC::MAP2_TEXTURE_COORD_1:
        return 1;
    case GLC::MAP2_TEXTURE_COORD_2:
        return 2;
    case GLC::MAP2_NORMAL:
    case GLC::MAP2_TEXTURE_COORD_3:
    case GLC::MAP2_VERTEX_3:
        return 3;
    default:
        return 4;
    }
}

// The caller's reals in single precision; lights and materials take at most 4.
std::array<float, 4> SingleVector(std::span<const double> vector) {
    // Values the caller does not give stay 0. A light position of three values thus gets w = 0,
    // which GL takes as a direction and not a point.
    std::array<float, 4> values{};
    const std::size_t count = std::min<std::size_t>(vector.size(), values.size());
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<float>(vector[i]);
    return values;
}

} // namespace

// No GL state changes here: the value is stored and the owner is asked to repaint. The same holds
// for the other two coordinates.
void Tgl3Vector::SetX(double value) {
    fX = value;
    fOwner.Invalidate();
}

void Tgl3Vector::SetY(double value) {
    fY = value;
    fOwner.Invalidate();
}

void Tgl3Vector::SetZ(double value) {
    fZ = value;
    fOwner.Invalidate();
}

bool TglLight::Enabled() {
    // GL numbers its light capabilities in a row, so light 2 is LIGHT0 + 2. The state is kept in
    // GL and not in this object.
    return fOwner.GetCapability(GLC::LIGHT0 + fNumber);
}

void TglLight::SetEnabled(bool value) {
    fOwner.SetCapability(GLC::LIGHT0 + fNumber, value);
}

// The lights are made in order, so index i of fLights holds light number i, as GetLights expects.
TglWindow::TglWindow() {
    for (int i = 0; i < LightCount; ++i)
        fLights.push_back(std::make_unique<TglLight>(*this, i));
}

TglWindow::~TglWindow() = default;

void TglWindow::SetBackgroundColor(TColor value) {
    fBackgroundColor = value;
    Invalidate();
}

void TglWindow::SetFOV(double value) {
    fFOV = value;
    Invalidate();
}

TglLight& TglWindow::GetLights(int iLight) {
    if (iLight < 0 || iLight >= LightCount)
        throw ERangeError();
    return *fLights[static_cast<std::size_t>(iLight)];
}

// ---- Capabilities ---------------------------------------------------------------

void TglWindow::BeginStateChange() {
    // The kept primitives are drawn before the state changes under them. Old errors are cleared
    // last, so that the error EndStateChange reads comes from this change and not from an earlier
    // call.
    SyncBatch();
    MakeCurrent();
    ClearErrors();
}

// Closes what BeginStateChange opened. The error is read first, while the context is still
// current, and thrown last, after the release.
void TglWindow::EndStateChange() {
    const int error = DoGetError();
    // A change within glBegin and glEnd is refused by GL; the release and the
    // repaint happen whatever the outcome.
    if (!fDrawing) {
        // During OnPaint fDrawing is set and the context stays current, because the rest of the
        // paint still draws into it.
        MakeNotCurrent();
        Invalidate();
    }
    if (error == GLC::INVALID_OPERATION)
        throw EOpenGL("operation cannot be performed between glBegin and glEnd");
}

bool TglWindow::GetCapability(int cap) {
    // Without a context there is nothing to ask, and the answer is false.
    if (!ContextReady())
        return false;
    BeginStateChange();
    const bool enabled = DoIsEnabled(Unsigned(cap));
    EndStateChange();
    return enabled;
}

void TglWindow::SetCapability(int cap, bool value) {
    // A value set before the context is ready is dropped, not kept for later, so it has to be set
    // again once the context exists.
    if (!ContextReady())
        return;
    BeginStateChange();
    if (value)
        DoEnable(Unsigned(cap));
    else
        DoDisable(Unsigned(cap));
    EndStateChange();
}

TGLShadeModel TglWindow::ShadeModel() {
    // Smooth is the shade model a new GL context starts with, so the answer already fits the
    // context to come.
    if (!ContextReady())
        return TGLShadeModel::glSmooth;
    BeginStateChange();
    std::array<int, 16> values{};
    DoGetIntegerv(GLC::SHADE_MODEL, values.data());
    EndStateChange();
    return values[0] == GLC::SMOOTH ? TGLShadeModel::glSmooth : TGLShadeModel::glFlat;
}

void TglWindow::SetShadeModel(TGLShadeModel value) {
    if (!ContextReady())
        return;
    BeginStateChange();
    DoShadeModel(value == TGLShadeModel::glSmooth ? GLC::SMOOTH : GLC::FLAT);
    EndStateChange();
}

// ---- Paint, mouse, context ---------------------------------------------------------

void TglWindow::Paint() {
    // With no handler the buffers are not swapped either, so the window keeps what it showed.
    if (!OnPaint)
        return;
    SyncBatch();
    // Resets the flag even when OnPaint throws. If it stayed set, later property changes would
    // neither release the context nor ask for a repaint.
    struct TDrawingScope {
        bool& drawing;
        explicit TDrawingScope(bool& flag) : drawing(flag) { drawing = true; }
        ~TDrawingScope() { drawing = false; }
    };
    {
        TDrawingScope scope(fDrawing);
        OnPaint();
    }
    // A batch the paint left open ends with it.
    fBatching = false;
    // Errors raised during the paint are dropped here, so a handler that wants them must call
    // GetErrorNumber before it returns.
    ClearErrors();
    DoFlush();
    DoSwapBuffers();
}

void TglWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The fields are filled before the handler runs, so it can read the position, button and shift
    // state from the control too. MouseUp does the same but leaves KodeMouse as it is.
    xMouse = X;
    YMouse = Y;
    KodeMouse = 1;
    ButtonMouse = Button;
    ShiftMouse = Shift;
    if (OnMouseDown)
        OnMouseDown(Button, Shift, X, Y);
    ClearErrors();
}

void TglWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    xMouse = X;
    YMouse = Y;
    ButtonMouse = Button;
    ShiftMouse = Shift;
    if (OnMouseUp)
        OnMouseUp(Button, Shift, X, Y);
    // Errors left by GL calls in the handler are dropped, so they do not show up in a later
    // GetErrorNumber.
    ClearErrors();
}

void TglWindow::MouseMove(TShiftState Shift, int X, int Y) {
    // A move brings no button, so ButtonMouse still holds the last one pressed or released.
    xMouse = X;
    YMouse = Y;
    ShiftMouse = Shift;
    if (OnMouseMove)
        OnMouseMove(Shift, X, Y);
}

void TglWindow::ContextMade(unsigned glyphBase) {
    // The base is stored before OnContextReady is called, so text written by that handler already
    // finds its glyph lists.
    base = glyphBase;
    ResetInitKode();
    if (OnContextReady)
        OnContextReady();
}

// ---- Flags ----------------------------------------------------------------------

int TglWindow::getInitKode() {
    // Reading changes the flag: the first call after a reset gets the reset value, and later calls
    // get 1. Only one caller can therefore act on it.
    const int kode = InitKode;
    InitKode = 1;
    return kode;
}

int TglWindow::getOtherKode() {
    // Works the other way round from getInitKode: the pending value is handed out once and then
    // falls back to 0.
    const int kode = OtherKode;
    OtherKode = 0;
    return kode;
}

int TglWindow::GetErrorNumber() {
    // Maps GL's error to a small number. Reading an error in GL also clears it, so a second call
    // can return 0. The default covers codes outside the list, such as an invalid framebuffer
    // operation.
    switch (DoGetError()) {
    case GLC::NO_ERROR:
        return 0;
    case GLC::INVALID_ENUM:
        return 1;
    case GLC::INVALID_VALUE:
        return 2;
    case GLC::INVALID_OPERATION:
        return 3;
    case GLC::STACK_OVERFLOW:
        return 4;
    case GLC::STACK_UNDERFLOW:
        return 5;
    case GLC::OUT_OF_MEMORY:
        return 6;
    default:
        return 7;
    }
}

// ---- Text -----------------------------------------------------------------------

void TglWindow::WriteText(double x, double y, double z, std::string_view ss) {
    // In selection the raster position hits; the glyphs draw nothing.
    if (fSelection.Active()) {
        // The placed frame is known only here and not to the pass, so the point is transformed
        // before it is handed on. After Translate(10, 0, 0) in a new placing, a text at x = 1 goes
        // to x = 11.
        if (Placing()) {
            const auto p = TransformPoint(fPlaced.back(), x, y, z);
            x = p[0];
            y = p[1];
            z = p[2];
        }
        fSelection.RasterPos(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        return;
    }
    SyncBatch();
    // GL's own matrix does not contain the placed frame either, so the same transform is needed on
    // this path.
    if (Placing()) {
        const auto p = TransformPoint(fPlaced.back(), x, y, z);
        x = p[0];
        y = p[1];
        z = p[2];
    }
    DoRasterPos3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    // A base of 0 means there are no glyph lists: the raster position has been set, but no
    // character is drawn.
    if (base == 0)
        return;
    for (const char ch : ss) {
        // Where char is signed, a byte above 127 would be negative; the cast keeps it between 128
        // and 255 for the range test.
        const int code = static_cast<unsigned char>(ch);
        // A character outside the glyph range is skipped and takes no space. The code FirstGlyph
        // calls list base itself, and the next code base + 1.
        if (code >= FirstGlyph && code < FirstGlyph + GlyphCount)
            DoCallList(base + static_cast<unsigned>(code - FirstGlyph));
    }
}

void TglWindow::ListBase() {
    SyncBatch();
    // With this offset a character code can be used directly as a list number: code c leads to
    // base + c - FirstGlyph, the same list that WriteText calls.
    DoListBase(base - FirstGlyph);
}

// ---- Checked wrappers -------------------------------------------------------------

void TglWindow::MatrixMode(int value) {
    const unsigned mode = Unsigned(value);
    if (fSelection.Active()) {
        // The pass only learns whether the mode is MODELVIEW, so the other modes are all the same
        // to it.
        fSelection.MatrixMode(mode == GLC::MODELVIEW);
        return;
    }
    SyncBatch();
    DoMatrixMode(mode);
}

void TglWindow::LoadIdentity() {
    if (fSelection.Active())
        return fSelection.LoadIdentity();
    SyncBatch();
    DoLoadIdentity();
}

void TglWindow::PushMatrix() {
    // The placing is tested before the pass, so an open placing takes the call even during
    // selection. The argument refers to an element of the vector itself, which push_back handles
    // even when it has to reallocate.
    if (Placing())
        return fPlaced.push_back(fPlaced.back());
    if (fSelection.Active())
        return fSelection.PushMatrix();
    SyncBatch();
    DoPushMatrix();
}

void TglWindow::PopMatrix() {
    if (Placing())
        return PopPlaced();
    if (fSelection.Active())
        return fSelection.PopMatrix();
    SyncBatch();
    DoPopMatrix();
}

void TglWindow::Rotate(double rot, double ax, double ay, double az) {
    // Returns before SyncBatch, so moving an object within a placing does not cut the batch being
    // collected. Translate and Scale work the same way.
    if (Placing())
        return Place(RotationMatrix(rot, ax, ay, az));
    if (fSelection.Active())
        return fSelection.Rotate(rot, ax, ay, az);
    SyncBatch();
    DoRotate(rot, ax, ay, az);
}

void TglWindow::Translate(double ax, double ay, double az) {
    if (Placing())
        return Place(TranslationMatrix(ax, ay, az));
    if (fSelection.Active())
        return fSelection.Translate(ax, ay, az);
    SyncBatch();
    DoTranslate(ax, ay, az);
}

void TglWindow::Scale(double ax, double ay, double az) {
    if (Placing())
        return Place(ScalingMatrix(ax, ay, az));
    if (fSelection.Active())
        return fSelection.Scale(ax, ay, az);
    SyncBatch();
    DoScale(ax, ay, az);
}

void TglWindow::Ortho(double minx, double maxx, double miny, double maxy, double minz,
                      double maxz) {
    // Ortho has no placing branch: it goes to the pass or to GL even while a placing is open.
    if (fSelection.Active())
        return fSelection.Ortho(minx, maxx, miny, maxy, minz, maxz);
    SyncBatch();
    DoOrtho(minx, maxx, miny, maxy, minz, maxz);
}

void TglWindow::PickMatrix(double xPos, double yPos, double xDim, double yDim,
                           std::span<const int> viewport) {
    // The size is checked before the four elements are read, so a short viewport throws and leaves
    // the matrices unchanged.
    if (viewport.size() < 4)
        throw ERangeError();
    const int copy[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
    if (fSelection.Active())
        return fSelection.PickMatrix(xPos, yPos, xDim, yDim, copy);
    SyncBatch();
    DoPickMatrix(xPos, yPos, xDim, yDim, copy);
}

int TglWindow::IntegerState(int pname) {
    SyncBatch();
    // GL writes as many values as the state has, up to 16 for a matrix, so the buffer has room for
    // those even though only the first is returned.
    int values[16] = {};
    DoGetIntegerv(Unsigned(pname), values);
    return values[0];
}

void TglWindow::GetViewPort(std::span<int> vector) {
    SyncBatch();
    int values[16] = {};
    DoGetIntegerv(GLC::VIEWPORT, values);
    // A short vector is filled as far as it goes before the error is thrown: one of two elements
    // receives x and y, then ERangeError follows.
    std::copy_n(values, std::min<std::size_t>(vector.size(), 4), vector.begin());
    if (vector.size() < 4)
        throw ERangeError();
}

void TglWindow::GetIntegerv(int kode, std::span<int> vector) {
    SyncBatch();
    int values[16] = {};
    DoGetIntegerv(Unsigned(kode), values);
    // Unlike GetViewPort, this accepts a short vector and cuts the values to fit. In a longer one
    // the elements after the sixteenth are not touched.
    std::copy_n(values, std::min<std::size_t>(vector.size(), 16), vector.begin());
}

void TglWindow::GetDoubleV(int kode, std::span<double> vector) {
    SyncBatch();
    double values[16] = {};
    const unsigned pname = Unsigned(kode);
    // During a pass the matrix calls change only the copies in the pass. GL still holds the
    // matrices from before it, so these two are read from the pass.
    if (fSelection.Active() && (pname == GLC::MODELVIEW_MATRIX || pname == GLC::PROJECTION_MATRIX)) {
        const TSelectionPass::TMatrix& m = pname == GLC::MODELVIEW_MATRIX
                                               ? fSelection.ModelView()
                                               : fSelection.Projection();
        std::copy(m.begin(), m.end(), values);
    } else {
        DoGetDoublev(pname, values);
    }
    std::copy_n(values, std::min<std::size_t>(vector.size(), 16), vector.begin());
    // The values that fit have already been copied when this throws, so a caller that wants a
    // single value must still pass 16 elements.
    if (vector.size() < 16)
        throw ERangeError();
}

void TglWindow::glBegins(int value) {
    const unsigned mode = Unsigned(value);
    // A run goes to the pass, the batch or GL, in that order of preference, and glEnds chooses by
    // the same tests. If the batch is cut within a run, DrawKeptBatch turns batching off, so the
    // matching end goes to GL as well.
    if (fSelection.Active())
        fSelection.Begin(mode);
    else if (fBatching)
        fBatch.Begin(mode);
    else
        DoBegin(mode);
}

void TglWindow::glEnds() {
    if (fSelection.Active())
        fSelection.End();
    else if (fBatching)
        fBatch.End();
    else
        DoEnd();
}

void TglWindow::Clear(int value) {
    // The value is checked before the batch is synced, so a refused one throws without drawing
    // anything. The wrappers below keep this order.
    const unsigned mask = Unsigned(value);
    SyncBatch();
    DoClear(mask);
}

void TglWindow::ShadeModels(int value) {
    const unsigned mode = Unsigned(value);
    SyncBatch();
    DoShadeModel(mode);
}

void TglWindow::Enable(int value) {
    const unsigned cap = Unsigned(value);
    SyncBatch();
    // GL leaves culled faces out of its own selection, so the CPU pass needs the flag too. It is
    // passed on even while no pass is active, and GL gets the call in either case.
    if (cap == GLC::CULL_FACE)
        fSelection.SetCulling(true);
    DoEnable(cap);
}

void TglWindow::Disable(int value) {
    const unsigned cap = Unsigned(value);
    SyncBatch();
    if (cap == GLC::CULL_FACE)
        fSelection.SetCulling(false);
    DoDisable(cap);
}

void TglWindow::BlendFunc(int val1, int val2) {
    const unsigned sfactor = Unsigned(val1);
    const unsigned dfactor = Unsigned(val2);
    SyncBatch();
    DoBlendFunc(sfactor, dfactor);
}

void TglWindow::StencilFunc(int kodeg, int kode1, int kode2) {
    // Only the mask must not be negative. GL takes the reference value signed, so kode1 passes
    // through as it is.
    const unsigned mask = Unsigned(kode2);
    SyncBatch();
    DoStencilFunc(kodeg, kode1, mask);
}

void TglWindow::StencilMask(int kode) {
    const unsigned mask = Unsigned(kode);
    SyncBatch();
    DoStencilMask(mask);
}

void TglWindow::Lightfv(int kode1, int kode2, std::span<const double> vector) {
    const unsigned light = Unsigned(kode1);
    const unsigned pname = Unsigned(kode2);
    // GL decides by pname how many values it reads, up to 4. The copy always has 4, so a shorter
    // vector is not read past its end.
    const std::array<float, 4> values = SingleVector(vector);
    SyncBatch();
    DoLightfv(light, pname, values.data());
}

void TglWindow::Materialfv(int kode1, int kode2, std::span<const double> vector) {
    const unsigned face = Unsigned(kode1);
    const unsigned pname = Unsigned(kode2);
    const std::array<float, 4> values = SingleVector(vector);
    SyncBatch();
    DoMaterialfv(face, pname, values.data());
}

void TglWindow::Materialf(int kode1, int kode2, double value) {
    const unsigned face = Unsigned(kode1);
    const unsigned pname = Unsigned(kode2);
    SyncBatch();
    DoMaterialf(face, pname, static_cast<float>(value));
}

void TglWindow::ColorMaterial(int kode1, int kode2) {
    const unsigned face = Unsigned(kode1);
    const unsigned mode = Unsigned(kode2);
    SyncBatch();
    DoColorMaterial(face, mode);
}

void TglWindow::Map2(int kode, double LowU, double UppU, int disU, int ordU, double LowV,
                     double UppV, int disV, int ordV, std::span<const double> Coord) {
    const unsigned target = Unsigned(kode);
    // GL reads up to the point of the last order in each direction: it must
    // be within the caller's array. GL itself refuses an order below 1.
    const std::size_t uStride = Unsigned(disU);
    // A negative stride is refused here, since as a size_t it would make the computed size
    // meaningless.
    const std::size_t vStride = Unsigned(disV);
    const std::size_t uOrder = Unsigned(ordU);
    const std::size_t vOrder = Unsigned(ordV);
    // An order of 0 would wrap round in the unsigned subtraction below, so the size check is
    // skipped and the call goes on to GL.
    if (uOrder > 0 && vOrder > 0) {
        // For MAP2_VERTEX_3 with strides 3 and 12 and orders 4 and 4, this gives 3 * 3 + 3 * 12 +
        // 3 = 48 values, a full grid of 16 points.
        const std::size_t needed = (uOrder - 1) * uStride + (vOrder - 1) * vStride +
                                   static_cast<std::size_t>(MapComponents(kode));
        if (Coord.size() < needed)
            throw ERangeError();
    }
    const std::vector<double> copy(Coord.begin(), Coord.end());
    SyncBatch();
    DoMap2(target, LowU, UppU, disU, ordU, LowV, UppV, disV, ordV, copy.data());
}

void TglWindow::EvalMesh2(int kode, int disU, int ordU, int disV, int ordV) {
    const unsigned mode = Unsigned(kode);
    SyncBatch();
    // The four grid limits stay signed, as GL takes them, so negative ones are passed on.
    DoEvalMesh2(mode, disU, ordU, disV, ordV);
}

void TglWindow::NewList(int list, int kode) {
    const unsigned name = Unsigned(list);
    const unsigned mode = Unsigned(kode);
    // Primitives kept so far are drawn before the list opens; otherwise they would be compiled
    // into it.
    SyncBatch();
    DoNewList(name, mode);
}

void TglWindow::CallList(int list) {
    const unsigned name = Unsigned(list);
    // The pass draws no list: the scene is picked in immediate mode.
    if (fSelection.Active())
        return;
    SyncBatch();
    DoCallList(name);
}

void TglWindow::SelectBuffer(int kode, std::span<unsigned> selectBuff) {
    // The count may be smaller than the buffer but not larger, or hits could be written past its
    // end.
    if (Unsigned(kode) > selectBuff.size())
        throw ERangeError();
    SyncBatch();
    // Only a view of the caller's buffer is kept, so the buffer must outlive the selection that
    // fills it. It has to be set before RenderMode starts that selection.
    fSelectBuffer = selectBuff.first(static_cast<std::size_t>(kode));
    if (!SelectsOnCpu())
        DoSelectBuffer(kode, selectBuff.data());
}

int TglWindow::RenderMode(int value) {
    const unsigned mode = Unsigned(value);
    SyncBatch();
    if (fSelection.Active()) {
        // As in GL, leaving selection returns its hits. Asking for SELECT again during a pass ends
        // that pass and starts a new one on the same buffer.
        const int hits = fSelection.Finish();
        if (mode == GLC::SELECT)
            StartSelectionPass();
        return hits;
    }
    if (mode == GLC::SELECT && SelectsOnCpu()) {
        // No selection was running before this one, so there are no hits to report and the result
        // is 0.
        StartSelectionPass();
        return 0;
    }
    return DoRenderMode(mode);
}

// The pass starts from GL's current matrices, matrix mode and culling, so a view set up before
// RenderMode also holds for picking. GL must therefore be up to date here, which the SyncBatch in
// RenderMode sees to.
void TglWindow::StartSelectionPass() {
    TSelectionPass::TMatrix projection{};
    TSelectionPass::TMatrix modelView{};
    DoGetDoublev(GLC::PROJECTION_MATRIX, projection.data());
    DoGetDoublev(GLC::MODELVIEW_MATRIX, modelView.data());
    int matrixMode[16] = {};
    DoGetIntegerv(GLC::MATRIX_MODE, matrixMode);
    fSelection.Start(fSelectBuffer, projection, modelView, matrixMode[0] == GLC::MODELVIEW,
                     DoIsEnabled(GLC::CULL_FACE));
}

void TglWindow::InitNames() {
    if (fSelection.Active())
        return fSelection.InitNames();
    SyncBatch();
    DoInitNames();
}

void TglWindow::PushName(int kode) {
    const unsigned name = Unsigned(kode);
    // Outside a pass the name goes to GL, which ignores name calls unless it is in selection mode.
    // Drawing code can therefore set names in an ordinary paint too.
    if (fSelection.Active())
        return fSelection.PushName(name);
    SyncBatch();
    DoPushName(name);
}

void TglWindow::LoadName(int kode) {
    const unsigned name = Unsigned(kode);
    if (fSelection.Active())
        return fSelection.LoadName(name);
    SyncBatch();
    DoLoadName(name);
}

// ---- Batches -----------------------------------------------------------------------

void TglWindow::BeginPlacing() {
    // Begins with a single identity frame. Calling it during a placing drops the frames in use and
    // starts afresh.
    fPlaced.assign(1, IdentityMatrix());
}

void TglWindow::EndPlacing() {
    fPlaced.clear();
}

void TglWindow::Place(const TGlMatrix& m) {
    // Only the top frame changes; those saved below it by PushMatrix stay as they were for
    // PopMatrix to return to.
    fPlaced.back() = MultiplyMatrices(fPlaced.back(), m);
}

void TglWindow::PopPlaced() {
    // The frame of BeginPlacing stays, as GL keeps its last matrix.
    if (fPlaced.size() > 1)
        fPlaced.pop_back();
}

void TglWindow::BeginBatch() {
    SyncBatch();
    // During a pass nothing is collected, because the primitives have to reach the pass as they
    // are drawn.
    fBatching = !fSelection.Active();
}

void TglWindow::EndBatch() {
    // Cleared before the sync because DrawKeptBatch restores the flag it finds; the other way
    // round, batching could be on again afterwards.
    fBatching = false;
    SyncBatch();
}

void TglWindow::DrawKeptBatch() {
    // The batch is taken first: the backend may call back into the control.
    TPrimitiveBatch batch;
    // The swap leaves fBatch empty, so a sync during the drawing does not find the same primitives
    // again.
    std::swap(batch, fBatch);
    const bool batching = fBatching;
    // Batching is off while the backend draws, so primitives begun in a call back go straight to
    // GL and not into a new batch.
    fBatching = false;
    DoDrawBatch(batch);
    // A run cut by another call goes on straight to GL, as it began there.
    fBatching = batching && !batch.Inside();
}

void TglWindow::DrawKept(int slot, double key, const std::function<void()>& draw) {
    if (slot < 0 || slot >= KeptDrawings)
        throw ERangeError();
    SyncBatch();
    // During a pass the drawing is run directly, so that its primitives reach the pass whatever
    // the backend has kept for the slot.
    if (fSelection.Active())
        draw();
    else
        DoDrawKept(slot, key, draw);
}

// Keeps nothing: slot and key are ignored and the drawing is run each time.
void TglWindow::DoDrawKept(int, double, const std::function<void()>& draw) {
    draw();
}

void TglWindow::DoDrawBatch(const TPrimitiveBatch& batch) {
    ReplayBatch(batch, 0, batch.Commands().size());
}

// Replays the commands from first up to but not including last, stopping at the end of the batch:
// with 10 commands, 8 and 20 replay numbers 8 and 9. They are sent as they stand, so a range that
// starts or stops within a run leaves its begin and end unmatched.
void TglWindow::ReplayBatch(const TPrimitiveBatch& batch, std::size_t first, std::size_t last) {
    const std::vector<TPrimitiveBatch::TCommand>& commands = batch.Commands();
    for (std::size_t i = first; i < last && i < commands.size(); ++i) {
        const TPrimitiveBatch::TCommand& c = commands[i];
        switch (c.Step) {
        case TPrimitiveBatch::TStep::Colour:
            DoColor(c.Values[0], c.Values[1], c.Values[2], c.Values[3]);
            break;
        case TPrimitiveBatch::TStep::Begin:
            DoBegin(c.Mode);
            break;
        case TPrimitiveBatch::TStep::Vertex:
            DoVertex3(c.Values[0], c.Values[1], c.Values[2]);
            break;
        case TPrimitiveBatch::TStep::End:
            DoEnd();
            break;
        }
    }
}

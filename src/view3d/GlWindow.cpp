#include "view3d/GlWindow.h"

#include <algorithm>
#include <array>

namespace {

// OpenGL takes enumerants, masks, list names and pick names unsigned: a
// negative one is refused before it reaches GL.
unsigned Unsigned(int value) {
    if (value < 0)
        throw ERangeError();
    return static_cast<unsigned>(value);
}

// The values of a control point of an evaluator map.
int MapComponents(int target) {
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
    std::array<float, 4> values{};
    const std::size_t count = std::min<std::size_t>(vector.size(), values.size());
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<float>(vector[i]);
    return values;
}

} // namespace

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
    return fOwner.GetCapability(GLC::LIGHT0 + fNumber);
}

void TglLight::SetEnabled(bool value) {
    fOwner.SetCapability(GLC::LIGHT0 + fNumber, value);
}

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
    MakeCurrent();
    ClearErrors();
}

void TglWindow::EndStateChange() {
    const int error = DoGetError();
    // A change within glBegin and glEnd is refused by GL; the release and the
    // repaint happen whatever the outcome.
    if (!fDrawing) {
        MakeNotCurrent();
        Invalidate();
    }
    if (error == GLC::INVALID_OPERATION)
        throw EOpenGL("operation cannot be performed between glBegin and glEnd");
}

bool TglWindow::GetCapability(int cap) {
    if (!ContextReady())
        return false;
    BeginStateChange();
    const bool enabled = DoIsEnabled(Unsigned(cap));
    EndStateChange();
    return enabled;
}

void TglWindow::SetCapability(int cap, bool value) {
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
    if (!OnPaint)
        return;
    struct TDrawingScope {
        bool& drawing;
        explicit TDrawingScope(bool& flag) : drawing(flag) { drawing = true; }
        ~TDrawingScope() { drawing = false; }
    };
    {
        TDrawingScope scope(fDrawing);
        OnPaint();
    }
    ClearErrors();
    DoFlush();
    DoSwapBuffers();
}

void TglWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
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
    ClearErrors();
}

void TglWindow::MouseMove(TShiftState Shift, int X, int Y) {
    xMouse = X;
    YMouse = Y;
    ShiftMouse = Shift;
    if (OnMouseMove)
        OnMouseMove(Shift, X, Y);
}

void TglWindow::ContextMade(unsigned glyphBase) {
    base = glyphBase;
    ResetInitKode();
    if (OnContextReady)
        OnContextReady();
}

// ---- Flags ----------------------------------------------------------------------

int TglWindow::getInitKode() {
    const int kode = InitKode;
    InitKode = 1;
    return kode;
}

int TglWindow::getOtherKode() {
    const int kode = OtherKode;
    OtherKode = 0;
    return kode;
}

int TglWindow::GetErrorNumber() {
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
    DoRasterPos3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    if (base == 0)
        return;
    for (const char ch : ss) {
        const int code = static_cast<unsigned char>(ch);
        if (code >= FirstGlyph && code < FirstGlyph + GlyphCount)
            DoCallList(base + static_cast<unsigned>(code - FirstGlyph));
    }
}

void TglWindow::ListBase() {
    DoListBase(base - FirstGlyph);
}

// ---- Checked wrappers -------------------------------------------------------------

void TglWindow::MatrixMode(int value) {
    DoMatrixMode(Unsigned(value));
}

void TglWindow::PickMatrix(double xPos, double yPos, double xDim, double yDim,
                           std::span<const int> viewport) {
    if (viewport.size() < 4)
        throw ERangeError();
    const int copy[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
    DoPickMatrix(xPos, yPos, xDim, yDim, copy);
}

int TglWindow::IntegerState(int pname) {
    int values[16] = {};
    DoGetIntegerv(Unsigned(pname), values);
    return values[0];
}

void TglWindow::GetViewPort(std::span<int> vector) {
    int values[16] = {};
    DoGetIntegerv(GLC::VIEWPORT, values);
    std::copy_n(values, std::min<std::size_t>(vector.size(), 4), vector.begin());
    if (vector.size() < 4)
        throw ERangeError();
}

void TglWindow::GetIntegerv(int kode, std::span<int> vector) {
    int values[16] = {};
    DoGetIntegerv(Unsigned(kode), values);
    std::copy_n(values, std::min<std::size_t>(vector.size(), 16), vector.begin());
}

void TglWindow::GetDoubleV(int kode, std::span<double> vector) {
    double values[16] = {};
    DoGetDoublev(Unsigned(kode), values);
    std::copy_n(values, std::min<std::size_t>(vector.size(), 16), vector.begin());
    if (vector.size() < 16)
        throw ERangeError();
}

void TglWindow::glBegins(int value) {
    DoBegin(Unsigned(value));
}

void TglWindow::Clear(int value) {
    DoClear(Unsigned(value));
}

void TglWindow::ShadeModels(int value) {
    DoShadeModel(Unsigned(value));
}

void TglWindow::Enable(int value) {
    DoEnable(Unsigned(value));
}

void TglWindow::Disable(int value) {
    DoDisable(Unsigned(value));
}

void TglWindow::BlendFunc(int val1, int val2) {
    const unsigned sfactor = Unsigned(val1);
    DoBlendFunc(sfactor, Unsigned(val2));
}

void TglWindow::StencilFunc(int kodeg, int kode1, int kode2) {
    DoStencilFunc(kodeg, kode1, Unsigned(kode2));
}

void TglWindow::StencilMask(int kode) {
    DoStencilMask(Unsigned(kode));
}

void TglWindow::Lightfv(int kode1, int kode2, std::span<const double> vector) {
    const unsigned light = Unsigned(kode1);
    const unsigned pname = Unsigned(kode2);
    const std::array<float, 4> values = SingleVector(vector);
    DoLightfv(light, pname, values.data());
}

void TglWindow::Materialfv(int kode1, int kode2, std::span<const double> vector) {
    const unsigned face = Unsigned(kode1);
    const unsigned pname = Unsigned(kode2);
    const std::array<float, 4> values = SingleVector(vector);
    DoMaterialfv(face, pname, values.data());
}

void TglWindow::Materialf(int kode1, int kode2, double value) {
    const unsigned face = Unsigned(kode1);
    DoMaterialf(face, Unsigned(kode2), static_cast<float>(value));
}

void TglWindow::ColorMaterial(int kode1, int kode2) {
    const unsigned face = Unsigned(kode1);
    DoColorMaterial(face, Unsigned(kode2));
}

void TglWindow::Map2(int kode, double LowU, double UppU, int disU, int ordU, double LowV,
                     double UppV, int disV, int ordV, std::span<const double> Coord) {
    const unsigned target = Unsigned(kode);
    // GL reads up to the point of the last order in each direction: it must
    // be within the caller's array. GL itself refuses an order below 1.
    const std::size_t uStride = Unsigned(disU);
    const std::size_t vStride = Unsigned(disV);
    const std::size_t uOrder = Unsigned(ordU);
    const std::size_t vOrder = Unsigned(ordV);
    if (uOrder > 0 && vOrder > 0) {
        const std::size_t needed = (uOrder - 1) * uStride + (vOrder - 1) * vStride +
                                   static_cast<std::size_t>(MapComponents(kode));
        if (Coord.size() < needed)
            throw ERangeError();
    }
    const std::vector<double> copy(Coord.begin(), Coord.end());
    DoMap2(target, LowU, UppU, disU, ordU, LowV, UppV, disV, ordV, copy.data());
}

void TglWindow::EvalMesh2(int kode, int disU, int ordU, int disV, int ordV) {
    DoEvalMesh2(Unsigned(kode), disU, ordU, disV, ordV);
}

void TglWindow::NewList(int list, int kode) {
    const unsigned name = Unsigned(list);
    DoNewList(name, Unsigned(kode));
}

void TglWindow::CallList(int list) {
    DoCallList(Unsigned(list));
}

void TglWindow::SelectBuffer(int kode, std::span<unsigned> selectBuff) {
    if (Unsigned(kode) > selectBuff.size())
        throw ERangeError();
    DoSelectBuffer(kode, selectBuff.data());
}

int TglWindow::RenderMode(int value) {
    return DoRenderMode(Unsigned(value));
}

void TglWindow::PushName(int kode) {
    DoPushName(Unsigned(kode));
}

void TglWindow::LoadName(int kode) {
    DoLoadName(Unsigned(kode));
}

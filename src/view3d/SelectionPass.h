#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// OpenGL's selection mode done on the CPU: the matrices, the name stack and
// the hit records as GL keeps them, and each primitive tested against the
// clip volume (after culling of back faces while culling is on), so that a
// pick over a large mesh costs a transform per vertex instead of a driver
// call per object. Points and raster positions hit where they lie in the
// volume, lines and polygons where any part of them does. A hit record is
// the name count, the least and the greatest window depth scaled to the
// unsigned range, and the names from the bottom of the stack.
class TSelectionPass {
public:
    // Column-major, as OpenGL gives them.
    using TMatrix = std::array<double, 16>;

    static constexpr std::size_t MaxNameDepth = 64;

    // Starts over the buffer (which must outlive the pass), with the matrices
    // and the culling as GL holds them; modelView tells which matrix the
    // matrix calls change.
    void Start(std::span<unsigned> buffer, const TMatrix& projection, const TMatrix& modelView,
               bool modelViewMode, bool culling);
    bool Active() const { return fActive; }
    // Ends the pass: the pending record written; the number of records, or
    // -1 when they did not fit the buffer.
    int Finish();

    // ---- Matrices ----
    void MatrixMode(bool modelView) { fModelViewMode = modelView; }
    void LoadIdentity();
    void PushMatrix();
    void PopMatrix();
    void Rotate(double angle, double x, double y, double z);
    void Translate(double x, double y, double z);
    void Scale(double x, double y, double z);
    void Ortho(double left, double right, double bottom, double top, double zNear, double zFar);
    // As gluPickMatrix.
    void PickMatrix(double x, double y, double width, double height, const int viewport[4]);
    const TMatrix& ModelView() const { return fModelView.back(); }
    const TMatrix& Projection() const { return fProjection.back(); }
    void SetCulling(bool on) { fCulling = on; }

    // ---- Primitives ----
    void Begin(unsigned mode);
    void Vertex(double x, double y, double z);
    void End();
    void RasterPos(double x, double y, double z);

    // ---- Names ----
    void InitNames();
    void PushName(unsigned name);
    void PopName();
    void LoadName(unsigned name);

private:
    using TClip = std::array<double, 4>;

    TMatrix& Current() { return fModelViewMode ? fModelView.back() : fProjection.back(); }
    void MultCurrent(const TMatrix& m);
    TClip ToClip(double x, double y, double z) const;
    void Hit(double windowZ);
    void Point(const TClip& p);
    void Line(const TClip& a, const TClip& b);
    void Triangle(const TClip& a, const TClip& b, const TClip& c);
    void Primitive();
    void Write(unsigned value);
    void WriteRecord();

    bool fActive = false;
    std::span<unsigned> fBuffer;
    std::size_t fCount = 0;
    int fHits = 0;
    bool fHitFlag = false;
    double fMinZ = 1.0;
    double fMaxZ = 0.0;
    std::vector<unsigned> fNames;
    std::vector<TMatrix> fProjection;
    std::vector<TMatrix> fModelView;
    bool fModelViewMode = true;
    bool fCulling = false;
    // The clip-space modelview-projection, kept while a primitive runs.
    TMatrix fCombined{};
    bool fInside = false;
    unsigned fMode = 0;
    std::vector<TClip> fVertices;
};

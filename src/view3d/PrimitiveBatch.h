#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The immediate-mode drawing of one object (a pile, say): its colours and
// its Begin-Vertex-End runs as they were sent, kept so that the object can
// reach OpenGL as a few indexed draws of shared vertices instead of one
// Begin-End run per face, or be replayed call by call.
class TPrimitiveBatch {
public:
    enum class TStep : unsigned char { Colour, Begin, Vertex, End };
    struct TCommand {
        TStep Step;
        unsigned Mode;
        std::array<double, 4> Values;
    };

    void Color(double red, double green, double blue, double alpha) {
        fCommands.push_back({TStep::Colour, 0, {red, green, blue, alpha}});
    }
    void Begin(unsigned mode) {
        fCommands.push_back({TStep::Begin, mode, {}});
        fInside = true;
    }
    void Vertex(double x, double y, double z) {
        fCommands.push_back({TStep::Vertex, 0, {x, y, z, 1.0}});
    }
    void End() {
        fCommands.push_back({TStep::End, 0, {}});
        fInside = false;
    }
    // Between a Begin and its End.
    bool Inside() const { return fInside; }
    bool Empty() const { return fCommands.empty(); }
    void Clear() {
        fCommands.clear();
        fInside = false;
    }
    const std::vector<TCommand>& Commands() const { return fCommands; }

private:
    std::vector<TCommand> fCommands;
    bool fInside = false;
};

// A batch as vertex arrays: each distinct vertex (position and colour, in the
// single precision OpenGL keeps) once, and the primitives as runs of
// independent triangles, lines or points in the order they were drawn; a
// run ends where the kind of primitive changes. Strips, fans, quadrilaterals
// and polygons become triangles of the same winding whose last vertex is the
// one flat shading would take; incomplete primitives are dropped, as OpenGL
// drops them.
struct TBatchArrays {
    struct TRun {
        // GL_TRIANGLES, GL_LINES or GL_POINTS.
        unsigned Mode;
        std::vector<unsigned> Indices;
    };
    // Three values a vertex.
    std::vector<float> Positions;
    // Four values a vertex.
    std::vector<float> Colours;
    std::vector<TRun> Runs;
    // The colour last set, which OpenGL holds as its current colour after the
    // batch.
    std::array<float, 4> LastColour{};
    std::size_t VertexCount() const { return Positions.size() / 3; }
};

// The arrays of the batch from its first colour on. Whatever it draws before
// its first colour takes the colour current where the batch is replayed: it
// is left to the caller (FirstArrayCommand).
TBatchArrays BatchArrays(const TPrimitiveBatch& batch);
// The position of the batch's first colour command (the size of the
// commands when it has none): the commands before it are replayed as they
// were sent.
std::size_t FirstArrayCommand(const TPrimitiveBatch& batch);

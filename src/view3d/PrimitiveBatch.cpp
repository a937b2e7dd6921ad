/*
 * Turns a recorded run of immediate-mode calls into shared vertices and index lists. BatchArrays
 * starts at the command FirstArrayCommand names and feeds the colours and vertices to a builder,
 * which keeps the current colour and gives each distinct vertex one index. At each End the builder
 * cuts the primitive into points, lines or triangles and appends them to the runs in drawing
 * order. The commands before the start are not in the arrays.
 */
#include "view3d/PrimitiveBatch.h"

#include "view3d/GlWindow.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr unsigned kQuads = 0x0007;
constexpr unsigned kQuadStrip = 0x0008;

// A vertex as OpenGL keeps it: its bits decide whether two are the same.
struct TVertexKey {
    // Position x, y, z, then red, green, blue, alpha; Add splits the array at the third value.
    std::array<float, 7> Values;
    bool operator==(const TVertexKey& other) const {
        // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN equal itself, in step with the
        // hash, which reads the same bits.
        return std::memcmp(Values.data(), other.Values.data(), sizeof(Values)) == 0;
    }
};

struct TVertexHash {
    std::size_t operator()(const TVertexKey& key) const {
        std::uint64_t hash = 1469598103934665603ull;
        std::uint32_t bits[7];
        std::memcpy(bits, key.Values.data(), sizeof(bits));
        for (const std::uint32_t b : bits) {
            hash ^= b;
            hash *= 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};

// Has to agree with what Decompose emits: pairs for the line modes, triples for the rest. An
// unknown mode also lands on triangles, but it yields no indices and so opens no run.
unsigned RunMode(unsigned mode) {
    switch (mode) {
    case GLC::POINTS:
        return GLC::POINTS;
    case GLC::LINES:
    case GLC::LINE_LOOP:
    case GLC::LINE_STRIP:
        return GLC::LINES;
    default:
        return GLC::TRIANGLES;
    }
}

class TArrayBuilder {
public:
    explicit TArrayBuilder(TBatchArrays& arrays) : fArrays(arrays) {}

    void SetColour(const std::array<double, 4>& c) {
        fColour = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                   static_cast<float>(c[3])};
    }
    const std::array<float, 4>& Colour() const { return fColour; }

    // The same position in another colour is a new vertex, since the colour is part of the key.
    unsigned Add(const std::array<double, 4>& p) {
        TVertexKey key{{static_cast<float>(p[0]), static_cast<float>(p[1]),
                        static_cast<float>(p[2]), fColour[0], fColour[1], fColour[2],
                        fColour[3]}};
        const auto [at, added] =
            fIndex.try_emplace(key, static_cast<unsigned>(fArrays.VertexCount()));
        if (added) {
            fArrays.Positions.insert(fArrays.Positions.end(), key.Values.begin(),
                                     key.Values.begin() + 3);
            fArrays.Colours.insert(fArrays.Colours.end(), key.Values.begin() + 3,
                                   key.Values.end());
        }
        return at->second;
    }

    // The primitive of mode over the vertices, appended to the last run or to
    // a new one.
    void Primitive(unsigned mode, const std::vector<unsigned>& v) {
        std::vector<unsigned> indices = Decompose(mode, v);
        if (indices.empty())
            return;
        const unsigned runMode = RunMode(mode);
        // Only the last run is extended, because joining an earlier one would change the drawing
        // order: triangles, lines, triangles stay three runs.
        if (fArrays.Runs.empty() || fArrays.Runs.back().Mode != runMode)
            fArrays.Runs.push_back({runMode, {}});
        std::vector<unsigned>& run = fArrays.Runs.back().Indices;
        run.insert(run.end(), indices.begin(), indices.end());
    }

private:
    static std::vector<unsigned> Decompose(unsigned mode, const std::vector<unsigned>& v) {
        const std::size_t n = v.size();
        std::vector<unsigned> out;
        const auto tri = [&](std::size_t a, std::size_t b, std::size_t c) {
            out.insert(out.end(), {v[a], v[b], v[c]});
        };
        switch (mode) {
        case GLC::POINTS:
            out = v;
            break;
        case GLC::LINES:
            // An odd last vertex is dropped: five vertices give two lines.
            out.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n - n % 2));
            break;
        case GLC::LINE_STRIP:
        case GLC::LINE_LOOP:
            // Writing i + 1 < n rather than i < n - 1 matters for an empty list, where the
            // unsigned n - 1 would wrap.
            for (std::size_t i = 0; i + 1 < n; ++i)
                out.insert(out.end(), {v[i], v[i + 1]});
            if (mode == GLC::LINE_LOOP && n >= 2)
                out.insert(out.end(), {v[n - 1], v[0]});
            break;
        case GLC::TRIANGLES:
            out.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n - n % 3));
            break;
        case GLC::TRIANGLE_STRIP:
            for (std::size_t i = 0; i + 2 < n; ++i) {
                // Every other triangle of a strip turns the opposite way, so its first two
                // vertices are swapped: four vertices give 0, 1, 2 and 2, 1, 3.
                if (i % 2 == 0)
                    tri(i, i + 1, i + 2);
                else
                    tri(i + 1, i, i + 2);
            }
            break;
        case GLC::TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < n; ++i)
                tri(0, i, i + 1);
            break;
        case kQuads:
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                // Both halves end on the fourth vertex, which gives a quadrilateral its flat
                // colour.
                tri(i, i + 1, i + 3);
                tri(i + 1, i + 2, i + 3);
            }
            break;
        case kQuadStrip:
            for (std::size_t i = 0; i + 3 < n; i += 2) {
                // The corners of a strip's quadrilateral run 0, 1, 3, 2. The triangles 0, 1, 3 and
                // 2, 0, 3 keep that winding and both end on vertex 3.
                tri(i, i + 1, i + 3);
                tri(i + 2, i, i + 3);
            }
            break;
        case GLC::POLYGON:
            // Polygons shade flat by their first vertex: it comes last.
            for (std::size_t i = 1; i + 1 < n; ++i)
                tri(i, i + 1, 0);
            break;
        default:
            break;
        }
        return out;
    }

    TBatchArrays& fArrays;
    std::array<float, 4> fColour{};
    std::unordered_map<TVertexKey, unsigned, TVertexHash> fIndex;
};

} // namespace

std::size_t FirstArrayCommand(const TPrimitiveBatch& batch) {
    const std::vector<TPrimitiveBatch::TCommand>& commands = batch.Commands();
    bool inside = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        switch (commands[i].Step) {
        case TPrimitiveBatch::TStep::Begin:
            inside = true;
            break;
        case TPrimitiveBatch::TStep::End:
            inside = false;
            break;
        case TPrimitiveBatch::TStep::Colour:
            // A colour set between Begin and End is passed over, as starting there would cut the
            // primitive in two. For Begin, Colour, Vertex, End, Colour the result is 4.
            if (!inside)
                return i;
            break;
        default:
            break;
        }
    }
    return commands.size();
}

TBatchArrays BatchArrays(const TPrimitiveBatch& batch) {
    TBatchArrays arrays;
    TArrayBuilder builder(arrays);
    const std::vector<TPrimitiveBatch::TCommand>& commands = batch.Commands();
    unsigned mode = 0;
    bool inside = false;
    std::vector<unsigned> vertices;
    for (std::size_t i = FirstArrayCommand(batch); i < commands.size(); ++i) {
        const TPrimitiveBatch::TCommand& c = commands[i];
        switch (c.Step) {
        case TPrimitiveBatch::TStep::Colour:
            // Touches only the vertices added after it, so one primitive may carry several
            // colours.
            builder.SetColour(c.Values);
            break;
        case TPrimitiveBatch::TStep::Begin:
            mode = c.Mode;
            inside = true;
            vertices.clear();
            break;
        case TPrimitiveBatch::TStep::Vertex:
            // A vertex outside Begin and End draws nothing.
            if (inside)
                vertices.push_back(builder.Add(c.Values));
            break;
        case TPrimitiveBatch::TStep::End:
            // Primitives are built here alone, so a Begin that is never ended adds no indices.
            if (inside)
                builder.Primitive(mode, vertices);
            inside = false;
            break;
        }
    }
    // Without a colour outside Begin and End the loop never runs, and this is all zeros rather
    // than a colour that was set.
    arrays.LastColour = builder.Colour();
    return arrays;
}

#pragma once

#include <cstddef>
#include <functional>
#include <span>

// The OpenGL names under which the 3D view draws its pickable objects. With
// P piles, N cap nodes, E plates and B beams: 0 is no object, 1..P the piles,
// P + 1 a separator, then the nodes from P + 2, a separator, the plates from
// P + N + 3, a separator, the beams from P + N + E + 4, and every name above
// the last beam a separator. Each drawer loads its kind's separator after its
// last object, so whatever is drawn next carries no object's name.

enum class TPickKind { None, Pile, Node, Plate, Beam };

struct TPickCounts {
    int Piles = 0;
    int Nodes = 0;
    int Plates = 0;
    int Beams = 0;
};

// One decoded name: the kind and the 1-based position of the object (the pile
// number; the position in the mesh for nodes, plates and beams).
struct TPickedObject {
    TPickKind Kind = TPickKind::None;
    int Position = 0;
};

// The name of the object at 1-based position k of a kind, and of the
// separator loaded after the kind's last object.
unsigned PileName(int k);
unsigned NodeName(const TPickCounts& c, int k);
unsigned PlateName(const TPickCounts& c, int k);
unsigned BeamName(const TPickCounts& c, int k);
unsigned SeparatorName(const TPickCounts& c, TPickKind kind);

TPickedObject DecodePickName(unsigned name, const TPickCounts& c);

// The entries of a first selection buffer: room for five records of four
// entries for every name of the scheme, separators included. A pick that
// overflows it grows it (GrownSelectionBufferSize) and draws again.
std::size_t SelectionBufferSize(const TPickCounts& c);
std::size_t GrownSelectionBufferSize(std::size_t size);
// The number of times a pick grows its buffer before it gives up (and
// reports that it hit nothing).
constexpr int MaxSelectionBufferGrowths = 6;

// Calls visit with the top name of each of the first hits records of a
// selection buffer, in buffer order; a record without names is skipped. A
// record that runs past the buffer ends the walk.
void ForEachHitName(std::span<const unsigned> buffer, int hits,
                    const std::function<void(unsigned name)>& visit);

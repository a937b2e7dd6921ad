/*
 * Lays the pickable kinds end to end in one range of names, with a gap of one name between kinds
 * for a separator. The drawing side turns positions into names and the picking side walks the hit
 * records and turns names back into positions. Both directions rest on the same base and count of
 * a kind, so they agree only while the same counts are passed to each.
 */
#include "view3d/PickNames.h"

#include <algorithm>
#include <cstdint>

namespace {

// The name before the first object of a kind.
std::int64_t NameBase(const TPickCounts& c, TPickKind kind) {
    // The first operand is widened so the sum is made in 64 bits. With 3 piles, 4 nodes, 2 plates
    // and 5 beams the bases are 0, 4, 9 and 12.
    switch (kind) {
    case TPickKind::Pile:
        return 0;
    case TPickKind::Node:
        return std::int64_t{c.Piles} + 1;
    case TPickKind::Plate:
        return std::int64_t{c.Piles} + c.Nodes + 2;
    case TPickKind::Beam:
        return std::int64_t{c.Piles} + c.Nodes + c.Plates + 3;
    case TPickKind::None:
        break;
    }
    return 0;
}

int Count(const TPickCounts& c, TPickKind kind) {
    switch (kind) {
    case TPickKind::Pile:
        return c.Piles;
    case TPickKind::Node:
        return c.Nodes;
    case TPickKind::Plate:
        return c.Plates;
    case TPickKind::Beam:
        return c.Beams;
    case TPickKind::None:
        break;
    }
    return 0;
}

constexpr TPickKind kKinds[] = {TPickKind::Pile, TPickKind::Node, TPickKind::Plate,
                                TPickKind::Beam};

// Four entries a record: name count, least and greatest depth, the name.
constexpr std::size_t kRecordEntries = 4;
constexpr std::size_t kRecordsPerName = 5;

} // namespace

unsigned PileName(int k) {
    return static_cast<unsigned>(k);
}

unsigned NodeName(const TPickCounts& c, int k) {
    return static_cast<unsigned>(NameBase(c, TPickKind::Node) + k);
}

unsigned PlateName(const TPickCounts& c, int k) {
    return static_cast<unsigned>(NameBase(c, TPickKind::Plate) + k);
}

unsigned BeamName(const TPickCounts& c, int k) {
    return static_cast<unsigned>(NameBase(c, TPickKind::Beam) + k);
}

unsigned SeparatorName(const TPickCounts& c, TPickKind kind) {
    return static_cast<unsigned>(NameBase(c, kind) + Count(c, kind) + 1);
}

// Name 0 and the separators fall outside every kind's 1..count. With 3 piles and 4 nodes, name 9
// gives 9 for piles and 5 for nodes, both too high, and 0 for plates, so it decodes to no object.
TPickedObject DecodePickName(unsigned name, const TPickCounts& c) {
    for (const TPickKind kind : kKinds) {
        const std::int64_t k = std::int64_t{name} - NameBase(c, kind);
        if (k >= 1 && k <= Count(c, kind))
            return {kind, static_cast<int>(k)};
    }
    return {};
}

std::size_t SelectionBufferSize(const TPickCounts& c) {
    std::size_t names = 5; // name 0 and the four separators
    for (const TPickKind kind : kKinds)
        names += static_cast<std::size_t>(std::max(Count(c, kind), 0));
    return names * kRecordsPerName * kRecordEntries;
}

// The lower bound of one record lets even a size of 0 grow, to 16 entries.
std::size_t GrownSelectionBufferSize(std::size_t size) {
    return std::max<std::size_t>(size, kRecordEntries) * 4;
}

void ForEachHitName(std::span<const unsigned> buffer, int hits,
                    const std::function<void(unsigned name)>& visit) {
    std::size_t at = 0;
    for (int record = 0; record < hits; ++record) {
        if (at >= buffer.size())
            return;
        const std::size_t names = buffer[at];
        // Three fixed entries precede the names, so the top name is the last entry of the record.
        // Without names that entry would be a depth, hence the check below.
        const std::size_t end = at + 3 + names;
        if (end > buffer.size())
            return;
        if (names > 0)
            visit(buffer[end - 1]);
        at = end;
    }
}

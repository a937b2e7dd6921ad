#pragma once

#include <string>
#include <vector>

// Why the soil of a run cannot be turned into curves: the layer (or pile)
// and the column that hold the fault, and the reason.
struct TSoilRefusal {
    int Layer = 0; // 1-based layer, 0 when the refusal concerns a pile or set
    int Pile = 0;  // 1-based pile, 0 when it concerns the soil alone
    std::string Column;
    std::string Reason;

    // "soil layer 2 (Soft Clay (Matlock)), Undrained Cohesion, c: ..."; the
    // subject is given by the builder.
    std::string Text;
};

// What the run tells the user about the curves it built: an estimate used
// for a zero value, a construction that is this engine's reading, the
// static curve used under cyclic loading.
struct TSoilNote {
    int Layer = 0;
    std::string Column;
    // The values used at the top and the bottom of the layer, in the table's
    // units, for an estimate.
    double Top = 0.0;
    double Bottom = 0.0;
    std::string Text;
};

using TSoilRefusals = std::vector<TSoilRefusal>;
using TSoilNotes = std::vector<TSoilNote>;

// The texts joined by "; ", each once, in their order.
std::string JoinedText(const TSoilRefusals& refusals);

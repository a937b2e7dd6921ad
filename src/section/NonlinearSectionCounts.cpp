// The counts of the working copy that tables bound: a count entry, a layout
// or a table window that asks for more thrusts, bars or strands than a
// section may hold is refused, so that the editor never stores what the
// model's file cannot read back.
#include "section/NonlinearSection.h"

#include "platform/Messages.h"

using E = TSectionEntry;

namespace {

int Size(const std::vector<double>& list) {
    return static_cast<int>(list.size());
}

} // namespace

// A section read from a model may already hold more than the limit: that
// count stays (the computation's check reports it), a larger one is refused.
bool TNonlinearSection::TakesCount(TSectionCount kind, int count, int held) const {
    if (count == held || SectionCountFits(kind, count))
        return true;
    ShowError(SectionCountRefusal(kind));
    return false;
}

bool TNonlinearSection::RefuseOversizedCounts() {
    if (!TakesCount(TSectionCount::Thrusts, RoundCount(Entry(E::NumberThrustEdt)), Size(thrusts))) {
        WriteEntry(E::NumberThrustEdt, Size(thrusts));
        return true;
    }
    if (KindHasBars(isection) && !TakesCount(TSectionCount::Bars, GetNReinf(), Size(coordxreinf))) {
        WriteEntry(E::NumberReinfEdt, Size(coordxreinf));
        WriteEntry(E::NumberReinfXEdt, nreinfx);
        WriteEntry(E::NumberReinfYEdt, nreinfy);
        Choices.ReinfLayout = kodereinflayout;
        return true;
    }
    if (KindHasStrands(isection) &&
        !TakesCount(TSectionCount::Strands, GetNStrand(), Size(coordxstrand))) {
        WriteEntry(E::NumberStrandEdt, Size(coordxstrand));
        WriteEntry(E::NumberStrandSideEdt, nstrandside);
        Choices.StrandLayout = kodestrandlayout;
        return true;
    }
    return false;
}

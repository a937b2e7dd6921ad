/*
 * Tests the three grid increments through one table of member pointers, so that the messages of
 * Check and the replacements of Stored follow the same rule.
 */
#include "cap/GridOptions.h"

#include "platform/Messages.h"

namespace {

struct TIncrement {
    const char* Name;
    double TGridValues::*Value;
};
constexpr TIncrement kIncrements[] = {
    {"X", &TGridValues::X}, {"Y", &TGridValues::Y}, {"Z", &TGridValues::Z}};

} // namespace

bool TGridOptions::Check() const {
    bool ok = true;
    for (const TIncrement& increment : kIncrements)
        if (!(Shown.*increment.Value > 0.0)) {
            ShowInformation(std::string("The grid increment ") + increment.Name +
                            " must be greater than zero");
            ok = false;
        }
    return ok;
}

TGridValues TGridOptions::Stored(const TGridValues& view) const {
    TGridValues stored = Shown;
    // Shown 0, 2, -1 over a view of 5, 5, 5 stores 5, 2, 5.
    for (const TIncrement& increment : kIncrements)
        if (!(Shown.*increment.Value > 0.0))
            stored.*increment.Value = view.*increment.Value;
    return stored;
}

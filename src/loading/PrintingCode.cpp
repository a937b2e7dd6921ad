#include "loading/PrintingCode.h"

#include "tables/Misc.h"

#include <array>

namespace {

constexpr std::array<int, 4> kPlaces{1000, 100, 10, 1};

std::array<bool TPrintChoices::*, 4> ChoicesByPlace() {
    return {&TPrintChoices::AtPileCapElements, &TPrintChoices::AlongPiles,
            &TPrintChoices::AtPileHeads, &TPrintChoices::AtPileCap};
}

} // namespace

TPrintChoices DecodePrintingCode(int code) {
    TPrintChoices choices;
    // In double: a code from a file may be any integer, and the remainder of
    // a digit rounded up is negative.
    double rest = code;
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        const double digit = RoundInt(rest / kPlaces[i]);
        choices.*ChoicesByPlace()[i] = digit == 1;
        rest -= digit * kPlaces[i];
    }
    return choices;
}

int EncodePrintingCode(const TPrintChoices& choices) {
    int code = 0;
    for (size_t i = 0; i < kPlaces.size(); ++i)
        if (choices.*ChoicesByPlace()[i])
            code += kPlaces[i];
    return code;
}
